// Ordered timer queue behind the game's single thread of events.
#include "platform/time/scheduler.h"

#include <algorithm>
#include <utility>

namespace qv::time {

// Keeps each pending timer in two containers: queue_ orders ids by due time and sequence number,
// timers_ finds the key and task by id. Insertion, cancelling and re-arming change both together,
// and advanceTo() takes the earliest entry out of both before running it.
TimerId Scheduler::insert(Millis due, Millis interval, Task task) {
    const TimerId id = nextId_++;
    const Key key{due, nextSeq_++};
    queue_.emplace(key, id);
    timers_.emplace(id, std::pair{key, Timer{due, interval, std::move(task)}});
    return id;
}

TimerId Scheduler::callAfter(Millis delay, Task task) {
    return insert(now_ + std::max<Millis>(delay, 0), 0, std::move(task));
}

TimerId Scheduler::callEvery(Millis interval, Task task) {
    // An interval of 0 marks a one-shot timer in advanceTo(), so the minimum of 1 keeps this one
    // repeating.
    interval = std::max<Millis>(interval, 1);
    return insert(now_ + interval, interval, std::move(task));
}

TimerId Scheduler::callAt(Millis due, Task task) {
    return insert(std::max(due, now_), 0, std::move(task));
}

bool Scheduler::cancel(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return false;
    queue_.erase(it->second.first);
    timers_.erase(it);
    return true;
}

bool Scheduler::pending(TimerId id) const { return timers_.count(id) != 0; }

std::optional<Millis> Scheduler::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

void Scheduler::advanceTo(Millis t) {
    while (!queue_.empty() && queue_.begin()->first.first <= t) {
        auto head = queue_.begin();
        const TimerId id = head->second;
        queue_.erase(head);
        auto node = timers_.extract(id);
        Timer timer = std::move(node.mapped().second);
        // A handler may itself have advanced the clock past this due time; max keeps it from
        // running backwards.
        now_ = std::max(now_, timer.due);
        if (timer.interval > 0) {
            // Re-arm before running so the handler may cancel its own timer by id.
            const Key key{timer.due + timer.interval, nextSeq_++};
            queue_.emplace(key, id);
            // The handler may cancel its own timer, which destroys the stored task, so a local
            // copy is what runs.
            Task copy = timer.task;
            timers_.emplace(id, std::pair{key, Timer{key.first, timer.interval, std::move(timer.task)}});
            copy();
        } else {
            timer.task();
        }
    }
    now_ = std::max(now_, t);
}

}  // namespace qv::time
