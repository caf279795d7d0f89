// The engine on the real SDL_mixer output with the dummy audio driver (no sound card), and
// the silent engine when no device opens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"

using qv::audio::AudioEngine;
using qv::audio::ChannelId;
using qv::packages::SoundAsset;

namespace {

// Runs AudioEngine on its default output, fed by a lookup that serves a WAV tone built in memory
// and an Ogg sound that cannot be decoded. The first two tests need SDL_AUDIODRIVER=dummy and skip
// without it. The last one sets that variable itself to make opening fail, then puts the old state
// back.
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
// Low half first, each half low byte first, as RIFF needs: 22050 (0x5622) goes out as 22 56 00 00.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A short 8-bit mono PCM WAV of a tone.
std::vector<std::uint8_t> toneWav() {
    // A tenth of a second, 2205 samples. At one byte each, this is also the size of the data
    // chunk.
    const std::uint32_t rate = 22050, samples = rate / 10;
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
    // Counts everything after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples, 2241 in all.
    put32(b, 36 + samples);
    for (char c : std::string("WAVEfmt ")) b.push_back(c);
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, rate);
    put32(b, rate);  // bytes per second
    put16(b, 1);     // block align
    put16(b, 8);     // bits
    for (char c : std::string("data")) b.push_back(c);
    put32(b, samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // 8-bit PCM is unsigned with silence at 128; a swing of 60 stays within 68 to 188, so the
        // cast cannot wrap.
        b.push_back(static_cast<std::uint8_t>(128 + 60 * std::sin(i * 2 * 3.14159265 * 440 / rate)));
    }
    return b;
}

AudioEngine::SoundLookup library() {
    auto tone = std::make_shared<const SoundAsset>(SoundAsset{"ToneSnd", SoundAsset::Format::Wav, toneWav()});
    // Begins with the Ogg marker but is too short for a page header, so the lookup succeeds and
    // the decoding fails.
    auto noise = std::make_shared<const SoundAsset>(
        SoundAsset{"BrokenSnd", SoundAsset::Format::Ogg, {'O', 'g', 'g', 'S', 0, 1, 2, 3, 4, 5}});
    // Captured by value, so the lookup itself keeps both assets alive after library() returns.
    return [tone, noise](const std::string& name) -> std::shared_ptr<const SoundAsset> {
        if (name == "ToneSnd") return tone;
        if (name == "BrokenSnd") return noise;
        return nullptr;
    };
}

bool dummyDriver() {
    const char* d = std::getenv("SDL_AUDIODRIVER");
    return d && std::string(d) == "dummy";
}

}  // namespace

TEST(MixerOutput, PlaysStopsAndKeepsDeadIdsDead) {
    if (!dummyDriver()) GTEST_SKIP() << "runs with SDL_AUDIODRIVER=dummy";
    AudioEngine engine(library());
    ASSERT_TRUE(engine.hasOutput()) << engine.silentReason();

    // Looping forever, so nothing here depends on how fast the test runs.
    ChannelId first = engine.play("ToneSnd", AudioEngine::kForever, 0.5);
    ASSERT_TRUE(first.valid());
    EXPECT_TRUE(engine.isPlaying(first));
    engine.stop(first);
    EXPECT_FALSE(engine.isPlaying(first));

    ChannelId second = engine.play("ToneSnd", AudioEngine::kForever);
    // Both ids must share a channel, or stopping the dead one below would prove nothing.
    ASSERT_EQ(second.channel, first.channel);
    engine.stop(first);
    EXPECT_TRUE(engine.isPlaying(second));

    ChannelId third = engine.play("ToneSnd", AudioEngine::kForever);
    EXPECT_NE(third.channel, second.channel);
    engine.stopAll();
    EXPECT_FALSE(engine.isPlaying(second));
    EXPECT_FALSE(engine.isPlaying(third));
}

TEST(MixerOutput, UnknownAndUndecodableSoundsPlayNothing) {
    if (!dummyDriver()) GTEST_SKIP() << "runs with SDL_AUDIODRIVER=dummy";
    AudioEngine engine(library());
    ASSERT_TRUE(engine.hasOutput()) << engine.silentReason();
    std::vector<std::string> errors;
    engine.setErrorSink([&](const std::string& m) { errors.push_back(m); });
    EXPECT_FALSE(engine.play("NoSuchSnd").valid());
    EXPECT_FALSE(engine.play("BrokenSnd").valid());
    EXPECT_FALSE(engine.play("BrokenSnd").valid());
    // Three failed plays give two messages: one for the missing name, one for the broken sound,
    // whose second failure stays quiet.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(engine.play("ToneSnd", AudioEngine::kForever).valid());
}

TEST(MixerOutput, NoDeviceMeansSilenceNotAnError) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied now, because setenv may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioEngine engine(library());
        EXPECT_FALSE(engine.hasOutput());
        EXPECT_FALSE(engine.silentReason().empty());
        EXPECT_FALSE(engine.play("ToneSnd", AudioEngine::kForever).valid());
        engine.stopAll();
    }
    // Tells an unset variable from an empty one; only the null test uses the old pointer, the
    // value comes from the copy.
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}
