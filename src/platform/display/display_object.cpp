// Properties, transforms, tree position and keyed listeners of every display object, and
// bubbling of touch events up the parent chain.
#include "platform/display/display_object.h"

#include <algorithm>

#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace qv::display {

namespace {
// Assigns and reports whether the value really changed, so equal writes (tweens at rest,
// static keyframes) leave an idle stage unmarked.
template <class T>
bool assign(T& slot, const T& value) {
    if (slot == value) return false;
    slot = value;
    return true;
}
}  // namespace

void DisplayObject::setX(double v) {
    if (assign(state_.x, v)) changed();
}
void DisplayObject::setY(double v) {
    if (assign(state_.y, v)) changed();
}
void DisplayObject::setPosition(double x, double y) {
    const bool a = assign(state_.x, x);
    const bool b = assign(state_.y, y);
    if (a || b) changed();
}
void DisplayObject::setScaleX(double v) {
    if (assign(state_.scaleX, v)) changed();
}
void DisplayObject::setScaleY(double v) {
    if (assign(state_.scaleY, v)) changed();
}
void DisplayObject::setScale(double v) {
    const bool a = assign(state_.scaleX, v);
    const bool b = assign(state_.scaleY, v);
    if (a || b) changed();
}
void DisplayObject::setRotation(double v) {
    if (assign(state_.rotation, v)) changed();
}
void DisplayObject::setAlpha(double v) {
    if (assign(state_.alpha, std::clamp(v, 0.0, 1.0))) changed();
}
void DisplayObject::setVisible(bool v) {
    if (assign(visible_, v)) changed();
}
void DisplayObject::setTransformState(const KeyState& s) {
    KeyState next = s;
    next.alpha = std::clamp(next.alpha, 0.0, 1.0);
    if (assign(state_, next)) changed();
}
void DisplayObject::setGlow(std::optional<GlowFilter> glow) {
    if (assign(glow_, glow)) changed();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top->ownerStage_;
}

bool DisplayObject::visibleOnStage() const {
    const DisplayObject* o = this;
    for (; o->parent_; o = o->parent_) {
        if (!o->visible_) return false;
    }
    return o->visible_ && o->ownerStage_ != nullptr;
}

Affine DisplayObject::localTransform() const {
    return Affine::fromParts(state_.x, state_.y, state_.scaleX, state_.scaleY, state_.rotation);
}

Affine DisplayObject::stageTransform() const {
    Affine m = localTransform();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

void DisplayObject::addEventListener(EventType type, const std::string& key, EventHandler handler) {
    for (Listener& l : listeners_) {
        if (l.type == type && l.key == key) {
            l.handler = std::move(handler);  // replaced in place: its turn among the others stays
            return;
        }
    }
    listeners_.push_back({type, key, std::move(handler)});
}

void DisplayObject::removeEventListener(EventType type, const std::string& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

void DisplayObject::removeAllEventListeners() { listeners_.clear(); }

bool DisplayObject::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

void DisplayObject::notify(const Event& event) {
    // Handlers may add, replace or remove listeners, or drop this object: run a copy of the
    // handlers registered when the event arrived, and keep the object alive meanwhile.
    std::vector<EventHandler> due;
    for (const Listener& l : listeners_) {
        if (l.type == event.type && l.handler) due.push_back(l.handler);
    }
    if (due.empty()) return;
    const std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
    for (const EventHandler& h : due) h(event);
}

void DisplayObject::changed() {
    if (Stage* s = stage()) s->markChanged();
}

void dispatchBubbling(DisplayObject& target, EventType type, Point at) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    std::vector<DisplayObject*> raw;  // objects not held by a shared_ptr still get the event
    for (DisplayObject* o = &target; o; o = o->parent()) {
        chain.push_back(o->weak_from_this().lock());
        raw.push_back(o);
    }
    Event event;
    event.type = type;
    event.target = &target;
    event.stage = at;
    for (DisplayObject* o : raw) {
        event.currentTarget = o;
        o->notify(event);
        if (event.propagationStopped()) break;
    }
}

}  // namespace qv::display
