// What the sound engine needs from a sound output: decode encoded bytes once, start a
// decoded sound on a free channel, halt it, change its volume, ask whether it still plays.
// The SDL_mixer device and the recording output for tests both implement it.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/packages/sound_asset.h"
#include "platform/result.h"

namespace qv::audio {

// A sound ready to play; what it holds is the backend's business.
class DecodedSound {
public:
    virtual ~DecodedSound() = default;
    // The memory the decoded samples take.
    virtual std::size_t bytes() const { return 0; }
};

class AudioBackend {
public:
    // `plays` given to start(): how many times the sound plays in all.
    static constexpr int kForever = -1;

    virtual ~AudioBackend() = default;

    virtual Result<std::shared_ptr<DecodedSound>> decode(const packages::SoundAsset& asset) = 0;
    // Starts `sound` on a free channel at `volume` (0..1) and returns the channel, or -1 when
    // every channel is busy. `plays` is at least 1, or kForever.
    virtual int start(const DecodedSound& sound, int plays, double volume) = 0;
    virtual void halt(int channel) = 0;
    virtual void haltAll() = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual bool playing(int channel) const = 0;
};

}  // namespace qv::audio
