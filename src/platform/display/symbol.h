// What a package defines for one class: the timeline of a clip (frames, labels, placements
// of children over frame spans with keyframes) and the content of text, bitmap and shape
// children. Symbols are immutable once loaded and shared by every instance.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/display/image_asset.h"

namespace qv::display {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, ExpoOut };

struct GlowFilter {
    std::uint32_t color = 0xFFFF66;  // 0xRRGGBB
    double blurX = 8;
    double blurY = 8;
    double strength = 2;  // 0..10, how opaque the glow is near the edge
    bool operator==(const GlowFilter&) const = default;
};

// Transform and alpha of a child at one keyframe.
struct KeyState {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool operator==(const KeyState&) const = default;
};

struct Keyframe {
    int frame = 1;                 // absolute frame number of the parent timeline
    KeyState state;
    Ease ease = Ease::Linear;      // interpolation towards the next keyframe
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 24;                 // logical units
    std::uint32_t color = 0x202020;   // 0xRRGGBB
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool wrap = true;                 // wrap at the box width
    double width = 200;               // the text box
    double height = 40;
    bool operator==(const TextStyle&) const = default;
};

struct TextSpec {
    std::string text;
    std::string lang = "en";  // BCP 47 language tag ("en", "ar", "zh-CN", ...): font and direction
    TextStyle style;
};

struct BitmapSpec {
    std::shared_ptr<const ImageAsset> image;
    double width = 0;   // shown size at scale 1; 0 means the image's natural size
    double height = 0;
};

// Flat vector shapes; renderers draw them through the same rasteriser as SVG art.
struct ShapePrimitive {
    enum class Kind { Rect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;  // Rect and Ellipse bounds
    double radius = 0;                            // rounded corners of a Rect
    std::vector<std::pair<double, double>> points;  // Polygon
    std::optional<std::uint32_t> fill;            // 0xAARRGGBB
    std::optional<std::uint32_t> stroke;          // 0xAARRGGBB
    double strokeWidth = 0;
};

struct ShapeSpec {
    std::vector<ShapePrimitive> primitives;
};

// A child made from another class of the class space, by name.
struct ClassRef {
    std::string className;
};

using ChildSpec = std::variant<ClassRef, TextSpec, BitmapSpec, ShapeSpec>;

// One child on a timeline: present on frames [firstFrame, lastFrame], keyed by its
// keyframes (at least one, the first at firstFrame). Its index in Symbol::placements is its
// identity and its depth: later placements are drawn above earlier ones.
struct Placement {
    std::string name;  // instance name; may be empty
    int firstFrame = 1;
    int lastFrame = 1;
    ChildSpec content;
    std::vector<Keyframe> keys;
    std::optional<GlowFilter> glow;
    bool visible = true;
    std::optional<bool> mouseEnabled;   // clips only: overrides the child's default
    std::optional<bool> mouseChildren;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct Symbol {
    std::string className;
    std::string behaviour;  // behaviour name registered in the app, or empty
    int totalFrames = 1;
    std::vector<FrameLabel> labels;
    std::vector<Placement> placements;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool autoPlay = true;  // a clip with more than one frame plays from frame 1 unless false
};

}  // namespace qv::display
