// Writing shapes as SVG.
#include "platform/render/shape_svg.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace qv::render {

namespace {

void appendf(std::string& out, const char* format, auto... args) {
    char buffer[160];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    // snprintf returns the length the full text needs, which can exceed the buffer, so the append
    // is capped at the 159 characters really written. A negative result means an error and adds
    // nothing.
    if (n > 0) out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// SVG fills with black when the attribute is absent, so a missing colour is written out as none.
// Otherwise 0x80FF0000 becomes #ff0000 with opacity 128 / 255, printed as 0.5020.
void appendPaint(std::string& out, const char* what, const std::optional<std::uint32_t>& argb) {
    if (!argb) {
        appendf(out, " %s=\"none\"", what);
        return;
    }
    const std::uint32_t c = *argb;
    appendf(out, " %s=\"#%06x\" %s-opacity=\"%.4f\"", what, c & 0xFFFFFFu, what, ((c >> 24) & 0xFF) / 255.0);
}

void appendPrimitive(std::string& out, const display::ShapePrimitive& p) {
    using Kind = display::ShapePrimitive::Kind;
    switch (p.kind) {
    case Kind::Rect:
        appendf(out, "<rect x=\"%.3f\" y=\"%.3f\" width=\"%.3f\" height=\"%.3f\"", p.x, p.y, p.width, p.height);
        if (p.radius > 0) appendf(out, " rx=\"%.3f\" ry=\"%.3f\"", p.radius, p.radius);
        break;
    case Kind::Ellipse:
        appendf(out, "<ellipse cx=\"%.3f\" cy=\"%.3f\" rx=\"%.3f\" ry=\"%.3f\"", p.x + p.width / 2,
                p.y + p.height / 2, p.width / 2, p.height / 2);
        break;
    case Kind::Polygon:
        // The other paths leave the tag open for the paint attributes and the shared ending;
        // returning before anything is written avoids a half-open element.
        if (p.points.size() < 2) return;
        out += "<polygon points=\"";
        for (const auto& [x, y] : p.points) appendf(out, "%.3f,%.3f ", x, y);
        out += '"';
        break;
    }
    appendPaint(out, "fill", p.fill);
    appendPaint(out, "stroke", p.stroke && p.strokeWidth > 0 ? p.stroke : std::nullopt);
    if (p.stroke && p.strokeWidth > 0) appendf(out, " stroke-width=\"%.3f\" stroke-linejoin=\"round\"", p.strokeWidth);
    out += "/>";
}

}  // namespace

ShapeSvg shapeSvg(const display::ShapeSpec& desc, const display::Rect& bounds, PixelScale scale) {
    ShapeSvg out;
    // The negated comparisons turn away NaN as well as zero and negative scales.
    if (bounds.empty() || !(scale.x > 0) || !(scale.y > 0)) return out;
    out.local = bounds;
    // The group's scale divides these whole pixel sizes by the bounds, so rounding leaves no
    // uncovered edge. For x from -10 to 10 and width 40 the factor is 2: -10 lands on 0, 10 on 40.
    out.width = pixelLength(bounds.width, scale.x);
    out.height = pixelLength(bounds.height, scale.y);
    out.svg.reserve(256 + desc.primitives.size() * 160);
    appendf(out.svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">", out.width, out.height);
    // The shape's coordinates, mapped so that its bounds fill the image.
    appendf(out.svg, "<g transform=\"scale(%.6f %.6f) translate(%.4f %.4f)\">", out.width / bounds.width,
            out.height / bounds.height, -bounds.x, -bounds.y);
    for (const display::ShapePrimitive& p : desc.primitives) appendPrimitive(out.svg, p);
    out.svg += "</g></svg>";
    return out;
}

}  // namespace qv::render
