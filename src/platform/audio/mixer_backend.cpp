// SDL_mixer device: one open device per process, chunks decoded from memory.
#include "platform/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <limits>
#include <string>

namespace qv::audio {
namespace {

class MixerSound : public DecodedSound {
public:
    explicit MixerSound(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerSound() override { Mix_FreeChunk(chunk_); }  // halts any channel still playing it
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }
    std::size_t bytes() const override { return chunk_->alen; }

private:
    Mix_Chunk* chunk_;
};

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Result<std::unique_ptr<AudioBackend>> MixerBackend::open() {
    using R = Result<std::unique_ptr<AudioBackend>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return R::fail(std::string("no audio subsystem: ") + SDL_GetError());
    }
    // Codecs load on demand as well; asking early only spares the first sound the wait.
    Mix_Init(MIX_INIT_OGG);
    // A small buffer keeps taps and their sounds together.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = std::string("no sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::fail(std::move(why));
    }
    Mix_AllocateChannels(kChannels);
    return R::ok(std::unique_ptr<AudioBackend>(new MixerBackend()));
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<std::shared_ptr<DecodedSound>> MixerBackend::decode(const packages::SoundAsset& asset) {
    using R = Result<std::shared_ptr<DecodedSound>>;
    if (asset.bytes.empty()) return R::fail("sound " + asset.className + " has no data");
    if (asset.bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return R::fail("sound " + asset.className + " is too large");
    }
    SDL_RWops* rw = SDL_RWFromConstMem(asset.bytes.data(), static_cast<int>(asset.bytes.size()));
    if (!rw) return R::fail("sound " + asset.className + ": " + SDL_GetError());
    // Closed here rather than by the mixer: some of its failure paths leave the stream open.
    // The chunk is decoded whole, so nothing reads the stream afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return R::fail("sound " + asset.className + " does not decode: " + Mix_GetError());
    return R::ok(std::make_shared<MixerSound>(chunk));
}

int MixerBackend::start(const DecodedSound& sound, int plays, double volume) {
    const auto& chunk = static_cast<const MixerSound&>(sound);
    // Pick the free channel here so its volume is set before the first sample plays.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, mixerVolume(volume));
        // The mixer counts repeats after the first play.
        const int repeats = plays == kForever ? -1 : plays - 1;
        return Mix_PlayChannel(channel, chunk.chunk(), repeats) < 0 ? -1 : channel;
    }
    return -1;
}

void MixerBackend::halt(int channel) { Mix_HaltChannel(channel); }

void MixerBackend::haltAll() { Mix_HaltChannel(-1); }

void MixerBackend::setVolume(int channel, double volume) { Mix_Volume(channel, mixerVolume(volume)); }

bool MixerBackend::playing(int channel) const { return channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace qv::audio
