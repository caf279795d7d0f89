// The texts of the platform's own dialogs (the advert consent form, the drawn rewarded video,
// the game-services account chooser and resolution dialog) in the shell's language, from the translation table;
// a text the table does not have stays in English.
#pragma once

#include <string>

#include "platform/ads/consent_form_panel.h"
#include "platform/ads/rewarded_video_panel.h"
#include "platform/gameservices/dialog_texts.h"

namespace qv::content {
class TextTable;
}

namespace qv::shell {

ads::ConsentFormTexts consentTexts(const content::TextTable* table, const std::string& languge);
ads::RewardedVideoTexts videoTexts(const content::TextTable* table, const std::string& languge);
gameservices::DialogTexts gameServicesTexts(const content::TextTable* table, const std::string& languge);

}  // namespace qv::shell
