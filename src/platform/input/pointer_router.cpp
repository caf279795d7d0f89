// One finger's events on the display tree, dragging and touch followers.
#include "platform/input/pointer_router.h"

#include <algorithm>
#include <cmath>

namespace qv::input {

using display::DisplayObject;
using display::EventType;
using display::Point;

namespace {

std::weak_ptr<DisplayObject> weakOf(DisplayObject* o) {
    return o ? o->weak_from_this() : std::weak_ptr<DisplayObject>{};
}

// Alive and still on the stage: removed objects get nothing more.
std::shared_ptr<DisplayObject> present(const std::weak_ptr<DisplayObject>& w) {
    auto o = w.lock();
    return o && o->onStage() ? o : nullptr;
}

// An expired reference is the same as no object.
bool same(const std::weak_ptr<DisplayObject>& w, const DisplayObject* o) { return w.lock().get() == o; }

double clampTo(double v, double from, double length) {
    const double lo = std::min(from, from + length), hi = std::max(from, from + length);
    return std::clamp(v, lo, hi);
}

}  // namespace

void PointerRouter::send(const Weak& object, EventType type, Point p) {
    if (auto o = present(object)) display::dispatchBubbling(*o, type, p);
}

template <class F>
void PointerRouter::eachFollower(F&& f) {
    // A follower may start following others or drop itself while it is told.
    const auto followers = followers_;
    for (const auto& w : followers) {
        if (auto follower = w.lock()) f(*follower);
    }
}

void PointerRouter::moveOver(const Weak& hit, Point p) {
    if (!same(over_, hit.lock().get())) {
        const Weak left = over_;
        over_ = hit;
        send(left, EventType::Out, p);
    }
}

void PointerRouter::press(Point p) {
    if (down_) return;  // a second finger
    down_ = true;
    finger_ = p;
    dragOrigin_ = p;
    touchDragged_ = false;
    followers_.clear();
    // Held weakly before any handler runs: the out handler may destroy what was hit.
    const Weak hit = weakOf(stage_.hitTest(p));
    moveOver(hit, p);
    pressTarget_ = hit;
    send(pressTarget_, EventType::Press, p);
}

void PointerRouter::move(Point p) {
    finger_ = p;
    if (down_) eachFollower([&](TouchFollower& f) { f.touchMoved(p); });
    updateDrag(p);
    const Weak hit = weakOf(stage_.hitTest(p));
    moveOver(hit, p);
    send(hit, EventType::Move, p);
}

void PointerRouter::release(Point p) {
    if (!down_) return;
    finger_ = p;
    // Followers first: a scroller's last move may carry the dragged object's parent.
    eachFollower([&](TouchFollower& f) { f.touchReleased(p); });
    followers_.clear();
    updateDrag(p);  // the object lands where the finger lifts (still down: the slop counts)
    down_ = false;
    const Weak target = weakOf(stage_.hitTest(p));
    moveOver(target, p);
    const Weak pressed = pressTarget_;
    send(target, EventType::Release, p);
    // The release handler may have removed the object: present() checks again.
    const auto hit = target.lock();
    if (!touchDragged_ && hit && same(pressed, hit.get())) send(target, EventType::Tap, p);
    pressTarget_.reset();
}

void PointerRouter::cancel() {
    if (!down_) return;
    down_ = false;
    eachFollower([&](TouchFollower& f) { f.touchReleased(finger_); });
    followers_.clear();
    pressTarget_.reset();
    const Weak left = over_;
    over_.reset();
    send(left, EventType::Out, finger_);
}

void PointerRouter::startDrag(std::shared_ptr<DisplayObject> object, bool lockCentre,
                              std::optional<display::Rect> boundsInParent) {
    if (!object || !object->parent()) return;
    const Point finger = object->parent()->globalToLocal(finger_);
    Point offset{object->x() - finger.x, object->y() - finger.y};
    if (lockCentre) {
        const display::Rect box = object->localTransform().mapRect(object->contentBounds());
        // Without content the origin is the only centre there is.
        const Point centre = box.empty() ? Point{object->x(), object->y()} : box.centre();
        offset = {object->x() - centre.x, object->y() - centre.y};
    }
    drag_ = Drag{object, offset, boundsInParent};
    dragOrigin_ = finger_;
    updateDrag(finger_);  // snaps to the centre and into the bounds at once
}

void PointerRouter::stopDrag() { drag_ = Drag{}; }

void PointerRouter::updateDrag(Point p) {
    auto object = drag_.object.lock();
    if (!object) return;
    if (!object->onStage() || !object->parent()) {
        stopDrag();
        return;
    }
    const Point local = object->parent()->globalToLocal(p);
    double x = local.x + drag_.offset.x, y = local.y + drag_.offset.y;
    if (drag_.bounds) {
        // A bound of width or height 0 is a rail: drag along one axis only.
        x = clampTo(x, drag_.bounds->x, drag_.bounds->width);
        y = clampTo(y, drag_.bounds->y, drag_.bounds->height);
    }
    object->setPosition(x, y);
    if (down_ && std::hypot(p.x - dragOrigin_.x, p.y - dragOrigin_.y) > kDragSlop) touchDragged_ = true;
}

void PointerRouter::follow(std::weak_ptr<TouchFollower> follower) {
    if (down_) followers_.push_back(std::move(follower));
}

}  // namespace qv::input
