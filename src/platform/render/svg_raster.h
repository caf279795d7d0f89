// Decoding of encoded images into surfaces: PNG as it is, SVG rasterised at a pixel size.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/render/sdl_handles.h"

namespace qv::render {

SurfacePtr decodePng(std::span<const std::uint8_t> bytes);

// Rasterises SVG text so that it fits into width × height pixels, keeping its aspect ratio.
SurfacePtr rasteriseSvg(std::span<const std::uint8_t> bytes, int width, int height);
SurfacePtr rasteriseSvg(std::string_view svg, int width, int height);

}  // namespace qv::render
