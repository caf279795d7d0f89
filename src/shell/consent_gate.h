// The advert-consent gate of the preloader: asks the adverts service for the consent status,
// shows the consent form where the service requires it, and starts the adverts service at
// most once per launch, whichever way it settles. Later, a re-consent (the advert panel's or
// the settings' test_btn) shows the form again behind the wait popup consentrtpopup.
//
//   Requesting  --update failed----------------------------> Done, adverts started
//   Requesting  --obtained---------------------------------> Done, consent_showed, adverts started
//   Requesting  --required, a form available---------------> FormLoading
//   Requesting  --required without form / not required / unknown --> Done, adverts started
//   FormLoading --loaded: show it--------------------------> FormShown
//   FormLoading --failed-----------------------------------> Done, adverts not started
//   FormShown   --dismissed: adverts started, consent_showed, adspanel hidden --> Done
//   Done        --ShowFun: wait popup, load the form-------> ReconsentLoading
//   ReconsentLoading --loaded: popup hidden, show it-------> FormShown
//   ReconsentLoading --failed: the popup stays until its animation ends --> Done
//   ReconsentLoading --pros on its last frame: back to frame 1, popup hidden (a form that
//                      loads later is still shown)
//
// A re-consent asked for before the gate has settled, or while a form loads or shows, is
// ignored: one form at a time.
#pragma once

#include <functional>
#include <memory>

#include "platform/ads/consent_service.h"
#include "platform/display/clip.h"

namespace qv::shell {

class ConsentGate {
public:
    enum class State { Idle, Requesting, FormLoading, FormShown, Done, ReconsentLoading };

    struct Hooks {
        std::function<void()> adintialize;    // start the adverts service (once per launch)
        std::function<void()> consentShowed;  // consent_showed = true, into the record, no save
    };

    ConsentGate(ads::ConsentService& service, Hooks hooks);
    ~ConsentGate();
    ConsentGate(const ConsentGate&) = delete;
    ConsentGate& operator=(const ConsentGate&) = delete;

    // The shell's clips the gate drives, as the preloader finds them (either may be null):
    // both start hidden, pros rests on frame 1, each btnClose hides its own clip.
    void wire(const std::shared_ptr<display::Clip>& adspanel, const std::shared_ptr<display::Clip>& consentrtpopup);

    // The gate's operations and handlers, under the game's names.
    void consentInformation_checked();
    void consentInformation_updateSuccessHandler();
    void consentInformation_updateFailureHandler();
    void ump_loadFormSuccessHandler();
    void ump_loadFormFailureHandler();
    void formDismissedHandler();
    void ShowFun();
    void ump_loadFormSuccessHandler1();
    void ump_loadFormFailureHandler1();

    State state() const { return state_; }

private:
    using Handler = void (ConsentGate::*)();
    // Loads the form; its answer goes to `loaded` or `failed`.
    void loadForm(Handler loaded, Handler failed);
    void showForm();
    void waitPopupEnded();
    template <class F>
    auto guarded(F f) {
        return [alive = std::weak_ptr<int>(alive_), f](auto&&... args) {
            if (alive.lock()) f(std::forward<decltype(args)>(args)...);
        };
    }

    ads::ConsentService& service_;
    Hooks hooks_;
    State state_ = State::Idle;
    std::weak_ptr<display::Clip> adspanel_;
    std::weak_ptr<display::Clip> popup_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qv::shell
