// The touch scroller: press on the content, hold area, drag, fling, percentages.
#include "platform/input/touch_scroller.h"

#include <cmath>
#include <cstdint>

namespace qv::input {

using display::EventType;
using display::Point;

namespace {
// Turns a finger's press, moves and release into movement of a clip along one axis. A press on the
// clip starts a touch; the router then reports moves and the release to Follower, which passes
// them to onMove and onRelease. A drag's release hands over to animateTo, whose animation is
// stepped by onFrame until it ends. The position has no copy here: it is read from the clip's x or
// y, and setPosition clamps what it writes to the bounds.
const char* const kPressKey = "touchScroller";
}

// The router holds followers weakly, so a scroller destroyed mid-touch is simply not told.
class TouchScroller::Follower : public TouchFollower {
public:
    explicit Follower(TouchScroller& s) : scroller(s) {}
    void touchMoved(Point p) override { scroller.onMove(p); }
    void touchReleased(Point p) override { scroller.onRelease(p); }
    TouchScroller& scroller;
};

TouchScroller::TouchScroller(PointerRouter& router, std::shared_ptr<display::Clip> content, Options options)
    : router_(router), content_(std::move(content)), options_(options),
      frameKey_("touchScroller@" + std::to_string(reinterpret_cast<std::uintptr_t>(this))),
      follower_(std::make_shared<Follower>(*this)) {
    setBounds(options_.minPosition, options_.maxPosition);
    // A strong pointer in the listener would keep Follower alive with a dangling reference to the
    // scroller, since the clip is shared and may live longer.
    std::weak_ptr<Follower> alive = follower_;
    content_->addEventListener(EventType::Press, kPressKey, [alive](const display::Event& e) {
        if (auto f = alive.lock()) f->scroller.onPress(e.stage);
    });
}

TouchScroller::~TouchScroller() {
    content_->removeEventListener(EventType::Press, kPressKey);
    // The frame listener captures a bare this, so it must go before the object does. This also
    // means the router has to outlive the scroller.
    router_.stage().removeFrameListener(frameKey_);
}

double TouchScroller::position() const {
    return options_.axis == Axis::Horizontal ? content_->x() : content_->y();
}

void TouchScroller::setPosition(double p) {
    p = clampPosition(p, options_.minPosition, options_.maxPosition);
    if (options_.axis == Axis::Horizontal) {
        content_->setX(p);
    } else {
        content_->setY(p);
    }
}

// Measured in the parent because the content itself moves during a drag; in its own coordinates
// the finger would seem to stand still.
double TouchScroller::axisCoordinate(Point stagePoint) const {
    const display::Clip* viewport = content_->parent();
    const Point local = viewport ? viewport->globalToLocal(stagePoint) : stagePoint;
    return options_.axis == Axis::Horizontal ? local.x : local.y;
}

void TouchScroller::setBounds(double minPosition, double maxPosition) {
    options_.minPosition = std::min(minPosition, maxPosition);
    options_.maxPosition = std::max(minPosition, maxPosition);
    if (animation_) {
        animation_->to = clampPosition(animation_->to, options_.minPosition, options_.maxPosition);
    }
    setPosition(position());
}

double TouchScroller::percent() const { return percentOf(position(), options_.minPosition, options_.maxPosition); }

void TouchScroller::setPercent(double percent, bool animate) {
    const double target = positionAtPercent(percent, options_.minPosition, options_.maxPosition);
    if (animate) {
        animateTo(target);
    } else {
        // Without this, the next frame of a running animation would overwrite the new position.
        stopAnimation();
        setPosition(target);
    }
}

void TouchScroller::stopAnimation() {
    animation_.reset();
    router_.stage().removeFrameListener(frameKey_);
}

void TouchScroller::animateTo(double target) {
    target = clampPosition(target, options_.minPosition, options_.maxPosition);
    const double from = position();
    if (from == target || options_.flingDuration <= 0) {
        stopAnimation();
        setPosition(target);
        return;
    }
    animation_ = ScrollAnimation{from, target, router_.stage().scheduler().now(), options_.flingDuration};
    router_.stage().addFrameListener(frameKey_, [this] { onFrame(); });
}

void TouchScroller::onFrame() {
    if (!animation_) return;
    const time::Millis now = router_.stage().scheduler().now();
    setPosition(animation_->positionAt(now));
    if (animation_->finishedAt(now)) stopAnimation();
}

void TouchScroller::onPress(Point stagePoint) {
    if (!router_.fingerDown() || touching_) return;
    touching_ = true;
    dragging_ = false;
    // Catching a fling is a scroll gesture, not a tap on what happens to be under the finger.
    movedContent_ = animating();
    // Has to come after animating() is read above, because it clears the state that call looks at.
    stopAnimation();
    pressCoordinate_ = lastCoordinate_ = axisCoordinate(stagePoint);
    heldOffset_ = 0;
    velocity_.reset(router_.stage().scheduler().now(), pressCoordinate_);
    router_.follow(follower_);
}

void TouchScroller::onMove(Point stagePoint) {
    if (!touching_) return;
    const double c = axisCoordinate(stagePoint);
    velocity_.add(router_.stage().scheduler().now(), c);
    if (!dragging_) {
        // With a hold area of 10 and a press at 100, 110 still counts as a tap and 111 starts the
        // drag; a next move to 115 then scrolls by 4.
        if (std::abs(c - pressCoordinate_) <= options_.holdArea) return;
        dragging_ = true;
        movedContent_ = true;
        lastCoordinate_ = c;  // follow from here on, without a jump
        return;
    }
    const double delta = c - lastCoordinate_;
    lastCoordinate_ = c;
    if (options_.stickToTouch) {
        setPosition(position() + delta);
    } else {
        heldOffset_ += delta;
    }
}

void TouchScroller::onRelease(Point stagePoint) {
    if (!touching_) return;
    // The release point counts as a last move, so it can itself start the drag and lead to a
    // fling.
    onMove(stagePoint);
    touching_ = false;
    if (!dragging_) return;
    dragging_ = false;
    const time::Millis now = router_.stage().scheduler().now();
    const double carry = flingDistance(velocity_.velocity(now), options_.flingDuration);
    // From -100 with -40 held back and a carry of -60 the target is -200; animateTo cuts it to
    // -150 if that is the minimum.
    animateTo(position() + heldOffset_ + carry);
}

}  // namespace qv::input
