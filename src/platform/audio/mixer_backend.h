// The sound device through SDL_mixer: opening it, decoding sounds from memory and playing
// them on the mixer's channels. Opening fails on machines without a sound device; the
// engine then stays silent.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"

namespace qv::audio {

class MixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 16;

    // The open device, or the reason there is none. Only one may be open at a time.
    static Result<std::unique_ptr<AudioBackend>> open();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    Result<std::shared_ptr<DecodedSound>> decode(const packages::SoundAsset& asset) override;
    int start(const DecodedSound& sound, int plays, double volume) override;
    void halt(int channel) override;
    void haltAll() override;
    void setVolume(int channel, double volume) override;
    bool playing(int channel) const override;

private:
    MixerBackend() = default;
};

}  // namespace qv::audio
