// Content and bounds of code-drawn vector shapes.
#include "platform/display/shape.h"

#include <algorithm>

namespace qv::display {

namespace {
// Works out how much room a shape takes and replaces its content as a whole. The setRect and
// setEllipse shorthands build a one-primitive spec and pass it to setSpec, which bumps the
// revision and reports the change. contentBounds is computed afresh from the spec on each call, so
// there is no stored box to keep in step.
Rect primitiveBounds(const ShapePrimitive& p) {
    Rect r;
    if (p.kind == ShapePrimitive::Kind::Polygon) {
        if (p.points.empty()) return {};
        // Both corners start at the first point, not at zero, so a polygon far from the origin
        // does not stretch back to it.
        double l = p.points[0].first, t = p.points[0].second, rr = l, b = t;
        for (const auto& [px, py] : p.points) {
            l = std::min(l, px);
            t = std::min(t, py);
            rr = std::max(rr, px);
            b = std::max(b, py);
        }
        r = {l, t, rr - l, b - t};
    } else {
        r = {p.x, p.y, p.width, p.height};
    }
    // A stroke is centred on the outline: half of it lies outside.
    if (p.stroke && p.strokeWidth > 0) {
        // A 100 by 50 rectangle at (10, 10) with stroke width 4 gives h = 2 and bounds (8, 8, 104,
        // 54).
        const double h = p.strokeWidth / 2;
        r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
    }
    return r;
}
}  // namespace

Shape::Shape(ShapeSpec desc) : Shape() { spec_ = std::move(desc); }

void Shape::setSpec(ShapeSpec desc) {
    spec_ = std::move(desc);
    ++revision_;
    changed();
}

ShapePrimitive filledPrimitive(ShapePrimitive::Kind kind, double x, double y, double w, double h, std::uint32_t argb,
                               double radius) {
    ShapePrimitive p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.radius = radius;
    p.fill = argb;
    return p;
}

void Shape::setRect(double x, double y, double w, double h, std::uint32_t argb, double radius) {
    setSpec(ShapeSpec{{filledPrimitive(ShapePrimitive::Kind::Rect, x, y, w, h, argb, radius)}});
}

void Shape::setEllipse(double x, double y, double w, double h, std::uint32_t argb) {
    setSpec(ShapeSpec{{filledPrimitive(ShapePrimitive::Kind::Ellipse, x, y, w, h, argb, 0)}});
}

Rect Shape::contentBounds() const {
    Rect r;
    for (const ShapePrimitive& p : spec_.primitives) r = r.united(primitiveBounds(p));
    return r;
}

}  // namespace qv::display
