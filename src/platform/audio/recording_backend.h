// A sound output without a device for tests: it keeps a log of what was played, stopped and
// changed, and lets a test end a sound as if it had finished playing. A sound plays until it
// is halted or the test finishes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace qv::audio {

struct SoundEvent {
    enum class Kind { Play, Stop, StopAll, Volume };
    Kind kind = Kind::Play;
    std::string className;  // empty for StopAll
    int plays = 0;          // Play: times in all, or AudioBackend::kForever
    double volume = 0;      // Play and Volume
    int channel = -1;       // -1 for StopAll
    bool operator==(const SoundEvent&) const = default;
};

class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(int channels = 16);

    Result<std::shared_ptr<DecodedSound>> decode(const packages::SoundAsset& asset) override;
    int start(const DecodedSound& sound, int plays, double volume) override;
    void halt(int channel) override;
    void haltAll() override;
    void setVolume(int channel, double volume) override;
    bool playing(int channel) const override;

    // Ends the sound on `channel` as if it had played to its end (not logged).
    void finish(int channel);

    const std::vector<SoundEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // Class names of the sounds started, in order.
    std::vector<std::string> played() const;
    // Class names of the sounds on channels now, in channel order.
    std::vector<std::string> playingNow() const;
    int decodeCount() const { return decodes_; }

private:
    std::vector<std::optional<std::string>> channels_;  // class name playing per channel
    std::vector<SoundEvent> events_;
    int decodes_ = 0;
};

}  // namespace qv::audio
