// Sounds by class name: looks a sound up through the package lookup it is given, decodes it
// once and keeps it, plays it on a channel and hands out channel ids that stay valid only as
// long as that one sound plays. Without a sound device everything is silent, never an error.
//
// Loops count the plays in all: 1 plays once, 3 plays three times. 0 plays once as well (a
// sound that never ends by mistake is worse than one that ends early); kForever (or any
// negative count) loops until stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/packages/sound_asset.h"

namespace qv::audio {

// One play of one sound. A mixer channel is reused by later sounds; the generation tells
// this play from theirs, so a finished or stopped id stays dead.
struct ChannelId {
    int channel = -1;
    std::uint32_t generation = 0;
    bool valid() const { return generation != 0; }
    bool operator==(const ChannelId&) const = default;
};

class AudioEngine {
public:
    using SoundLookup = std::function<std::shared_ptr<const packages::SoundAsset>(const std::string&)>;
    using ErrorSink = std::function<void(const std::string&)>;
    static constexpr int kForever = AudioBackend::kForever;

    // Opens the sound device through SDL_mixer; without one the engine is silent.
    explicit AudioEngine(SoundLookup lookup);
    // Plays through `backend`; a null backend is silent.
    AudioEngine(SoundLookup lookup, std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool hasOutput() const { return backend_ != nullptr; }
    // Why the engine is silent; empty when it has an output.
    const std::string& silentReason() const { return silentReason_; }

    // Content faults (unknown class names, sounds that do not decode) go here, once per
    // name; without a sink they go to standard error.
    void setErrorSink(ErrorSink sink) { errors_ = std::move(sink); }
    // Hears the class name of every sound that starts; a silent engine reports those it
    // would have started (a package holds the class), so scripts check sounds without a device.
    void setStartListener(std::function<void(const std::string& className)> listener) {
        started_ = std::move(listener);
    }

    // An invalid id when the name is unknown, the sound does not decode, every channel is
    // busy or the engine is silent. Volume 0..1.
    ChannelId play(const std::string& className, int loops = 1, double volume = 1.0);
    void stop(ChannelId id);
    void stopAll();
    void setVolume(ChannelId id, double volume);
    bool isPlaying(ChannelId id) const;

    // Drops decoded sounds that are not playing, e.g. after a level's package is unloaded.
    void clearCache();
    // Decoded sounds are kept while they take at most this much memory together; beyond it
    // those that do not play go, least recently played first (a music loop decoded is several
    // megabytes, and the title's and a level's never play at once). A sound whose package is
    // gone goes at once once it ends.
    static constexpr std::size_t kDefaultDecodedBudget = 8u << 20;
    void setDecodedBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t decodedBytes() const;

private:
    struct Cached {
        std::weak_ptr<const packages::SoundAsset> asset;  // not kept: its package may go
        std::shared_ptr<DecodedSound> decoded;            // null when it did not decode
        std::uint64_t lastUse = 0;
    };
    struct Slot {
        std::uint32_t generation = 0;
        std::shared_ptr<DecodedSound> sound;  // kept alive while it may play
    };

    std::shared_ptr<DecodedSound> decoded(const std::string& className);
    bool live(ChannelId id) const;
    bool playing(const std::shared_ptr<DecodedSound>& sound) const;
    // Lets go of what ended and keeps the cache within its budget; `keep` stays.
    void trimCache(const std::string& keep = {});
    void report(const std::string& className, const std::string& message);

    SoundLookup lookup_;
    std::unique_ptr<AudioBackend> backend_;
    std::string silentReason_;
    ErrorSink errors_;
    std::function<void(const std::string&)> started_;
    std::unordered_map<std::string, Cached> cache_;
    std::uint64_t uses_ = 0;
    std::size_t budget_ = kDefaultDecodedBudget;
    std::unordered_set<std::string> reported_;
    std::vector<Slot> slots_;  // by channel
    std::uint32_t nextGeneration_ = 1;
};

}  // namespace qv::audio
