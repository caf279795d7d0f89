// The one scheduler of the game: frame ticks, one-shot and repeating timers and delayed
// calls all run from here, one handler at a time, in order of due time and, for equal due
// times, in the order they were scheduled. The scheduler's clock is virtual: tests and the
// headless driver advance it exactly; the windowed app advances it to the real time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

namespace qv::time {

using Millis = std::int64_t;
using TimerId = std::uint64_t;

class Scheduler {
public:
    using Task = std::function<void()>;

    Millis now() const { return now_; }

    // Runs `task` once, `delay` ms from now (a negative delay counts as 0).
    TimerId callAfter(Millis delay, Task task);
    // Runs `task` every `interval` ms (at least 1), the first time `interval` ms from now.
    TimerId callEvery(Millis interval, Task task);
    // Runs `task` at the absolute time `due` (not before now).
    TimerId callAt(Millis due, Task task);
    // Cancels a pending timer; a cancelled timer never runs again. Safe inside a handler,
    // also for the timer that is running. Returns whether it was pending.
    bool cancel(TimerId id);
    bool pending(TimerId id) const;
    std::size_t pendingCount() const { return timers_.size(); }

    // Moves the clock forward to `t`, running every task due up to and including `t`,
    // each at its own due time (now() reads the task's due time while it runs).
    void advanceTo(Millis t);
    void advanceBy(Millis d) { advanceTo(now_ + d); }
    // Runs what is due now without moving the clock.
    void runDue() { advanceTo(now_); }
    std::optional<Millis> nextDue() const;

private:
    struct Timer {
        Millis due;
        Millis interval;  // 0 for one-shot
        Task task;
    };
    using Key = std::pair<Millis, std::uint64_t>;  // due time, sequence

    TimerId insert(Millis due, Millis interval, Task task);

    Millis now_ = 0;
    std::uint64_t nextSeq_ = 1;
    TimerId nextId_ = 1;
    std::map<Key, TimerId> queue_;
    std::unordered_map<TimerId, std::pair<Key, Timer>> timers_;
};

}  // namespace qv::time
