// Hashing a display subtree's appearance.
#include "platform/render/content_signature.h"

#include <bit>

#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace qv::render {

namespace {

// Folds values one by one into a running 64-bit state, so order counts: two swapped children give
// another hash. Unsigned overflow simply wraps.
struct Hasher {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void add(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h *= 0x100000001b3ULL;
    }
    // Hashes the bit pattern, not the numeric value: 0.0 and -0.0 differ.
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
};

void addContent(Hasher& h, const display::DisplayObject& o);

void addPlaced(Hasher& h, const display::DisplayObject& o) {
    h.add(static_cast<std::uint64_t>(o.visible()));
    // A hidden child adds just its false flag, so changes inside it leave the signature alone
    // until it is shown.
    if (!o.visible()) return;
    const display::KeyState& s = o.transformState();
    h.add(s.x), h.add(s.y), h.add(s.scaleX), h.add(s.scaleY), h.add(s.rotation), h.add(s.alpha);
    if (const auto& g = o.glow()) {
        h.add(static_cast<std::uint64_t>(g->color)), h.add(g->blurX), h.add(g->blurY), h.add(g->strength);
    }
    addContent(h, o);
}

void addContent(Hasher& h, const display::DisplayObject& o) {
    // The address is part of the hash, so two distinct objects that look alike still differ.
    h.add(&o);
    h.add(static_cast<std::uint64_t>(o.kind()));
    switch (o.kind()) {
    case display::ObjectKind::Clip: {
        const auto& children = static_cast<const display::Clip&>(o).children();
        // The count marks where this clip's list ends, so moving a child between nested clips
        // shows.
        h.add(static_cast<std::uint64_t>(children.size()));
        for (const auto& c : children) addPlaced(h, *c);
        break;
    }
    case display::ObjectKind::Text:
        h.add(static_cast<const display::TextField&>(o).revision());
        break;
    case display::ObjectKind::Shape:
        h.add(static_cast<const display::Shape&>(o).revision());
        break;
    case display::ObjectKind::Bitmap: {
        const auto& b = static_cast<const display::Bitmap&>(o);
        // The image counts by address; its pixels are not read.
        h.add(b.image().get()), h.add(b.width()), h.add(b.height());
        break;
    }
    }
}

}  // namespace

std::uint64_t contentSignature(const display::DisplayObject& object) {
    Hasher h;
    // Enters below addPlaced, which leaves out the root's own visibility and glow too.
    addContent(h, object);
    return h.h;
}

}  // namespace qv::render
