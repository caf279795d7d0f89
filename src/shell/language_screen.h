// The language screen ("lang", frame 12): the panel langugepanel_mc1 in langmc1 with the 21
// language buttons l1 to l21 (page 1 normal, page 2 chosen) and lang_btn, the language's name;
// the continue button Titlecontinue1 is the shell's own clip on the frame.
//
// A tap on button ln chooses language n and saves it at once; texts already on screen keep
// their page until the continue. The continue records the first confirmation (LangEnter) and
// goes on to the title, or, from the settings, back to the settings with langChange; once the
// first cloud check has run (CloudCheck1) it goes to the title. Whichever way, the shell's
// texts and the support mail take the confirmed language.
#pragma once

#include <memory>

#include "platform/display/clip.h"

namespace qv::shell {

class GameShell;

class LanguageScreen {
public:
    static constexpr const char* kPanelClass = "langugepanel_mc1";
    static constexpr const char* kHolder = "langmc1";

    explicit LanguageScreen(GameShell& shell) : shell_(shell) {}

    // Entering "lang".
    void enter();
    // The panel's start: every button on page 1 and wired, the current choice marked.
    void languageStart();
    // A tap on button l<n>, n from 1 to 21.
    void selectLanguageFun(int n);
    // Every language button to page 1.
    void resetFrames();
    // The continue.
    void Titlecontinuefun1();

private:
    std::shared_ptr<display::Clip> button(int n) const;

    GameShell& shell_;
    std::weak_ptr<display::Clip> panel_;
};

}  // namespace qv::shell
