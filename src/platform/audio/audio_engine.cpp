// The sound engine: lookup, decode cache, channel ids with generations.
#include "platform/audio/audio_engine.h"

#include <cmath>
#include <cstdio>

#include "platform/audio/mixer_backend.h"

namespace qv::audio {
namespace {

double clampVolume(double v) {
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

int playsFor(int loops) {
    if (loops < 0) return AudioBackend::kForever;
    return loops == 0 ? 1 : loops;
}

}  // namespace

AudioEngine::AudioEngine(SoundLookup lookup) : lookup_(std::move(lookup)) {
    auto device = MixerBackend::open();
    if (device) {
        backend_ = std::move(*device);
    } else {
        silentReason_ = device.error();
    }
}

AudioEngine::AudioEngine(SoundLookup lookup, std::unique_ptr<AudioBackend> backend)
    : lookup_(std::move(lookup)), backend_(std::move(backend)) {
    if (!backend_) silentReason_ = "no sound output";
}

AudioEngine::~AudioEngine() {
    // Decoded sounds belong to the output: free them while it is still open.
    if (backend_) backend_->haltAll();
    slots_.clear();
    cache_.clear();
    backend_.reset();
}

void AudioEngine::report(const std::string& className, const std::string& message) {
    if (!reported_.insert(className).second) return;
    if (errors_) {
        errors_(message);
    } else {
        std::fprintf(stderr, "audio: %s\n", message.c_str());
    }
}

std::shared_ptr<DecodedSound> AudioEngine::decoded(const std::string& className) {
    std::shared_ptr<const packages::SoundAsset> asset = lookup_ ? lookup_(className) : nullptr;
    if (!asset) {
        report(className, "unknown sound " + className);
        return nullptr;
    }
    auto it = cache_.find(className);
    // A reloaded package brings a new asset under the same name: decode that one.
    if (it != cache_.end() && it->second.asset.lock() == asset) {
        it->second.lastUse = ++uses_;
        return it->second.decoded;
    }
    auto result = backend_->decode(*asset);
    std::shared_ptr<DecodedSound> sound;
    if (result) {
        sound = std::move(*result);
    } else {
        report(className, result.error());
    }
    cache_[className] = Cached{asset, sound, ++uses_};
    trimCache(className);
    return sound;
}

bool AudioEngine::playing(const std::shared_ptr<DecodedSound>& sound) const {
    for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
        if (slots_[channel].sound == sound && backend_ && backend_->playing(static_cast<int>(channel))) return true;
    }
    return false;
}

std::size_t AudioEngine::decodedBytes() const {
    std::size_t total = 0;
    for (const auto& [name, cached] : cache_) total += cached.decoded ? cached.decoded->bytes() : 0;
    return total;
}

void AudioEngine::trimCache(const std::string& keep) {
    // A channel keeps its last sound until it is reused: let go of those that ended.
    for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
        if (!backend_ || !backend_->playing(static_cast<int>(channel))) slots_[channel].sound.reset();
    }
    for (auto it = cache_.begin(); it != cache_.end();) {
        const bool gone = it->second.asset.expired() && !playing(it->second.decoded);
        it = gone ? cache_.erase(it) : std::next(it);
    }
    std::size_t total = decodedBytes();
    while (total > budget_) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->first == keep || !it->second.decoded || playing(it->second.decoded)) continue;
            if (oldest == cache_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == cache_.end()) return;  // all that is left plays
        total -= oldest->second.decoded->bytes();
        cache_.erase(oldest);
    }
}

ChannelId AudioEngine::play(const std::string& className, int loops, double volume) {
    if (!backend_) {
        // Silent, but a missing sound is still a content fault worth its line.
        if (!lookup_ || !lookup_(className)) {
            report(className, "unknown sound " + className);
        } else if (started_) {
            started_(className);
        }
        return {};
    }
    std::shared_ptr<DecodedSound> sound = decoded(className);
    if (!sound) return {};
    const int channel = backend_->start(*sound, playsFor(loops), clampVolume(volume));
    if (channel < 0) return {};
    if (channel >= static_cast<int>(slots_.size())) slots_.resize(channel + 1);
    Slot& slot = slots_[channel];
    slot.generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;  // 0 marks the invalid id
    slot.sound = std::move(sound);
    const ChannelId id{channel, slot.generation};
    if (started_) started_(className);  // may play another sound: the id is made already
    return id;
}

bool AudioEngine::live(ChannelId id) const {
    return backend_ && id.valid() && id.channel >= 0 && id.channel < static_cast<int>(slots_.size()) &&
           slots_[id.channel].generation == id.generation && backend_->playing(id.channel);
}

void AudioEngine::stop(ChannelId id) {
    if (!live(id)) return;
    backend_->halt(id.channel);
    slots_[id.channel] = Slot{};
    trimCache();
}

void AudioEngine::stopAll() {
    if (!backend_) return;
    backend_->haltAll();
    for (Slot& slot : slots_) slot = Slot{};
    trimCache();
}

void AudioEngine::setVolume(ChannelId id, double volume) {
    if (live(id)) backend_->setVolume(id.channel, clampVolume(volume));
}

bool AudioEngine::isPlaying(ChannelId id) const { return live(id); }

void AudioEngine::clearCache() {
    cache_.clear();
    // A channel keeps its last sound until it is reused: let go of those that ended.
    for (std::size_t channel = 0; channel < slots_.size(); ++channel) {
        if (!backend_ || !backend_->playing(static_cast<int>(channel))) slots_[channel].sound.reset();
    }
}

}  // namespace qv::audio
