// Content and bounds of code-drawn vector shapes.
#include "platform/display/shape.h"

#include <algorithm>

namespace qv::display {

namespace {
Rect primitiveBounds(const ShapePrimitive& p) {
    Rect r;
    if (p.kind == ShapePrimitive::Kind::Polygon) {
        if (p.points.empty()) return {};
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
        const double h = p.strokeWidth / 2;
        r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
    }
    return r;
}
}  // namespace

Shape::Shape(ShapeSpec spec) : Shape() { spec_ = std::move(spec); }

void Shape::setSpec(ShapeSpec spec) {
    spec_ = std::move(spec);
    ++revision_;
    changed();
}

void Shape::setRect(double x, double y, double w, double h, std::uint32_t argb, double radius) {
    ShapePrimitive p;
    p.kind = ShapePrimitive::Kind::Rect;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.radius = radius;
    p.fill = argb;
    setSpec(ShapeSpec{{p}});
}

void Shape::setEllipse(double x, double y, double w, double h, std::uint32_t argb) {
    ShapePrimitive p;
    p.kind = ShapePrimitive::Kind::Ellipse;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.fill = argb;
    setSpec(ShapeSpec{{p}});
}

Rect Shape::contentBounds() const {
    Rect r;
    for (const ShapePrimitive& p : spec_.primitives) r = r.united(primitiveBounds(p));
    return r;
}

}  // namespace qv::display
