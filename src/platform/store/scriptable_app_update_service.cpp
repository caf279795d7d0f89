// An in-app update service answered by the test; see scriptable_app_update_service.h.
#include "platform/store/scriptable_app_update_service.h"

namespace qv::store {

// Checks wait in a queue until answerCheck or failCheck takes the oldest one and hands it to
// deliver, which schedules the matching callback. The destructor cancels by the ids that deliver
// recorded.
ScriptableAppUpdateService::~ScriptableAppUpdateService() {
    for (time::TimerId id : timers_) scheduler_.cancel(id);
}

void ScriptableAppUpdateService::checkForUpdate(CheckSucceeded succeeded, CheckFailed failed) {
    calls_.push_back("check");
    checks_.emplace_back(std::move(succeeded), std::move(failed));
}

bool ScriptableAppUpdateService::answerCheck(UpdateCheckResult result) {
    return deliver([result = std::move(result)](Check& check) {
        if (check.first) check.first(result);
    });
}

bool ScriptableAppUpdateService::failCheck(std::string reason) {
    return deliver([reason = std::move(reason)](Check& check) {
        if (check.second) check.second(reason);
    });
}

// The check leaves the queue now although its callback runs later, so two answers in a row reach
// two different checks.
bool ScriptableAppUpdateService::deliver(std::function<void(Check&)> answer) {
    if (checks_.empty()) return false;
    Check check = std::move(checks_.front());
    checks_.pop_front();
    // The lambda is mutable because answer takes the check by non-const reference.
    timers_.push_back(scheduler_.callAfter(0, [check = std::move(check), answer = std::move(answer)]() mutable {
        answer(check);
    }));
    return true;
}

}  // namespace qv::store
