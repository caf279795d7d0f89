// The advert-consent gate; see consent_gate.h.
#include "shell/consent_gate.h"

#include "shell/self_managing_clips.h"

namespace qv::shell {
namespace {

std::shared_ptr<display::Clip> childClip(const display::Clip& parent, const char* name) {
    return parent.child<display::Clip>(name);
}

}  // namespace

ConsentGate::ConsentGate(ads::ConsentService& service, Hooks hooks) : service_(service), hooks_(std::move(hooks)) {}

ConsentGate::~ConsentGate() = default;

void ConsentGate::wire(const std::shared_ptr<display::Clip>& adspanel,
                       const std::shared_ptr<display::Clip>& consentrtpopup) {
    // Only weak references are kept, so the gate does not prolong the clips' lives; each later use
    // locks them and skips a clip that has gone.
    adspanel_ = adspanel;
    popup_ = consentrtpopup;
    if (adspanel) {
        adspanel->setVisible(false);
        hideOnTap(adspanel, "btnClose");
    }
    if (!consentrtpopup) return;
    consentrtpopup->setVisible(false);
    hideOnTap(consentrtpopup, "btnClose");
    if (const auto pros = childClip(*consentrtpopup, "pros")) {
        pros->gotoAndStop(1);
        // The script sits on the last frame, so reaching the end of the animation closes the
        // popup. The clip may outlive the gate, and the weak token then turns the script into a
        // no-op.
        pros->addFrameScript(pros->totalFrames(), [this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.lock()) waitPopupEnded();
        });
    }
}

void ConsentGate::consentInformation_checked() {
    // The state is set before the request, because the handlers drop any answer that does not find
    // Requesting, even one given during the call.
    state_ = State::Requesting;
    service_.requestConsentInfoUpdate(guarded([this](bool succeeded) {
        if (succeeded) {
            consentInformation_updateSuccessHandler();
        } else {
            consentInformation_updateFailureHandler();
        }
    }));
}

void ConsentGate::consentInformation_updateFailureHandler() {
    // A late or repeated answer finds another state and is dropped, so it cannot call the hook
    // again.
    if (state_ != State::Requesting) return;
    state_ = State::Done;
    if (hooks_.adintialize) hooks_.adintialize();
}

void ConsentGate::consentInformation_updateSuccessHandler() {
    if (state_ != State::Requesting) return;
    switch (service_.consentStatus()) {
        case ads::ConsentStatus::Obtained:
            state_ = State::Done;
            if (hooks_.consentShowed) hooks_.consentShowed();
            if (hooks_.adintialize) hooks_.adintialize();
            return;
        case ads::ConsentStatus::Required:
            if (service_.isConsentFormAvailable()) {
                state_ = State::FormLoading;
                loadForm(&ConsentGate::ump_loadFormSuccessHandler, &ConsentGate::ump_loadFormFailureHandler);
                return;
            }
            // Required without an available form leaves the switch here and ends like NotRequired
            // and Unknown: settled, with the adverts started and consentShowed not called.
            break;
        case ads::ConsentStatus::NotRequired:
        case ads::ConsentStatus::Unknown:
            break;
    }
    state_ = State::Done;
    if (hooks_.adintialize) hooks_.adintialize();
}

void ConsentGate::loadForm(Handler loaded, Handler failed) {
    service_.loadConsentForm(guarded([this, loaded, failed](bool ok) { (this->*(ok ? loaded : failed))(); }));
}

void ConsentGate::ump_loadFormSuccessHandler() {
    if (state_ != State::FormLoading) return;
    showForm();
}

void ConsentGate::ump_loadFormFailureHandler() {
    if (state_ != State::FormLoading) return;
    state_ = State::Done;  // the adverts service stays unstarted for this launch
}

void ConsentGate::showForm() {
    // FormShown must be set before the call, since a dismissal is accepted only in that state and
    // might arrive before the call returns.
    state_ = State::FormShown;
    if (!service_.showConsentForm(guarded([this] { formDismissedHandler(); }))) {
        // The service lost the form it had just loaded: nothing will be dismissed.
        state_ = State::Done;
    }
}

// Serves the first form and a re-consent alike, as both are shown through showForm.
void ConsentGate::formDismissedHandler() {
    if (state_ != State::FormShown) return;
    state_ = State::Done;
    if (hooks_.adintialize) hooks_.adintialize();
    if (hooks_.consentShowed) hooks_.consentShowed();
    if (auto panel = adspanel_.lock(); panel && panel->visible()) panel->setVisible(false);
}

void ConsentGate::ShowFun() {
    // Done is the only state that lets a re-consent in; a second press while the form loads finds
    // ReconsentLoading and does nothing.
    if (state_ != State::Done) return;
    state_ = State::ReconsentLoading;
    if (auto popup = popup_.lock()) {
        // The popup is shown before loading starts, so that even an immediate answer finds it
        // visible and can hide it. Playing starts at frame 2, as frame 1 is the resting page.
        popup->setVisible(true);
        if (const auto pros = childClip(*popup, "pros")) pros->gotoAndPlay(2);
    }
    loadForm(&ConsentGate::ump_loadFormSuccessHandler1, &ConsentGate::ump_loadFormFailureHandler1);
}

void ConsentGate::ump_loadFormSuccessHandler1() {
    if (state_ != State::ReconsentLoading) return;
    // The close button or the end of the animation may have hidden the popup already. The form is
    // shown in either case, because only the state decides that.
    if (auto popup = popup_.lock(); popup && popup->visible()) {
        popup->setVisible(false);
        if (const auto pros = childClip(*popup, "pros")) pros->gotoAndStop(1);
    }
    showForm();
}

void ConsentGate::ump_loadFormFailureHandler1() {
    if (state_ != State::ReconsentLoading) return;
    state_ = State::Done;  // the wait popup stays until its animation ends
}

// Leaves the state alone: while it is still ReconsentLoading, a form that loads after the popup
// has closed is accepted and shown.
void ConsentGate::waitPopupEnded() {
    auto popup = popup_.lock();
    if (!popup) return;
    if (const auto pros = childClip(*popup, "pros")) pros->gotoAndStop(1);
    popup->setVisible(false);
}

}  // namespace qv::shell
