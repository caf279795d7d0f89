// The consent form of the local adverts service, drawn on the stage by code: a dimmed
// backdrop that keeps touches from the game below, a card with a title and a message, and
// two buttons, "agreeBtn" and "refuseBtn". The panel itself is named "consentForm".
#pragma once

#include <functional>
#include <string>

#include "platform/display/clip.h"

namespace qv::ads {

// What the form says, in one language. `lang` is the BCP 47 tag of the texts.
struct ConsentFormTexts {
    std::string title = "Your ad choices";
    std::string message =
        "Videos for coins are shown by our ad partner. May it use your device's advertising "
        "ID to show ads that suit you? You can change your choice in Settings at any time.";
    std::string agree = "Agree";
    std::string refuse = "Refuse";
    std::string lang = "en";
};

enum class ConsentAnswer { Agree, Refuse };

class ConsentFormPanel : public display::Clip {
public:
    using Answered = std::function<void(ConsentAnswer)>;

    // Builds the panel; `answered` runs on the first tap of either button (later taps are
    // ignored, so a double tap answers once).
    ConsentFormPanel(const ConsentFormTexts& texts, Answered answered);

private:
    void addButton(const std::string& name, const std::string& label, const std::string& lang, double x,
                   std::uint32_t face, ConsentAnswer answer);

    Answered answered_;
    bool done_ = false;
};

}  // namespace qv::ads
