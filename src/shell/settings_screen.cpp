// The settings screen; see settings_screen.h.
#include "shell/settings_screen.h"

#include "shell/game_shell.h"
#include "shell/language_text.h"
#include "shell/screen_panels.h"
#include "shell/screen_parts.h"

namespace qv::shell {

using display::EventType;

// Swaps a fresh settings panel into its holder, ties its buttons to the shell and keeps the sound
// switch, the effctsound field and the saved record in step. Each visit runs enter(), which stores
// the new panel in panel_ and then calls wirePanel, whose last step draws and saves the switch.
// Later taps arrive through the listeners, which call back into this object or straight into the
// shell. panel_ is weak, so the display tree decides how long the panel lives.
void SettingsScreen::enter() {
    shell_.tutPage = 1;
    shell_.privacyPopup().hideOnEntry();
    auto panel = replacePanel(shell_, kHolder, kPanelClass);
    panel_ = panel;
    if (!panel) return;
    wirePanel(*panel);
    shell_.gameSignIn().showSignInButtons();
    listen(panel->findByPath("Contact_Us").get(), EventType::Tap, "onShare", [this] { shell_.onShare(); });
    listen(panel->findByPath("LoadcloudSave").get(), EventType::Tap, "CheckSnapShots",
           [this] { shell_.CheckSnapShots(); });
    listen(panel->findByPath("switchAcc").get(), EventType::Tap, "SwitchBetweenAccounts",
           [this] { shell_.SwitchBetweenAccounts(); });
    listen(panel->findByPath("gplayLogin").get(), EventType::Tap, "login", [this] { shell_.login(); });
    auto testBtn = partOf(panel.get(), "test_btn");
    setShown(testBtn.get(), shell_.fields().consent_showed);
    if (testBtn) {
        showLanguagePage(testBtn.get(), "txt", shell_.languge());
        listen(testBtn.get(), EventType::Tap, "ShowFun", [this] { shell_.ShowFun(); });
    }
}

void SettingsScreen::wirePanel(display::Clip& panel) {
    const struct {
        const char* name;
        EventType type;
        void (SettingsScreen::*action)();
    } buttons[] = {
        {"close_btn", EventType::Press, &SettingsScreen::closeFun22},
        {"btnMute", EventType::Tap, &SettingsScreen::effectfun},
        {"languageBtn", EventType::Press, &SettingsScreen::onclickLan},
        {"tutorial", EventType::Press, &SettingsScreen::onclicktutorial},
        {"privacy", EventType::Tap, &SettingsScreen::privacyfun},
        {"quit_it", EventType::Press, &SettingsScreen::onClikt},
    };
    for (const auto& b : buttons) {
        // The action is captured by copy because b refers to a local table that is gone once
        // wirePanel returns.
        listen(panel.findByPath(b.name).get(), b.type, b.name, [this, action = b.action] { (this->*action)(); });
    }
    listen(panel.findByPath("rate_mc").get(), EventType::Tap, "rateusFun", [this] { shell_.rateusFun(); });
    // Needs panel_ set, as enter() does before wiring; without it showSwitch returns early and
    // only the save would happen.
    sonundfun();
}

void SettingsScreen::showSwitch(bool on) {
    auto panel = panel_.lock();
    if (!panel) return;
    // On means page 2 with r2 visible; off means page 1 with r1 visible.
    if (auto mute = partOf(panel.get(), "btnMute")) mute->gotoAndStop(on ? 2 : 1);
    setShown(panel->findByPath("r1").get(), !on);
    setShown(panel->findByPath("r2").get(), on);
}

void SettingsScreen::sonundfun() {
    showSwitch(shell_.fields().effctsound);
    shell_.stateRecord()["effctsound"] = shell_.fields().effctsound;
    shell_.storeData1();
}

void SettingsScreen::effectfun() {
    // The switch follows the field rather than its own page, so the two can never disagree.
    const bool on = !shell_.fields().effctsound;
    // With effctsound true, a tap makes on false: page 1 and r1 show, field and record become
    // false, and the sound stops.
    showSwitch(on);
    shell_.fields().effctsound = on;
    shell_.stateRecord()["effctsound"] = on;
    shell_.storeData1();
    if (on) {
        shell_.mainplaysound();
    } else {
        shell_.soundOff();
    }
}

void SettingsScreen::onclickLan() { shell_.gotoAndStop("lang"); }

void SettingsScreen::onclicktutorial() { shell_.gotoAndStop("hintPPage"); }

void SettingsScreen::closeFun22() {
    // Undoes the 1 set by enter() before the jump, so code run by "title1" already finds 0.
    shell_.tutPage = 0;
    shell_.gotoAndStop("title1");
}

void SettingsScreen::privacyfun() { shell_.ShowPrivacyPop(); }

void SettingsScreen::onClikt() { shell_.quit_it_fun(); }

}  // namespace qv::shell
