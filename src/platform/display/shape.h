// Flat vector primitives (rectangles, rounded rectangles, ellipses, polygons) drawn by code:
// panels' backgrounds, bars, highlights.
#pragma once

#include "platform/display/display_object.h"

namespace qv::display {

// A rectangle (rounded by `radius`) or an ellipse filled with `argb` (0xAARRGGBB).
ShapePrimitive filledPrimitive(ShapePrimitive::Kind kind, double x, double y, double w, double h, std::uint32_t argb,
                               double radius = 0);

class Shape : public DisplayObject {
public:
    Shape() : DisplayObject(ObjectKind::Shape) {}
    explicit Shape(ShapeSpec desc);

    const ShapeSpec& desc() const { return spec_; }
    void setSpec(ShapeSpec desc);
    // Shorthands that replace the content with one primitive.
    void setRect(double x, double y, double w, double h, std::uint32_t argb, double radius = 0);
    void setEllipse(double x, double y, double w, double h, std::uint32_t argb);

    Rect contentBounds() const override;
    std::uint64_t revision() const { return revision_; }

private:
    ShapeSpec spec_;
    std::uint64_t revision_ = 1;
};

}  // namespace qv::display
