// The container side of a clip: adding, moving and removing children, lookup by name and by
// dotted path, content bounds and where the clip's errors are reported.
#include "platform/display/clip.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "platform/display/stage.h"

namespace qv::display {

// Keeps both directions of the display tree in step: a clip shares ownership of its children
// through children_, while each child points back through a plain parent_, so adding and detaching
// change the two together. Adding first takes the child from its old parent, and removals end in
// detachAt, which also clears the timeline's weak reference in placed_. The path lookups walk down
// the tree, while the cycle check and the search for an error sink walk up it.
std::shared_ptr<DisplayObject> ClassResolver::instantiate(const std::string& className) {
    std::shared_ptr<DisplayObject> o = create(className);
    if (o && o->kind() == ObjectKind::Clip) static_cast<Clip&>(*o).construct();
    return o;
}


namespace {
// Splits "a.b.c" into its names; empty names (from "a..b") are kept so they never match.
std::vector<std::string_view> splitPath(std::string_view path) {
    // The parts are views into `path`, so its text must outlive them. "a.b" gives two parts, and
    // an empty path gives one empty part, which both lookups turn into null.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

Clip* asClip(DisplayObject* o) { return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr; }
}  // namespace

Clip::Clip() : DisplayObject(ObjectKind::Clip) {}

Clip::~Clip() {
    // Children may be held elsewhere; they must not point at a dead parent.
    for (const auto& c : children_) c->parent_ = nullptr;
}

// Starts the timeline's record afresh, with one empty entry per placement. A null symbol returns
// early and leaves the mouse flags, placements and scripts as they were.
void Clip::bindSymbol(std::shared_ptr<const Symbol> symbol, ClassResolver* resolver) {
    symbol_ = std::move(symbol);
    resolver_ = resolver;
    if (!symbol_) return;
    mouseEnabled_ = symbol_->mouseEnabled;
    mouseChildren_ = symbol_->mouseChildren;
    placed_.assign(symbol_->placements.size(), {});
    scripts_.resize(static_cast<std::size_t>(totalFrames()));
}

const std::string& Clip::className() const {
    // Static because the function returns a reference, which must stay valid when there is no
    // symbol.
    static const std::string kNone;
    return symbol_ ? symbol_->className : kNone;
}

// A child already in this clip moves to the end, since setChildIndex clamps the index to the last
// place.
void Clip::addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }

void Clip::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) return;
    // contains() counts the clip itself, so adding a clip to itself is refused too. A cycle would
    // make the walks along parent_ endless.
    if (const Clip* c = asClip(child.get()); c && c->contains(this)) {
        reportError("cannot add " + c->describe() + " inside itself");
        return;
    }
    // Moving within the same parent skips detachAt, so the timeline keeps its hold on the child.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return;
    }
    if (Clip* old = child->parent_) old->detachAt(old->getChildIndex(child.get()));
    // With three children, index 9 becomes 3 and appends, and a negative index inserts at the
    // front.
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    children_.insert(children_.begin() + index, child);
    changed();
}

void Clip::detachAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    // This copy keeps the child alive past the erase, which may drop the last other reference
    // while parent_ is still to be cleared.
    const std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    for (Placed& p : placed_) {
        if (p.object.lock() == child) p.object.reset();  // code took it: the timeline lets go
    }
    changed();
}

bool Clip::removeChild(DisplayObject* child) {
    const int i = getChildIndex(child);
    if (i < 0) return false;
    detachAt(i);
    return true;
}

std::shared_ptr<DisplayObject> Clip::removeChildAt(int index) {
    std::shared_ptr<DisplayObject> child = getChildAt(index);
    if (child) detachAt(index);
    return child;
}

// Goes through detachAt so each child loses its parent and placement link, last first so that no
// others shift.
void Clip::removeChildren() {
    while (!children_.empty()) detachAt(numChildren() - 1);
}

bool Clip::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return false;
    // The index is the place after the move, so the last valid one is the count less one. Moving A
    // to 2 in [A, B, C] leaves [B, C] after the erase, then gives [B, C, A].
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return true;
    std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
    changed();
    return true;
}

int Clip::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<DisplayObject> Clip::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> Clip::getChildByName(std::string_view name) const {
    // Unnamed children are not found by an empty name. Among duplicates, the first in child order
    // wins.
    if (name.empty()) return nullptr;
    for (const auto& c : children_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

bool Clip::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

// Each name must be a direct child of the one before. A child that is not a clip can only match
// the last name, because `at` is then null for the next.
std::shared_ptr<DisplayObject> Clip::childByPath(std::string_view dottedPath) const {
    const Clip* at = this;
    std::shared_ptr<DisplayObject> found;
    for (std::string_view name : splitPath(dottedPath)) {
        if (!at) return nullptr;
        found = at->getChildByName(name);
        if (!found) return nullptr;
        at = asClip(found.get());
    }
    return found;
}

// Each name may lie at any depth below the previous match, and the shallowest wins. "a.b" finds b
// inside a.c, but the search does not go back: if the first a found holds no b, the result is null
// even when another a does.
std::shared_ptr<DisplayObject> Clip::findByPath(std::string_view dottedPath) const {
    const Clip* at = this;
    std::shared_ptr<DisplayObject> found;
    for (std::string_view name : splitPath(dottedPath)) {
        // Names are compared directly here, so without this check an empty one would match an
        // unnamed child.
        if (!at || name.empty()) return nullptr;
        found = nullptr;
        std::deque<const Clip*> queue{at};
        while (!queue.empty() && !found) {
            const Clip* c = queue.front();
            queue.pop_front();
            for (const auto& child : c->children_) {
                if (child->name() == name) {
                    found = child;
                    break;
                }
                if (const Clip* cc = asClip(child.get())) queue.push_back(cc);
            }
        }
        if (!found) return nullptr;
        at = asClip(found.get());
    }
    return found;
}

Rect Clip::contentBounds() const {
    Rect r;
    for (const auto& c : children_) {
        // Each child's bounds are mapped into this clip's coordinates before they are joined.
        // Hidden children add nothing.
        if (c->visible()) r = r.united(c->localTransform().mapRect(c->contentBounds()));
    }
    return clipRect_ ? r.intersected(*clipRect_) : r;
}

void Clip::setClipRect(std::optional<Rect> window) {
    clipRect_ = window;
    changed();
}

DebugSink* Clip::debugSink() const {
    // The nearest sink wins, starting with this clip's own, and the stage's is asked last.
    for (const Clip* c = this; c; c = c->parent_) {
        if (c->debugSink_) return c->debugSink_;
    }
    const Stage* s = stage();
    return s ? s->debugSink() : nullptr;
}

std::string Clip::describe() const {
    std::string d = className().empty() ? std::string("clip") : className();
    if (!name_.empty()) d += " '" + name_ + "'";
    return d;
}

void Clip::reportError(const std::string& message) const {
    if (DebugSink* sink = debugSink()) {
        sink->report(message);
    } else {
        std::fprintf(stderr, "[display] %s\n", message.c_str());
    }
}

}  // namespace qv::display
