// The sound engine's bookkeeping on the recording output: what plays, loops and volumes,
// unknown names, dead channel ids, stop-all and the decode cache.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/audio/recording_backend.h"

using qv::audio::AudioEngine;
using qv::audio::ChannelId;
using qv::audio::RecordingBackend;
using qv::audio::SoundEvent;
using qv::packages::SoundAsset;
using Kind = SoundEvent::Kind;

namespace {

std::shared_ptr<const SoundAsset> asset(const std::string& name) {
    return std::make_shared<const SoundAsset>(SoundAsset{name, SoundAsset::Format::Wav, {1, 2, 3}});
}

class AudioEngineTest : public ::testing::Test {
protected:
    explicit AudioEngineTest(int channels = 4) {
        auto backend = std::make_unique<RecordingBackend>(channels);
        out = backend.get();
        engine = std::make_unique<AudioEngine>(
            [this](const std::string& name) {
                auto it = assets.find(name);
                return it == assets.end() ? nullptr : it->second;
            },
            std::move(backend));
        engine->setErrorSink([this](const std::string& m) { errors.push_back(m); });
    }

    std::map<std::string, std::shared_ptr<const SoundAsset>> assets{
        {"ClickSnd", asset("ClickSnd")}, {"DoorSnd", asset("DoorSnd")}, {"RainLoop", asset("RainLoop")}};
    RecordingBackend* out = nullptr;
    std::unique_ptr<AudioEngine> engine;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(AudioEngineTest, RecordsClassLoopsAndVolumeOfEachPlay) {
    struct Case {
        int loops;
        double volume;
        int plays;
        double recordedVolume;
    };
    const Case cases[] = {
        {1, 1.0, 1, 1.0},                          // play once
        {3, 0.5, 3, 0.5},                          // looped three times
        {0, 0.25, 1, 0.25},                        // 0 still plays once
        {-1, 2.0, AudioEngine::kForever, 1.0},     // forever; volume clamped
        {-7, -0.5, AudioEngine::kForever, 0.0},
    };
    for (const Case& c : cases) {
        engine->stopAll();
        out->clearEvents();
        ChannelId id = engine->play("ClickSnd", c.loops, c.volume);
        EXPECT_TRUE(id.valid()) << c.loops;
        ASSERT_EQ(out->events().size(), 1u);
        EXPECT_EQ(out->events()[0], (SoundEvent{Kind::Play, "ClickSnd", c.plays, c.recordedVolume, id.channel}))
            << "loops " << c.loops;
    }
}

TEST_F(AudioEngineTest, UnknownNamePlaysNothingAndIsReportedOnce) {
    ChannelId a = engine->play("NoSuchSnd");
    ChannelId b = engine->play("NoSuchSnd");
    EXPECT_FALSE(a.valid());
    EXPECT_FALSE(b.valid());
    EXPECT_FALSE(engine->isPlaying(a));
    engine->stop(a);
    engine->setVolume(a, 0.3);
    EXPECT_TRUE(out->events().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchSnd"), std::string::npos);

    // A package loaded later brings the name: it plays then.
    assets["NoSuchSnd"] = asset("NoSuchSnd");
    EXPECT_TRUE(engine->play("NoSuchSnd").valid());
}

TEST_F(AudioEngineTest, FinishedIdIsDeadAndCannotTouchTheSoundReusingItsChannel) {
    ChannelId click = engine->play("ClickSnd");
    out->finish(click.channel);
    EXPECT_FALSE(engine->isPlaying(click));

    ChannelId door = engine->play("DoorSnd");
    ASSERT_EQ(door.channel, click.channel);  // the mixer reuses the freed channel
    EXPECT_NE(door, click);
    engine->stop(click);
    engine->setVolume(click, 0.1);
    EXPECT_TRUE(engine->isPlaying(door));
    EXPECT_EQ(out->playingNow(), std::vector<std::string>{"DoorSnd"});
    EXPECT_EQ(out->events().back().kind, Kind::Play);
}

TEST_F(AudioEngineTest, StoppedIdIsDeadEvenAfterItsChannelIsReused) {
    ChannelId rain = engine->play("RainLoop", AudioEngine::kForever);
    engine->setVolume(rain, 0.4);
    engine->stop(rain);
    EXPECT_FALSE(engine->isPlaying(rain));
    engine->stop(rain);  // a second stop does nothing
    ChannelId click = engine->play("ClickSnd");
    ASSERT_EQ(click.channel, rain.channel);
    engine->stop(rain);
    EXPECT_TRUE(engine->isPlaying(click));

    const std::vector<SoundEvent> expected{
        {Kind::Play, "RainLoop", AudioEngine::kForever, 1.0, rain.channel},
        {Kind::Volume, "RainLoop", 0, 0.4, rain.channel},
        {Kind::Stop, "RainLoop", 0, 0, rain.channel},
        {Kind::Play, "ClickSnd", 1, 1.0, click.channel},
    };
    EXPECT_EQ(out->events(), expected);
}

TEST_F(AudioEngineTest, StopAllEndsEverySoundAndKillsTheirIds) {
    ChannelId rain = engine->play("RainLoop", AudioEngine::kForever);
    ChannelId door = engine->play("DoorSnd", 2);
    EXPECT_NE(rain.channel, door.channel);
    engine->stopAll();
    EXPECT_FALSE(engine->isPlaying(rain));
    EXPECT_FALSE(engine->isPlaying(door));
    EXPECT_TRUE(out->playingNow().empty());
    EXPECT_EQ(out->events().back().kind, Kind::StopAll);
    EXPECT_EQ(out->played(), (std::vector<std::string>{"RainLoop", "DoorSnd"}));

    // Ids handed out after stop-all are fresh even on the same channels.
    ChannelId again = engine->play("RainLoop");
    engine->stop(rain);
    EXPECT_TRUE(engine->isPlaying(again));
}

TEST_F(AudioEngineTest, DecodesEachAssetOnceAndANewAssetUnderTheSameNameAgain) {
    for (int i = 0; i < 3; ++i) engine->stop(engine->play("ClickSnd"));
    EXPECT_EQ(out->decodeCount(), 1);
    assets["ClickSnd"] = asset("ClickSnd");  // the package was loaded anew
    engine->play("ClickSnd");
    EXPECT_EQ(out->decodeCount(), 2);
    engine->clearCache();
    engine->play("ClickSnd");
    EXPECT_EQ(out->decodeCount(), 3);
}

// After a level's package goes, its finished sounds must not stay decoded in the channels
// they last played on; a sound still playing stays alive until it ends.
TEST(AudioEngineCache, ClearCacheLetsGoOfFinishedSoundsAndKeepsPlayingOnes) {
    struct Watching : RecordingBackend {
        qv::Result<std::shared_ptr<qv::audio::DecodedSound>> decode(const SoundAsset& a) override {
            auto r = RecordingBackend::decode(a);
            if (r) decoded[a.className] = *r;
            return r;
        }
        std::map<std::string, std::weak_ptr<qv::audio::DecodedSound>> decoded;
    };
    auto backend = std::make_unique<Watching>();
    Watching* out = backend.get();
    AudioEngine engine([](const std::string& n) { return asset(n); }, std::move(backend));
    const ChannelId click = engine.play("ClickSnd");
    const ChannelId rain = engine.play("RainLoop", AudioEngine::kForever);
    out->finish(click.channel);
    engine.clearCache();
    EXPECT_TRUE(out->decoded["ClickSnd"].expired());
    EXPECT_FALSE(out->decoded["RainLoop"].expired());
    engine.stop(rain);
    EXPECT_TRUE(out->decoded["RainLoop"].expired());
}

TEST_F(AudioEngineTest, AllChannelsBusyGivesAnInvalidIdAndKeepsTheOthers) {
    std::vector<ChannelId> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(engine->play("RainLoop", AudioEngine::kForever));
    ChannelId extra = engine->play("ClickSnd");
    EXPECT_FALSE(extra.valid());
    for (ChannelId id : ids) EXPECT_TRUE(engine->isPlaying(id));
}

TEST(AudioEngineSilent, WithoutOutputEverythingIsQuiet) {
    AudioEngine engine([](const std::string& n) { return asset(n); }, nullptr);
    EXPECT_FALSE(engine.hasOutput());
    EXPECT_FALSE(engine.silentReason().empty());
    ChannelId id = engine.play("ClickSnd", AudioEngine::kForever);
    EXPECT_FALSE(id.valid());
    EXPECT_FALSE(engine.isPlaying(id));
    engine.stop(id);
    engine.setVolume(id, 0.5);
    engine.stopAll();
}

// The listener hears what started, with or without a device; a missing class is one debug
// line either way and starts nothing.
TEST(AudioEngineStarts, ListenerHearsStartedClassesAndMissingOnesAreReportedOnce) {
    auto lookup = [](const std::string& n) { return n == "click" ? asset(n) : nullptr; };
    for (const bool withDevice : {true, false}) {
        SCOPED_TRACE(withDevice ? "device" : "silent");
        AudioEngine engine(lookup, withDevice ? std::make_unique<RecordingBackend>(4) : nullptr);
        std::vector<std::string> started, errors;
        engine.setStartListener([&](const std::string& n) { started.push_back(n); });
        engine.setErrorSink([&](const std::string& m) { errors.push_back(m); });
        engine.play("click");
        engine.play("soundBg");
        engine.play("soundBg");
        engine.play("click");
        EXPECT_EQ(started, (std::vector<std::string>{"click", "click"}));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("soundBg"), std::string::npos);
    }
}

// Decoded music loops are megabytes each: beyond the budget the sounds that do not play go,
// least recently played first, and one whose package is gone goes once it ends. A sound that
// plays is never dropped, and the budget never refuses a sound.
TEST(AudioEngineCache, KeepsDecodedSoundsWithinTheBudgetByDroppingIdleOnes) {
    auto sized = [](const std::string& n, std::size_t bytes) {
        return std::make_shared<const SoundAsset>(SoundAsset{n, SoundAsset::Format::Wav, std::vector<std::uint8_t>(bytes)});
    };
    std::map<std::string, std::shared_ptr<const SoundAsset>> assets{
        {"TitleLoop", sized("TitleLoop", 600)}, {"LevelLoop", sized("LevelLoop", 600)},
        {"ClickSnd", sized("ClickSnd", 10)}};
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend* out = backend.get();
    AudioEngine engine([&](const std::string& n) { return assets.count(n) ? assets[n] : nullptr; }, std::move(backend));
    engine.setDecodedBudget(1000);

    const ChannelId title = engine.play("TitleLoop", AudioEngine::kForever);
    engine.play("ClickSnd");
    const ChannelId level = engine.play("LevelLoop", AudioEngine::kForever);  // over budget: the title plays on
    EXPECT_EQ(engine.decodedBytes(), 1210u);
    engine.stop(title);  // idle now, and the oldest
    EXPECT_EQ(engine.decodedBytes(), 610u);
    EXPECT_EQ(out->decodeCount(), 3);
    engine.play("ClickSnd");  // still decoded
    EXPECT_EQ(out->decodeCount(), 3);
    engine.stop(level);
    engine.play("TitleLoop", AudioEngine::kForever);  // decoded again; the idle level loop goes
    EXPECT_EQ(out->decodeCount(), 4);
    EXPECT_EQ(engine.decodedBytes(), 610u);

    // The package of the click is unloaded: its decoded sound goes at the next stop.
    assets.erase("ClickSnd");
    engine.stopAll();
    EXPECT_EQ(engine.decodedBytes(), 600u);
}
