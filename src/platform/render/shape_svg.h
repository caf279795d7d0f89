// Turns the primitives of a shape into an SVG document already scaled to pixels, so shapes
// are rasterised by the same code as the vector art.
#pragma once

#include <string>

#include "platform/display/geometry.h"
#include "platform/display/symbol.h"
#include "platform/render/pixel_scale.h"

namespace qv::render {

struct ShapeSvg {
    std::string svg;
    display::Rect local;  // the shape's bounds in its own coordinates
    int width = 0;        // pixels
    int height = 0;
};

// `bounds` is the shape's content bounds (outline and stroke); empty bounds give no document.
ShapeSvg shapeSvg(const display::ShapeSpec& desc, const display::Rect& bounds, PixelScale scale);

}  // namespace qv::render
