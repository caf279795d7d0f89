// The recording sound output: channels are class names, the log is a list of events.
#include "platform/audio/recording_backend.h"

namespace qv::audio {
namespace {

// Each channel is an optional class name, and that is the whole playing state: start fills the
// first empty one, halt, haltAll and finish empty it, and playing asks only whether it is filled.
// Starts, halts and volume changes also append to the event log. The two name lists differ in
// source: played filters the log, so clearEvents empties it, while playingNow reads the channels.
class RecordedSound : public DecodedSound {
public:
    RecordedSound(std::string className, std::size_t size) : className(std::move(className)), size(size) {}
    std::size_t bytes() const override { return size; }
    std::string className;
    std::size_t size;  // as many bytes as the encoded asset, so tests size sounds by their bytes
};

}  // namespace

// A count of zero or less becomes one channel, so a first start has somewhere to go.
RecordingBackend::RecordingBackend(int channels) : channels_(channels > 0 ? channels : 1) {}

Result<std::shared_ptr<DecodedSound>> RecordingBackend::decode(const packages::SoundAsset& asset) {
    ++decodes_;
    return Result<std::shared_ptr<DecodedSound>>::ok(std::make_shared<RecordedSound>(asset.className, asset.bytes.size()));
}

int RecordingBackend::start(const DecodedSound& sound, int plays, double volume) {
    // The cast is unchecked, so `sound` must come from this backend's decode.
    const auto& recorded = static_cast<const RecordedSound&>(sound);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i]) continue;
        channels_[i] = recorded.className;
        const int channel = static_cast<int>(i);
        events_.push_back({SoundEvent::Kind::Play, recorded.className, plays, volume, channel});
        return channel;
    }
    return -1;
}

void RecordingBackend::halt(int channel) {
    if (!playing(channel)) return;
    // The name is copied into the event before the reset below destroys it. Halting an idle
    // channel logs nothing.
    events_.push_back({SoundEvent::Kind::Stop, *channels_[channel], 0, 0, channel});
    channels_[channel].reset();
}

void RecordingBackend::haltAll() {
    // Logged even when nothing plays, unlike halt.
    events_.push_back({SoundEvent::Kind::StopAll, {}, 0, 0, -1});
    for (auto& c : channels_) c.reset();
}

void RecordingBackend::setVolume(int channel, double volume) {
    if (!playing(channel)) return;
    events_.push_back({SoundEvent::Kind::Volume, *channels_[channel], 0, volume, channel});
}

bool RecordingBackend::playing(int channel) const {
    return channel >= 0 && channel < static_cast<int>(channels_.size()) && channels_[channel].has_value();
}

void RecordingBackend::finish(int channel) {
    if (playing(channel)) channels_[channel].reset();
}

std::vector<std::string> RecordingBackend::played() const {
    std::vector<std::string> names;
    for (const auto& e : events_) {
        if (e.kind == SoundEvent::Kind::Play) names.push_back(e.className);
    }
    return names;
}

std::vector<std::string> RecordingBackend::playingNow() const {
    std::vector<std::string> names;
    for (const auto& c : channels_) {
        if (c) names.push_back(*c);
    }
    return names;
}

}  // namespace qv::audio
