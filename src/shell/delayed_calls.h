// One-shot delayed calls of the shell on the scheduler, all cancelled when their owner goes:
// a step's delay or a package's completion must never run into a shell that no longer exists.
#pragma once

#include <functional>
#include <set>

#include "platform/time/scheduler.h"

namespace qv::shell {

class DelayedCalls {
public:
    explicit DelayedCalls(time::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~DelayedCalls() { cancelAll(); }
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Runs `task` once, `delayMs` from now (0: as the next event, after the current one).
    time::TimerId after(time::Millis delayMs, std::function<void()> task);
    bool cancel(time::TimerId id);
    void cancelAll();
    std::size_t pending() const { return pending_.size(); }
    time::Scheduler& scheduler() { return scheduler_; }

private:
    time::Scheduler& scheduler_;
    std::set<time::TimerId> pending_;
};

}  // namespace qv::shell
