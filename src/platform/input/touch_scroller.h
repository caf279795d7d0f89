// Scrolls a content clip inside its parent (the viewport) along one axis with the finger.
// A press on the content starts a touch; until the finger has travelled more than the hold
// area along the axis nothing moves and taps reach the content as usual. Past it the touch
// is a drag: with stickToTouch the content follows the finger 1:1 (from where the drag
// began, so it does not jump), without it the content waits; on release it flings from the
// finger's velocity with an exponential ease-out, always inside the bounds. A press that
// catches a moving fling stops it and counts as moving the content, so the tile under the
// finger does not open by accident. Animations run on the stage's frame listeners with
// the scheduler's time: a frame rate of 0 holds them still.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/clip.h"
#include "platform/input/pointer_router.h"
#include "platform/input/scroll_motion.h"

namespace qv::input {

class TouchScroller {
public:
    enum class Axis { Horizontal, Vertical };
    struct Options {
        Axis axis = Axis::Vertical;
        double holdArea = 10;  // logical units of finger travel before the content moves
        bool stickToTouch = true;
        time::Millis flingDuration = 600;
        double minPosition = 0;  // content x (or y) at the end of the content
        double maxPosition = 0;  // content x (or y) at its start
    };

    TouchScroller(PointerRouter& router, std::shared_ptr<display::Clip> content, Options options);
    ~TouchScroller();
    TouchScroller(const TouchScroller&) = delete;
    TouchScroller& operator=(const TouchScroller&) = delete;

    const std::shared_ptr<display::Clip>& content() const { return content_; }

    // The two are ordered on the way in; the content is moved inside them at once.
    void setBounds(double minPosition, double maxPosition);
    double minPosition() const { return options_.minPosition; }
    double maxPosition() const { return options_.maxPosition; }
    void setStickToTouch(bool on) { options_.stickToTouch = on; }
    void setHoldArea(double units) { options_.holdArea = units; }
    void setFlingDuration(time::Millis ms) { options_.flingDuration = ms; }

    // The content's x (or y) in its parent.
    double position() const;
    // 0..100 of the scroll range; see scroll_motion.h.
    double percent() const;
    // With `animate`, eases there over the fling duration.
    void setPercent(double percent, bool animate = false);

    // Whether the current or last touch moved the content (a drag past the hold area or a
    // caught fling). Tiles ignore a tap when it did.
    bool touchMovedContent() const { return movedContent_; }
    bool animating() const { return animation_.has_value(); }
    // Stops a fling or an animated move where it is.
    void stopAnimation();

private:
    class Follower;
    friend class Follower;

    void onPress(display::Point stagePoint);
    void onMove(display::Point stagePoint);
    void onRelease(display::Point stagePoint);
    double axisCoordinate(display::Point stagePoint) const;  // in the content's parent
    void setPosition(double p);
    void animateTo(double target);
    void onFrame();

    PointerRouter& router_;
    std::shared_ptr<display::Clip> content_;
    Options options_;
    std::string frameKey_;
    std::shared_ptr<Follower> follower_;

    bool touching_ = false;
    bool dragging_ = false;
    bool movedContent_ = false;
    double pressCoordinate_ = 0;
    double lastCoordinate_ = 0;
    double heldOffset_ = 0;  // finger travel of a drag without stickToTouch
    VelocityTracker velocity_;
    std::optional<ScrollAnimation> animation_;
};

}  // namespace qv::input
