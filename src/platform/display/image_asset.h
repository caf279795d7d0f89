// Encoded image data as a package carries it (PNG or SVG), with its natural size in logical
// units. Renderers decode and rasterise it at the size it is shown and cache the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::display {

struct ImageAsset {
    enum class Format { Png, Svg };
    std::string name;  // entry name inside its package, for messages and cache keys
    Format format = Format::Png;
    std::vector<std::uint8_t> bytes;
    int width = 0;   // natural size
    int height = 0;
};

}  // namespace qv::display
