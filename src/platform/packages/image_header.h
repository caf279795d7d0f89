// Natural size of a package's image from its header alone: PNG from the IHDR chunk, SVG from
// the root element's width and height or its viewBox. Nothing is decoded; an image whose
// header cannot be read, or whose side passes the limit, is refused.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/display/image_asset.h"
#include "platform/result.h"

namespace qv::packages {

struct ImageHeader {
    display::ImageAsset::Format format = display::ImageAsset::Format::Png;
    int width = 0;
    int height = 0;
};

// The format follows the entry's extension; the bytes must agree with it.
Result<ImageHeader> readImageHeader(const std::string& entryName, std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace qv::packages
