// Consent functions that answer when a test says: every request waits until the test
// answers it, and each answer is delivered as a scheduler event (on the next advance of the
// clock), never inside the call. The calls the game made are kept in order.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ads/consent_service.h"
#include "platform/time/scheduler.h"

namespace qv::ads {

class ScriptableConsentService final : public ConsentService {
public:
    explicit ScriptableConsentService(time::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~ScriptableConsentService() override;
    ScriptableConsentService(const ScriptableConsentService&) = delete;
    ScriptableConsentService& operator=(const ScriptableConsentService&) = delete;

    void requestConsentInfoUpdate(UpdateDone done) override;
    ConsentStatus consentStatus() const override { return status_; }
    bool isConsentFormAvailable() const override { return formAvailable_; }
    void loadConsentForm(LoadDone done) override;
    bool showConsentForm(Dismissed dismissed) override;

    // Answers the oldest waiting update: on success the status and the form's availability
    // change first, as a device's would. False when no update waits.
    bool answerUpdate(bool succeeded, ConsentStatus status = ConsentStatus::Unknown, bool formAvailable = false);
    // Answers the oldest waiting form load. False when no load waits.
    bool answerLoad(bool loaded);
    // The player closes the form that is showing. False when none shows.
    bool dismissForm();

    std::size_t waitingUpdates() const { return updates_.size(); }
    std::size_t waitingLoads() const { return loads_.size(); }
    bool formShowing() const { return static_cast<bool>(dismissed_); }
    // "update", "load" and "show", in the order the game asked.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void deliver(std::function<void()> task);

    time::Scheduler& scheduler_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    int loadedForms_ = 0;
    std::deque<UpdateDone> updates_;
    std::deque<LoadDone> loads_;
    Dismissed dismissed_;
    std::vector<std::string> calls_;
    std::vector<time::TimerId> timers_;
};

}  // namespace qv::ads
