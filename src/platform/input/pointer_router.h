// Routes one finger on the stage to the display tree: press, release, tap, move and out
// events, bubbling from the innermost object hit; drags an object with the finger; tells
// followers (touch scrollers) where the finger goes until it lifts.
//
// One finger at a time: a press while a finger is down is ignored. Finger travel alone does
// not cancel a tap: a tap needs the release over the same innermost object as the press,
// so a little jitter still taps. A touch that drags an object (startDrag) farther than
// kDragSlop gives no tap. The router holds every object weakly: an object removed from the
// stage gets no further events.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/stage.h"

namespace qv::input {

// Told the moves and the release of the finger that was down when it called follow().
class TouchFollower {
public:
    virtual ~TouchFollower() = default;
    virtual void touchMoved(display::Point stagePoint) = 0;
    virtual void touchReleased(display::Point stagePoint) = 0;
};

class PointerRouter {
public:
    // Finger travel (logical units) that turns a touch with a dragged object into a drag.
    static constexpr double kDragSlop = 8;

    explicit PointerRouter(display::Stage& stage) : stage_(stage) {}
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    display::Stage& stage() { return stage_; }

    // Stage coordinates.
    void press(display::Point p);
    void move(display::Point p);
    void release(display::Point p);
    // The touch ends without a release or tap (the app lost focus): followers settle, the
    // object under the finger gets an out.
    void cancel();

    bool fingerDown() const { return down_; }
    // The innermost object hit at the press of the current touch, until the touch has ended:
    // its release and tap handlers still see it. Null between touches or once that object is
    // gone. A control that acts on release asks it, so a finger that went down elsewhere and
    // lifts over the control does not work it.
    std::shared_ptr<display::DisplayObject> pressTarget() const { return pressTarget_.lock(); }
    display::Point fingerPosition() const { return finger_; }

    // The object follows the finger in its parent's coordinates, keeping the offset at which
    // it was grabbed or, with lockCentre, with the centre of its bounds under the finger; its
    // position stays inside boundsInParent. A new drag replaces the current one.
    void startDrag(std::shared_ptr<display::DisplayObject> object, bool lockCentre = false,
                   std::optional<display::Rect> boundsInParent = std::nullopt);
    void stopDrag();
    std::shared_ptr<display::DisplayObject> dragTarget() const { return drag_.object.lock(); }

    // While a finger is down: `follower` hears its moves and its release.
    void follow(std::weak_ptr<TouchFollower> follower);

private:
    using Weak = std::weak_ptr<display::DisplayObject>;
    struct Drag {
        Weak object;
        display::Point offset;  // object position minus finger, in parent coordinates
        std::optional<display::Rect> bounds;
    };

    void updateDrag(display::Point p);
    // Out to the object the finger was over when it is no longer `hit`; `hit` becomes it.
    void moveOver(const Weak& hit, display::Point p);
    void send(const Weak& object, display::EventType type, display::Point p);
    template <class F>
    void eachFollower(F&& f);

    display::Stage& stage_;
    bool down_ = false;
    display::Point finger_;
    Weak over_;         // innermost object under the finger
    Weak pressTarget_;  // innermost object hit at press
    bool touchDragged_ = false;
    Drag drag_;
    display::Point dragOrigin_;  // finger when the drag began or the touch began
    std::vector<std::weak_ptr<TouchFollower>> followers_;
};

}  // namespace qv::input
