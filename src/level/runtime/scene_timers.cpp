// A scene's own timers; see scene_timers.h.
#include "level/runtime/scene_timers.h"

#include <algorithm>

namespace qv::level::runtime {

// Tracks the ids of the timers and tweens one scene starts, so cancelAll can stop them together.
// attach comes first: until it has set a stage, after, every and tween return 0. It cancels before
// switching, while scheduler_ still points at the scheduler that issued the ids. Each new timer or
// tween first drops finished ids from its list, so the lists don't grow with the scene's age.
void SceneTimers::attach(display::Stage* stage) {
    if (stage == stage_) return;
    cancelAll();
    stage_ = stage;
    scheduler_ = stage ? &stage->scheduler() : nullptr;
}

tween::TweenId SceneTimers::tween(std::shared_ptr<display::DisplayObject> target, tween::TweenProps props,
                                  time::Millis duration, tween::Ease ease, std::function<void()> onComplete) {
    if (!stage_) return 0;
    // Bound to the current stage; cancelAll drops it, so a tween after a stage change gets a new
    // one.
    if (!tweener_) tweener_ = std::make_unique<tween::Tweener>(*stage_);
    std::erase_if(tweens_, [this](tween::TweenId id) { return !tweener_->isActive(id); });
    const auto id = tweener_->to(std::move(target), props, duration, ease, std::move(onComplete));
    if (id) tweens_.push_back(id);
    return id;
}

std::size_t SceneTimers::activeTweens() const {
    if (!tweener_) return 0;
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [this](tween::TweenId id) { return tweener_->isActive(id); }));
}

time::TimerId SceneTimers::after(time::Millis delay, time::Scheduler::Task task) {
    if (!scheduler_) return 0;
    forgetFinished();
    const auto id = scheduler_->callAfter(delay, std::move(task));
    ids_.push_back(id);
    return id;
}

time::TimerId SceneTimers::every(time::Millis interval, time::Scheduler::Task task) {
    if (!scheduler_) return 0;
    forgetFinished();
    const auto id = scheduler_->callEvery(interval, std::move(task));
    ids_.push_back(id);
    return id;
}

void SceneTimers::cancel(time::TimerId& id) {
    if (scheduler_ && id) scheduler_->cancel(id);
    // The list is searched by value, so the id must leave it before being zeroed.
    std::erase(ids_, id);
    id = 0;
}

void SceneTimers::cancelTween(tween::TweenId& id) {
    if (tweener_ && id) tweener_->cancel(id);
    std::erase(tweens_, id);
    id = 0;
}

void SceneTimers::cancelAll() {
    if (scheduler_) {
        for (const auto id : ids_) scheduler_->cancel(id);
    }
    ids_.clear();
    // The tweener goes too: it leaves the stage's frame listeners with the scene's tweens.
    tweener_.reset();
    tweens_.clear();
}

// Asks the scheduler because ids_ keeps fired timers until the next after or every: three started
// and two fired gives 1.
std::size_t SceneTimers::pendingCount() const {
    if (!scheduler_) return 0;
    return static_cast<std::size_t>(
        std::count_if(ids_.begin(), ids_.end(), [this](time::TimerId id) { return scheduler_->pending(id); }));
}

// Callers check scheduler_ first; it is used unchecked here.
void SceneTimers::forgetFinished() {
    std::erase_if(ids_, [this](time::TimerId id) { return !scheduler_->pending(id); });
}

}  // namespace qv::level::runtime
