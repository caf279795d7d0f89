// The timers, delayed calls and tweens of one scene clip. Every one goes through here, so the
// scene's teardown (and its end) cancels them all and nothing fires into a removed level.
#pragma once

#include <memory>
#include <vector>

#include "platform/time/scheduler.h"
#include "platform/tween/tweener.h"

namespace qv::level::runtime {

class SceneTimers {
public:
    SceneTimers() = default;
    SceneTimers(const SceneTimers&) = delete;
    SceneTimers& operator=(const SceneTimers&) = delete;
    ~SceneTimers() { cancelAll(); }

    // The stage the scene runs on; before one nothing is ever scheduled. Attaching to the
    // same stage again keeps what is pending.
    void attach(display::Stage* stage);
    time::Scheduler* scheduler() const { return scheduler_; }

    time::TimerId after(time::Millis delay, time::Scheduler::Task task);
    time::TimerId every(time::Millis interval, time::Scheduler::Task task);
    // A tween of the scene (see tween::Tweener::to); 0 without a stage.
    tween::TweenId tween(std::shared_ptr<display::DisplayObject> target, tween::TweenProps props,
                         time::Millis duration, tween::Ease ease = tween::Ease::QuadOut,
                         std::function<void()> onComplete = {});
    // Cancels one and sets it to 0.
    void cancel(time::TimerId& id);
    // Stops one tween where it stands, without its completion, and sets it to 0.
    void cancelTween(tween::TweenId& id);
    void cancelAll();
    // Timers of this scene still to fire, and tweens still running.
    std::size_t pendingCount() const;
    std::size_t activeTweens() const;

private:
    void forgetFinished();
    display::Stage* stage_ = nullptr;
    time::Scheduler* scheduler_ = nullptr;
    std::vector<time::TimerId> ids_;
    std::unique_ptr<tween::Tweener> tweener_;  // made with the first tween
    std::vector<tween::TweenId> tweens_;
};

}  // namespace qv::level::runtime
