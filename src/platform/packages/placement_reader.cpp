// Placements, content, keyframes and text styles of package.json; see placement_reader.h.
#include "platform/packages/placement_reader.h"

#include <algorithm>
#include <cctype>

#include "platform/packages/entry_name.h"
#include "platform/packages/json_reader.h"
#include "platform/packages/manifest.h"

namespace qv::packages::placement_reader {
namespace {

using namespace json_reader;

// Generous bounds: anything beyond them is a typo or an attack, never art.
constexpr double kMaxCoordinate = 1e6;
// These bounds are passed as ranges to the number reads below. Scales and positions use theirs
// with both signs, so a scaleX of -1 is accepted, while box sizes, text size, blur, strength and
// stroke width start at 0 or 1.
constexpr double kMaxScale = 1e4;
constexpr double kMaxBox = 1e5;
constexpr double kMaxTextSize = 1000;
constexpr double kMaxBlur = 255;
constexpr double kMaxStrength = 10;
constexpr double kMaxStrokeWidth = 1000;

// Extends an error path by a zero-based array position, so the third keyframe under "keys" is
// reported as keys[2].
std::string indexPath(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Names are compared exactly, case included. The function ends in fail, which throws, so no value
// is returned for an unknown name.
display::Ease readEase(const json& value, const std::string& path) {
    const std::string& name = asString(value, path);
    if (name == "linear") return display::Ease::Linear;
    if (name == "quadIn") return display::Ease::QuadIn;
    if (name == "quadOut") return display::Ease::QuadOut;
    if (name == "quadInOut") return display::Ease::QuadInOut;
    if (name == "expoOut") return display::Ease::ExpoOut;
    fail(path, "unknown ease \"" + name + "\" (linear, quadIn, quadOut, quadInOut, expoOut)");
}

// A keyframe leaves out what does not change: omitted values carry over from the keyframe
// before it (the first starts from the identity transform).
display::Keyframe readKeyframe(const json& value, const std::string& path, const display::Keyframe* previous,
                               int defaultFrame, int totalFrames) {
    ObjectReader r(value, path);
    display::Keyframe k;
    // Only the state is inherited. The ease is not: a keyframe without "ease" gets the default of
    // display::Keyframe, whatever the one before it used. With {x: 10} followed by {frame: 5, y:
    // 20}, the second keyframe ends up at x 10, y 20.
    if (previous) k.state = previous->state;
    // Only the first keyframe may omit its frame, which then becomes defaultFrame, the start of
    // the placement. Later ones must name theirs, since there is nothing to derive it from. Frames
    // count from 1 on the class's timeline, not from the start of the placement.
    k.frame = static_cast<int>(previous ? r.requireInteger("frame", 1, totalFrames)
                                        : r.integer("frame", 1, totalFrames, defaultFrame));
    k.state.x = r.number("x", -kMaxCoordinate, kMaxCoordinate, k.state.x);
    k.state.y = r.number("y", -kMaxCoordinate, kMaxCoordinate, k.state.y);
    k.state.scaleX = r.number("scaleX", -kMaxScale, kMaxScale, k.state.scaleX);
    k.state.scaleY = r.number("scaleY", -kMaxScale, kMaxScale, k.state.scaleY);
    k.state.rotation = r.number("rotation", -kMaxCoordinate, kMaxCoordinate, k.state.rotation);
    k.state.alpha = r.number("alpha", 0, 1, k.state.alpha);
    if (const json* ease = r.find("ease")) k.ease = readEase(*ease, r.pathOf("ease"));
    r.finish();
    return k;
}

// Each value left out keeps the default of display::GlowFilter, because the current member is
// passed as the fallback.
display::GlowFilter readGlow(const json& value, const std::string& path) {
    ObjectReader r(value, path);
    display::GlowFilter g;
    if (const json* c = r.find("color")) g.color = asColor(*c, r.pathOf("color"), false);
    g.blurX = r.number("blurX", 0, kMaxBlur, g.blurX);
    g.blurY = r.number("blurY", 0, kMaxBlur, g.blurY);
    g.strength = r.number("strength", 0, kMaxStrength, g.strength);
    r.finish();
    return g;
}

// Accepts either a bare entry name or an object with "src" and an optional size. The bare form
// leaves width and height at the defaults of BitmapSpec. No image data is read here: the result
// only points to an asset registered under its name. Both context.limits and context.images are
// dereferenced unchecked, so the caller must set them.
display::BitmapSpec readImage(const json& value, const std::string& path, const Context& context) {
    display::BitmapSpec desc;
    std::string src;
    std::string srcPath = path;
    if (value.is_string()) {
        src = value.get<std::string>();
    } else {
        ObjectReader r(value, path);
        src = r.requireString("src");
        // For the object form, faults in the name are reported at the "src" member instead of at
        // the image as a whole.
        srcPath = r.pathOf("src");
        desc.width = r.number("width", 0, kMaxBox, 0);
        desc.height = r.number("height", 0, kMaxBox, 0);
        r.finish();
    }
    // The name is checked before it is used as a key, so a name that is refused here never gets an
    // asset in context.images.
    if (auto fault = entryNameFault(src, context.limits->maxEntryNameLength)) {
        fail(srcPath, "the entry name \"" + src + "\" " + *fault);
    }
    if (!hasExtension(src, ".png") && !hasExtension(src, ".svg")) fail(srcPath, "\"" + src + "\" is neither a .png nor a .svg image");
    // Indexing the map inserts a null pointer for a new name, and the reference lets the next
    // lines fill that slot in place. A name seen before yields the existing asset, so two
    // placements of the same entry share one ImageAsset.
    auto& image = (*context.images)[src];
    if (!image) {
        image = std::make_shared<display::ImageAsset>();
        image->name = src;
    }
    desc.image = image;
    return desc;
}

// The type decides which geometry members are read: points for a polygon, a box for the other
// three. Fill and stroke are then handled alike for all of them.
display::ShapePrimitive readPrimitive(const json& value, const std::string& path) {
    ObjectReader r(value, path);
    display::ShapePrimitive p;
    const std::string type = r.requireString("type");
    if (type == "polygon") {
        p.kind = display::ShapePrimitive::Kind::Polygon;
        const json& points = asArray(r.require("points"), r.pathOf("points"));
        // Two points would enclose no area, so three is the least that makes a polygon.
        if (points.size() < 3) fail(r.pathOf("points"), "a polygon needs at least 3 points");
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string pointPath = indexPath(r.pathOf("points"), i);
            const json& pt = asArray(points[i], pointPath);
            if (pt.size() != 2) fail(pointPath, "a point is [x, y]");
            p.points.emplace_back(asNumber(pt[0], pointPath + "[0]", -kMaxCoordinate, kMaxCoordinate),
                                  asNumber(pt[1], pointPath + "[1]", -kMaxCoordinate, kMaxCoordinate));
        }
    } else if (type == "rect" || type == "roundRect" || type == "ellipse") {
        // A roundRect has no kind of its own: it is stored as a Rect whose radius is above 0,
        // while a plain rect keeps the radius it was constructed with.
        p.kind = type == "ellipse" ? display::ShapePrimitive::Kind::Ellipse : display::ShapePrimitive::Kind::Rect;
        p.x = r.number("x", -kMaxCoordinate, kMaxCoordinate, 0);
        p.y = r.number("y", -kMaxCoordinate, kMaxCoordinate, 0);
        // Presence is tested separately because the reads below fall back to 0, which would turn a
        // forgotten size into an empty shape. A size written as 0 is accepted.
        if (!r.has("width") || !r.has("height")) fail(path, "a " + type + " needs a width and a height");
        p.width = r.number("width", 0, kMaxCoordinate, 0);
        p.height = r.number("height", 0, kMaxCoordinate, 0);
        if (type == "roundRect") {
            p.radius = r.number("radius", 0, kMaxCoordinate, 0);
            // A missing radius falls back to 0 and so fails here too. Without this check a
            // roundRect could not be told from a rect afterwards.
            if (!(p.radius > 0)) fail(r.pathOf("radius"), "a roundRect needs a radius above 0");
        }
    } else {
        fail(r.pathOf("type"), "unknown shape \"" + type + "\" (rect, roundRect, ellipse, polygon)");
    }
    if (const json* fill = r.find("fill")) p.fill = asColor(*fill, r.pathOf("fill"), true);
    if (const json* stroke = r.find("stroke")) {
        p.stroke = asColor(*stroke, r.pathOf("stroke"), true);
        // The width is read only when there is a stroke, and is 1 if left out.
        p.strokeWidth = r.number("strokeWidth", 0, kMaxStrokeWidth, 1);
    }
    if (!p.fill && !p.stroke) fail(path, "a shape needs a fill, a stroke or both");
    r.finish();
    return p;
}

display::ShapeSpec readShape(const json& value, const std::string& path) {
    const json& list = asArray(value, path);
    if (list.empty()) fail(path, "a shape needs at least one primitive");
    display::ShapeSpec desc;
    for (std::size_t i = 0; i < list.size(); ++i) desc.primitives.push_back(readPrimitive(list[i], indexPath(path, i)));
    return desc;
}

// The language is checked even when it was left out, so the default of TextSpec has to pass
// isLanguageTag as well.
display::TextSpec readText(const json& value, const std::string& path) {
    ObjectReader r(value, path);
    display::TextSpec desc;
    desc.text = r.requireString("value");
    desc.lang = r.string("lang", desc.lang);
    if (!isLanguageTag(desc.lang)) fail(r.pathOf("lang"), "\"" + desc.lang + "\" is not a BCP 47 language tag");
    if (const json* style = r.find("style")) desc.style = readTextStyle(*style, r.pathOf("style"));
    r.finish();
    return desc;
}

// Works on the placement's own reader instead of a new one, since the four content keys sit beside
// "from", "to" and "keys" in the same object. It leaves the call to finish to readPlacement.
display::ChildSpec readContent(ObjectReader& r, const Context& context) {
    static constexpr const char* kKinds[] = {"class", "text", "image", "shape"};
    int found = 0;
    // Counting first means that the order of the branches below cannot hide a second kind: a
    // placement with both "text" and "image" counts 2 and is refused, as is one with none.
    for (const char* kind : kKinds) found += r.has(kind) ? 1 : 0;
    if (found != 1) fail(r.path(), "a placement holds exactly one of \"class\", \"text\", \"image\" or \"shape\"");
    if (const json* c = r.find("class")) {
        const std::string& name = asString(*c, r.pathOf("class"));
        if (!isClassName(name)) fail(r.pathOf("class"), "\"" + name + "\" is not a valid class name");
        return display::ClassRef{name};
    }
    if (const json* t = r.find("text")) return readText(*t, r.pathOf("text"));
    if (const json* i = r.find("image")) return readImage(*i, r.pathOf("image"), context);
    // With exactly one kind found and the other three ruled out, "shape" must be present here.
    return readShape(r.require("shape"), r.pathOf("shape"));
}

}  // namespace

// Fills a default TextStyle, so a style names only what differs from it. Also called by readText
// for the "style" of a placed text.
display::TextStyle readTextStyle(const json& value, const std::string& path) {
    ObjectReader r(value, path);
    display::TextStyle s;
    s.size = r.number("size", 1, kMaxTextSize, s.size);
    if (const json* c = r.find("color")) s.color = asColor(*c, r.pathOf("color"), false);
    if (const json* a = r.find("align")) {
        const std::string& align = asString(*a, r.pathOf("align"));
        if (align == "left") {
            s.align = display::TextAlign::Left;
        } else if (align == "center") {
            s.align = display::TextAlign::Center;
        } else if (align == "right") {
            s.align = display::TextAlign::Right;
        } else {
            fail(r.pathOf("align"), "unknown alignment \"" + align + "\" (left, center, right)");
        }
    }
    s.bold = r.boolean("bold", s.bold);
    s.wrap = r.boolean("wrap", s.wrap);
    s.width = r.number("width", 1, kMaxBox, s.width);
    s.height = r.number("height", 1, kMaxBox, s.height);
    r.finish();
    return s;
}

// The span is read first because the keyframes are checked against it, and the content before the
// mouse flags because they depend on its kind. On return, keys holds at least one keyframe, the
// first lies on firstFrame, and frames strictly increase without passing lastFrame.
display::Placement readPlacement(const json& value, const std::string& path, const Context& context) {
    ObjectReader r(value, path);
    display::Placement p;
    p.name = r.string("name", "");
    if (!isInstanceName(p.name)) fail(r.pathOf("name"), "\"" + p.name + "\" is not a valid instance name");
    p.firstFrame = static_cast<int>(r.integer("from", 1, context.totalFrames, 1));
    // Without "to" the placement lasts to the end of the timeline: in a class of 10 frames,
    // "from": 4 alone gives the span 4..10.
    p.lastFrame = static_cast<int>(r.integer("to", 1, context.totalFrames, context.totalFrames));
    if (p.lastFrame < p.firstFrame) {
        fail(r.pathOf("to"), "the span ends (" + std::to_string(p.lastFrame) + ") before it starts (" +
                                 std::to_string(p.firstFrame) + ")");
    }
    p.content = readContent(r, context);

    if (const json* keys = r.find("keys")) {
        const std::string keysPath = r.pathOf("keys");
        asArray(*keys, keysPath);
        // An empty list is refused instead of being treated like a missing one, which would get
        // the single keyframe made further down.
        if (keys->empty()) fail(keysPath, "a placement needs at least one keyframe (or none listed)");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const std::string keyPath = indexPath(keysPath, i);
            // The pointer into p.keys is needed only during this call. It must not be kept past
            // the push_back below, which may move the elements.
            display::Keyframe k = readKeyframe((*keys)[i], keyPath, p.keys.empty() ? nullptr : &p.keys.back(),
                                               p.firstFrame, context.totalFrames);
            // Together with the default frame, this guarantees a state from the first visible
            // frame on. For a placement starting on frame 4, a first keyframe may say 4 or
            // nothing.
            if (i == 0 && k.frame != p.firstFrame) {
                fail(keyPath, "the first keyframe is on frame " + std::to_string(k.frame) +
                                  ", not on the placement's first frame " + std::to_string(p.firstFrame));
            }
            if (k.frame < p.firstFrame || k.frame > p.lastFrame) {
                fail(keyPath, "frame " + std::to_string(k.frame) + " is outside the placement's frames " +
                                  std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
            }
            // Equal frames are refused as well as falling ones, so no two keyframes compete for
            // one frame.
            if (!p.keys.empty() && k.frame <= p.keys.back().frame) {
                fail(keyPath, "frame " + std::to_string(k.frame) + " does not come after the keyframe before it (" +
                                  std::to_string(p.keys.back().frame) + ")");
            }
            p.keys.push_back(k);
        }
    } else {
        // A placement without "keys" gets one keyframe with the default state on its first frame,
        // so code that reads keys needs no case for an empty list.
        display::Keyframe k;
        k.frame = p.firstFrame;
        p.keys.push_back(k);
    }

    if (const json* glow = r.find("glow")) p.glow = readGlow(*glow, r.pathOf("glow"));
    p.visible = r.boolean("visible", true);
    if (const json* v = r.find("mouseEnabled")) p.mouseEnabled = asBool(*v, r.pathOf("mouseEnabled"));
    if (const json* v = r.find("mouseChildren")) p.mouseChildren = asBool(*v, r.pathOf("mouseChildren"));
    // This has to come after readContent, as it asks which alternative the content holds.
    if ((p.mouseEnabled || p.mouseChildren) && !std::holds_alternative<display::ClassRef>(p.content)) {
        fail(path, "mouseEnabled and mouseChildren apply to placed classes only");
    }
    r.finish();
    return p;
}

}  // namespace qv::packages::placement_reader
