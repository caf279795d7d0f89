// The timers and delayed calls of one scene clip. Every one goes through here, so the scene's
// teardown (and its end) cancels them all and nothing fires into a removed level.
#pragma once

#include <vector>

#include "platform/time/scheduler.h"

namespace qv::level::runtime {

class SceneTimers {
public:
    SceneTimers() = default;
    SceneTimers(const SceneTimers&) = delete;
    SceneTimers& operator=(const SceneTimers&) = delete;
    ~SceneTimers() { cancelAll(); }

    // The scheduler the scene runs on; without one nothing is ever scheduled.
    void attach(time::Scheduler* scheduler) { scheduler_ = scheduler; }
    time::Scheduler* scheduler() const { return scheduler_; }

    time::TimerId after(time::Millis delay, time::Scheduler::Task task);
    time::TimerId every(time::Millis interval, time::Scheduler::Task task);
    // Cancels one and sets it to 0.
    void cancel(time::TimerId& id);
    void cancelAll();
    // Timers of this scene still to fire.
    std::size_t pendingCount() const;

private:
    void forgetFinished();
    time::Scheduler* scheduler_ = nullptr;
    std::vector<time::TimerId> ids_;
};

}  // namespace qv::level::runtime
