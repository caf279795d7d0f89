// Drawing the game-services dialogs; see panel_kit.h.
#include "platform/gameservices/panel_kit.h"

#include <cmath>

#include "platform/display/stage.h"

namespace qv::gameservices::kit {
namespace {

// Builds the display objects the dialogs are made of; it keeps no state, and the caller adds the
// pieces to its own clip. Shapes are lists of primitives painted in order, so the darker edge goes
// in first and the face covers all but a strip of it. The two tappable pieces share `control`,
// which supplies the named clip and the tap listener, and then draw their faces from that clip's
// own origin.
display::ShapePrimitive rect(double x, double y, double w, double h, std::uint32_t fill, double radius) {
    return display::filledPrimitive(display::ShapePrimitive::Kind::Rect, x, y, w, h, fill, radius);
}

// A bar of `len` × `thick` turned by `degrees` about (cx, cy): one stroke of the close cross.
display::ShapePrimitive bar(double cx, double cy, double len, double thick, double degrees, std::uint32_t fill) {
    // Each corner is rotated about the origin and then moved to the centre. For the close cross,
    // with centre (34, 34), size 30 by 7 and 45 degrees, the corner (-15, -3.5) lands near (25.9,
    // 20.9).
    const double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    display::ShapePrimitive p;
    p.kind = display::ShapePrimitive::Kind::Polygon;
    for (const auto& [u, v] : {std::pair{-len / 2, -thick / 2}, {len / 2, -thick / 2}, {len / 2, thick / 2},
                               {-len / 2, thick / 2}})
        p.points.emplace_back(cx + u * c - v * s, cy + u * s + v * c);
    p.fill = fill;
    return p;
}

// The clip is placed at (x, y), so whatever is drawn in it starts at (0, 0). An empty `tapped`
// gives a control that ignores taps.
std::shared_ptr<display::Clip> control(const std::string& name, double x, double y, std::function<void()> tapped) {
    auto clip = std::make_shared<display::Clip>();
    clip->setName(name);
    clip->setMouseChildren(false);  // the face and the label are one control
    clip->setPosition(x, y);
    clip->addEventListener(display::EventType::Tap, "gameservices",
                           [tapped = std::move(tapped)](const display::Event&) {
                               if (tapped) tapped();
                           });
    return clip;
}

}  // namespace

std::shared_ptr<display::Shape> veil() {
    auto shape = std::make_shared<display::Shape>();
    shape->setRect(0, 0, display::Stage::kWidth, display::Stage::kHeight, 0x9E0B1020);
    return shape;
}

// Unlike a button, the card is drawn straight in the parent's coordinates: the shape itself stays
// at the origin. The edge lies 6 lower, so the card takes up h + 6 in height.
std::shared_ptr<display::Shape> card(double x, double y, double w, double h) {
    display::ShapeSpec spec;
    spec.primitives.push_back(rect(x, y + 6, w, h, 0xFFCFC3A6, 24));  // the edge below
    auto face = rect(x, y, w, h, 0xFFF6EEDB, 24);
    face.stroke = 0xFFFFF7E6;
    face.strokeWidth = 3;
    spec.primitives.push_back(face);
    auto shape = std::make_shared<display::Shape>();
    shape->setSpec(std::move(spec));
    return shape;
}

std::shared_ptr<display::TextField> text(const std::string& value, const std::string& lang, double x, double y,
                                         double w, double h, double size, std::uint32_t rgb, bool bold,
                                         display::TextAlign align) {
    display::TextStyle style;
    style.size = size;
    style.color = rgb;
    style.bold = bold;
    style.align = align;
    style.width = w;
    style.height = h;
    // `w` and `h` go into the style as the text's box, while the position is set on the field, so
    // alignment works within that box and not across the parent.
    auto field = std::make_shared<display::TextField>(display::TextSpec{value, lang, style});
    field->setPosition(x, y);
    return field;
}

std::shared_ptr<display::Clip> button(const std::string& name, double x, double y, double w, double h,
                                      std::uint32_t face, std::uint32_t edge, std::function<void()> tapped) {
    // Only the face is drawn here. The caller adds the label as a child, in the button's own
    // coordinates.
    auto clip = control(name, x, y, std::move(tapped));
    display::ShapeSpec spec;
    spec.primitives.push_back(rect(0, 6, w, h, edge, 18));
    auto top = rect(0, 0, w, h, face, 18);
    top.stroke = 0xFFFFF7E6;
    top.strokeWidth = 3;
    spec.primitives.push_back(top);
    // Added last so that it lies over the face. On a 300 by 72 button it runs from x 10 to 290 and
    // from y 5 to about 29.5.
    spec.primitives.push_back(rect(10, 5, w - 20, h * 0.34, 0x16FFFFFF, 12));  // the lighter band on top
    auto shape = std::make_shared<display::Shape>();
    shape->setSpec(std::move(spec));
    clip->addChild(shape);
    return clip;
}

std::shared_ptr<display::Clip> closeButton(const std::string& name, double cx, double cy,
                                           std::function<void()> tapped) {
    constexpr double r = 34;
    // Shifted by the radius so that the local point (r, r), where the two bars cross, falls on
    // (cx, cy).
    auto clip = control(name, cx - r, cy - r, std::move(tapped));
    display::ShapeSpec spec;
    const auto edge = display::filledPrimitive(display::ShapePrimitive::Kind::Ellipse, 0, 5, 2 * r, 2 * r, kCoralEdge);
    auto face = display::filledPrimitive(display::ShapePrimitive::Kind::Ellipse, 0, 0, 2 * r, 2 * r, kCoral);
    face.stroke = 0xFFFFF7E6;
    face.strokeWidth = 3;
    // The order is the painting order: the edge, the face over it, then the two strokes of the
    // cross on top.
    spec.primitives = {edge, face, bar(r, r, 30, 7, 45, 0xFFFFF7E6), bar(r, r, 30, 7, -45, 0xFFFFF7E6)};
    auto shape = std::make_shared<display::Shape>();
    shape->setSpec(std::move(spec));
    clip->addChild(shape);
    return clip;
}

}  // namespace qv::gameservices::kit
