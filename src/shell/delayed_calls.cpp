// Delayed calls that die with their owner; see delayed_calls.h.
#include "shell/delayed_calls.h"

#include <memory>

namespace qv::shell {

time::TimerId DelayedCalls::after(time::Millis delayMs, std::function<void()> task) {
    // The id is known only once callAfter returns, so the callback reads it from this shared cell,
    // which is filled just below.
    auto self = std::make_shared<time::TimerId>(0);
    const time::TimerId id = scheduler_.callAfter(delayMs, [this, self, task = std::move(task)] {
        // Erased before the task runs, so pending() no longer counts a call that has started, and
        // no member is touched after the task.
        pending_.erase(*self);
        task();
    });
    *self = id;
    pending_.insert(id);
    return id;
}

bool DelayedCalls::cancel(time::TimerId id) {
    pending_.erase(id);
    return scheduler_.cancel(id);
}

void DelayedCalls::cancelAll() {
    for (time::TimerId id : pending_) scheduler_.cancel(id);
    pending_.clear();
}

}  // namespace qv::shell
