// An in-app update service that answers when a test says: every check waits until the test
// answers it, and the answer is delivered as a scheduler event (on the next advance of the
// clock), never inside the call. The calls the game made are kept in order.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/app_update_service.h"
#include "platform/time/scheduler.h"

namespace qv::store {

class ScriptableAppUpdateService final : public AppUpdateService {
public:
    explicit ScriptableAppUpdateService(time::Scheduler& scheduler, bool supported = true)
        : scheduler_(scheduler), supported_(supported) {}
    ~ScriptableAppUpdateService() override;
    ScriptableAppUpdateService(const ScriptableAppUpdateService&) = delete;
    ScriptableAppUpdateService& operator=(const ScriptableAppUpdateService&) = delete;

    bool isSupported() const override { return supported_; }
    void checkForUpdate(CheckSucceeded succeeded, CheckFailed failed) override;
    void startUpdateFlow() override { calls_.push_back("flow"); }

    void setSupported(bool supported) { supported_ = supported; }
    // Answers the oldest waiting check. False when none waits.
    bool answerCheck(UpdateCheckResult result);
    bool failCheck(std::string reason = "failed");

    std::size_t waitingChecks() const { return checks_.size(); }
    // "check" and "flow", in the order the game asked.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    using Check = std::pair<CheckSucceeded, CheckFailed>;
    // The oldest waiting check is answered on the next advance of the clock.
    bool deliver(std::function<void(Check&)> answer);

    time::Scheduler& scheduler_;
    bool supported_;
    std::deque<Check> checks_;
    std::vector<std::string> calls_;
    std::vector<time::TimerId> timers_;
};

}  // namespace qv::store
