// Consent functions answered by the test; see scriptable_consent_service.h.
#include "platform/ads/scriptable_consent_service.h"

namespace qv::ads {

// Keeps each request's callback in a queue until an answer method takes the oldest and passes it
// to deliver(), which schedules it with no delay. The status, the form's availability and the
// count of loaded forms change inside that scheduled task, just before the callback, so the game
// sees both together. The destructor cancels the timers because those tasks hold a bare `this`.
ScriptableConsentService::~ScriptableConsentService() {
    for (time::TimerId id : timers_) scheduler_.cancel(id);
}

void ScriptableConsentService::deliver(std::function<void()> task) {
    timers_.push_back(scheduler_.callAfter(0, std::move(task)));
}

void ScriptableConsentService::requestConsentInfoUpdate(UpdateDone done) {
    calls_.push_back("update");
    updates_.push_back(std::move(done));
}

void ScriptableConsentService::loadConsentForm(LoadDone done) {
    calls_.push_back("load");
    loads_.push_back(std::move(done));
}

bool ScriptableConsentService::showConsentForm(Dismissed dismissed) {
    calls_.push_back("show");
    if (loadedForms_ == 0 || dismissed_) return false;
    --loadedForms_;
    // dismissed_ also marks that a form is showing, so an empty callback is replaced by one that
    // does nothing; otherwise formShowing() would say false.
    dismissed_ = dismissed ? std::move(dismissed) : [] {};
    return true;
}

bool ScriptableConsentService::answerUpdate(bool succeeded, ConsentStatus status, bool formAvailable) {
    if (updates_.empty()) return false;
    UpdateDone done = std::move(updates_.front());
    updates_.pop_front();
    deliver([this, done = std::move(done), succeeded, status, formAvailable] {
        if (succeeded) {
            status_ = status;
            formAvailable_ = formAvailable;
        }
        if (done) done(succeeded);
    });
    return true;
}

bool ScriptableConsentService::answerLoad(bool loaded) {
    if (loads_.empty()) return false;
    LoadDone done = std::move(loads_.front());
    loads_.pop_front();
    deliver([this, done = std::move(done), loaded] {
        if (loaded) ++loadedForms_;
        if (done) done(loaded);
    });
    return true;
}

bool ScriptableConsentService::dismissForm() {
    if (!dismissed_) return false;
    Dismissed dismissed = std::move(dismissed_);
    // A moved-from std::function may still hold something, so it is cleared explicitly.
    dismissed_ = nullptr;
    deliver(std::move(dismissed));
    return true;
}

}  // namespace qv::ads
