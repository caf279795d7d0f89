// The adverts service's consent functions, as the device offers them: an update of the
// consent information, the consent status, whether a consent form exists, loading the form
// and showing it. Every answer arrives later as a scheduler event, never inside the call,
// just as a device service answers from its own thread through the app's event queue.
#pragma once

#include <functional>
#include <string_view>

namespace qv::ads {

enum class ConsentStatus {
    Unknown,      // not yet determined (no successful update so far)
    Required,     // the player must be asked
    NotRequired,  // no consent is needed where the player is
    Obtained,     // the player has answered the form
};

std::string_view consentStatusName(ConsentStatus status);
// "unknown", "required", "notRequired", "obtained"; false for anything else.
bool parseConsentStatus(std::string_view name, ConsentStatus& out);

class ConsentService {
public:
    using UpdateDone = std::function<void(bool succeeded)>;
    using LoadDone = std::function<void(bool loaded)>;
    using Dismissed = std::function<void()>;

    virtual ~ConsentService() = default;

    // Asks for fresh consent information with default request parameters; `done` hears
    // whether the update succeeded.
    virtual void requestConsentInfoUpdate(UpdateDone done) = 0;
    // As of the last successful update; Unknown before one.
    virtual ConsentStatus consentStatus() const = 0;
    // Whether a consent form can be loaded, as of the last successful update.
    virtual bool isConsentFormAvailable() const = 0;
    // Loads the form; `done` hears whether it loaded. A loaded form can be shown once.
    virtual void loadConsentForm(LoadDone done) = 0;
    // Shows the loaded form; `dismissed` runs when the player has answered and the form is
    // gone. False, and no answer ever, when no form is loaded.
    virtual bool showConsentForm(Dismissed dismissed) = 0;
};

}  // namespace qv::ads
