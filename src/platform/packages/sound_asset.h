// Encoded sound data as a package carries it (OGG Vorbis or WAV), looked up by class name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::packages {

struct SoundAsset {
    enum class Format { Ogg, Wav };
    std::string className;
    Format format = Format::Ogg;
    std::vector<std::uint8_t> bytes;
};

}  // namespace qv::packages
