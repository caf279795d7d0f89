// Property tweens of display objects: x, y, scale, rotation and alpha move from their values
// when the tween starts to given end values over a duration, eased, advanced on the stage's
// frame ticks by the scheduler's clock (so a frame rate of 0 freezes them).
//
// One property of one object has one tween at a time: a new tween of it takes the property
// from the older tween, which keeps its others (and, left with none, ends without its
// completion). At the end every property equals its end value exactly, then the completion
// runs once; it may start new tweens. A target that left the stage or died ends its tweens
// silently. A Tweener must not outlive its stage.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/time/scheduler.h"

namespace qv::tween {

using display::Ease;
using TweenId = std::uint64_t;

// End values; absent ones are not tweened.
struct TweenProps {
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, alpha{};
};

class Tweener {
public:
    // A tick may advance a tween by at most this much, so a game back from the background
    // (or after a long stall) goes on where its tweens stopped instead of jumping to the end.
    static constexpr time::Millis kMaxStep = 250;

    explicit Tweener(display::Stage& stage);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Starts a tween; returns 0 (and does nothing) for a null target or no end values.
    // A duration of 0 or less sets the end values on the next tick.
    TweenId to(std::shared_ptr<display::DisplayObject> target, TweenProps props, time::Millis duration,
               Ease ease = Ease::QuadOut, std::function<void()> onComplete = {});
    // Ends tweens without running their completions.
    bool cancel(TweenId id);
    void cancelAll(const display::DisplayObject* target);
    bool isTweening(const display::DisplayObject* target) const;
    bool isActive(TweenId id) const { return tweens_.count(id) != 0; }
    std::size_t activeCount() const { return tweens_.size(); }

private:
    enum Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, kPropCount };
    struct Channel {
        bool on = false;
        double from = 0;
        double to = 0;
    };
    struct Tween {
        std::weak_ptr<display::DisplayObject> target;
        const display::DisplayObject* key = nullptr;
        Channel channels[kPropCount];
        Ease ease = Ease::QuadOut;
        time::Millis duration = 0;
        time::Millis elapsed = 0;
        time::Millis lastSeen = 0;  // scheduler time of the last step or of the start
        std::function<void()> onComplete;
    };

    void onFrame();
    // Applies the tween at progress `eased`; exactly the end values when done.
    static void apply(display::DisplayObject& o, const Tween& t, double eased, bool done);

    display::Stage& stage_;
    std::string listenerKey_;
    TweenId nextId_ = 1;
    std::map<TweenId, Tween> tweens_;  // ordered by start: earlier tweens step first
    // False once destroyed: a completion may destroy its own tweener (a screen closing).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<TweenId> dueIds_;  // kept between frames by onFrame()
};

}  // namespace qv::tween
