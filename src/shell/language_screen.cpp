// The language screen; see language_screen.h.
#include "shell/language_screen.h"

#include <string>

#include "content/languages.h"
#include "shell/game_shell.h"
#include "shell/language_change.h"
#include "shell/language_text.h"
#include "shell/screen_panels.h"
#include "shell/screen_parts.h"

namespace qv::shell {

using display::EventType;

void LanguageScreen::enter() {
    auto panel = replacePanel(shell_, kHolder, kPanelClass);
    panel_ = panel;
    if (panel) languageStart();
    listen(shell_.findByPath("Titlecontinue1").get(), EventType::Tap, "Titlecontinuefun1",
           [this] { Titlecontinuefun1(); });
}

std::shared_ptr<display::Clip> LanguageScreen::button(int n) const {
    auto panel = panel_.lock();
    if (!panel || !content::languageAt(n)) return nullptr;
    return partOf(panel.get(), ("l" + std::to_string(n)).c_str());
}

void LanguageScreen::languageStart() {
    resetFrames();
    for (int n = 1; n <= content::kLanguageCount; ++n) {
        listen(button(n).get(), EventType::Tap, "selectLanguageFun", [this, n] { selectLanguageFun(n); });
    }
    // No choice yet, or a number from a damaged record, marks English.
    if (auto chosen = button(content::positionOrEnglish(shell_.str3()))) chosen->gotoAndStop(2);
    // The name shows the current language from the start, so that the mark and the name agree.
    if (auto panel = panel_.lock()) showLanguagePage(panel.get(), "lang_btn", shell_.languge());
}

void LanguageScreen::selectLanguageFun(int n) {
    const content::Language* language = content::languageAt(n);
    if (!language) return;
    shell_.btnSoundFun();
    shell_.setLanguge(std::string(language->label), std::to_string(n));
    shell_.stateRecord()["languge"] = shell_.languge();
    shell_.stateRecord()["str3"] = shell_.str3();
    shell_.storeData1();
    resetFrames();
    if (auto chosen = button(n)) chosen->gotoAndStop(2);
    if (auto panel = panel_.lock()) showLanguagePage(panel.get(), "lang_btn", shell_.languge());
}

void LanguageScreen::resetFrames() {
    for (int n = 1; n <= content::kLanguageCount; ++n) {
        if (auto b = button(n)) b->gotoAndStop(1);
    }
}

void LanguageScreen::Titlecontinuefun1() {
    // The sign-in prompt's page 2 hides it.
    if (auto loginpopup = partOf(&shell_, "loginpopup")) loginpopup->gotoAndStop(2);
    shell_.btnSoundFun();
    StateFields& f = shell_.fields();
    if (!f.LangEnter || f.CloudCheck1) {
        if (!f.LangEnter) {
            f.LangEnter = true;
            shell_.stateRecord()["LangEnter"] = true;
            shell_.storeData1();
        }
        // The title is built anew in the chosen language; what stays on the stage across
        // screens (the pause popup, the dialogs, the corner) and the support mail follow it.
        applyShellLanguage(shell_);
        shell_.ContactDetails();
        shell_.gotoAndStop("gameselection");
        return;
    }
    shell_.langChange();
    shell_.langh();
    shell_.gotoAndStop("settingpanel");
}

}  // namespace qv::shell
