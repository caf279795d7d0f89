// The settings screen ("settingpanel", frame 18): the panel settingPanels_mc in SMmc1 with the
// sound switch, the ways to the language screen and the how-to-play animation, the privacy
// popup, rating, contact, the cloud save, game-services sign-in, the re-consent button and
// quitting. Every entry saves the sound switch (sonundfun). The buttons play no click sound.
//
//   close_btn      press  tutPage 0, "title1"            btnMute     tap    effectfun
//   languageBtn    press  "lang"                          tutorial    press  "hintPPage"
//   privacy        tap    the privacy popup               rate_mc     tap    rateusFun
//   quit_it        press  quit_it_fun                     Contact_Us  tap    onShare
//   LoadcloudSave  tap    CheckSnapShots                  gplayLogin  tap    login
//   switchAcc      tap    SwitchBetweenAccounts           test_btn    tap    ShowFun
#pragma once

#include <memory>

#include "platform/display/clip.h"

namespace qv::shell {

class GameShell;

class SettingsScreen {
public:
    static constexpr const char* kPanelClass = "settingPanels_mc";
    static constexpr const char* kHolder = "SMmc1";

    explicit SettingsScreen(GameShell& shell) : shell_(shell) {}

    // Entering "settingpanel".
    void enter();

    // The sound switch shown as effctsound says, and effctsound saved.
    void sonundfun();
    // btnMute: the sound off (everything stops) or on (the title music starts), saved.
    void effectfun();
    void onclickLan();
    void onclicktutorial();
    void closeFun22();
    void privacyfun();
    void onClikt();

    // The panel on the screen (settingPanels), null while the settings are not shown.
    std::shared_ptr<display::Clip> settingPanels() const { return panel_.lock(); }

private:
    void wirePanel(display::Clip& panel);
    void showSwitch(bool on);

    GameShell& shell_;
    std::weak_ptr<display::Clip> panel_;
};

}  // namespace qv::shell
