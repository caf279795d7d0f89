// The shell's lifecycle; see lifecycle.h.
#include "shell/lifecycle.h"

#include "level/contract/common_code.h"
#include "platform/display/stage.h"
#include "platform/system/display_mode.h"
#include "shell/game_shell.h"
#include "shell/language_text.h"

namespace qv::shell {
namespace {

std::shared_ptr<display::Clip> clipAt(display::Clip& holder, const char* path) {
    return std::dynamic_pointer_cast<display::Clip>(holder.findByPath(path));
}

void setShown(display::Clip& holder, const char* path, bool shown) {
    if (auto object = holder.findByPath(path)) object->setVisible(shown);
}

}  // namespace

void Lifecycle::deActivate() {
    if (!shell_.started()) return;
    shell_.soundOff();
    setShown(shell_, "popupMc", true);
    if (!level_) {
        shell_.sounds().stopTitleMusic();
        return;
    }
    shell_.services().stage.setFrameRate(0);
    if (level::CommonCode* bridge = shell_.commonObj()) {
        bridge->pausevar = true;
        StateFields& f = shell_.fields();
        f.totalCoins = bridge->coins;
        f.effctsound = bridge->effctsound;
        shell_.stateRecord()["effctsound"] = f.effctsound;
    }
    if (level_->stopMusic) level_->stopMusic();
    // One save holds the balance, the switch and the level's record: the app may be killed
    // in the background at any moment after this handler.
    saveState();
}

void Lifecycle::Activate() {
    shell_.services().stage.setFrameRate(kFrameRate);
    shell_.services().display.requestLandscape();
    // The popup stays, and in a level the bridge's pause flag with it: the player resumes.
}

void Lifecycle::continueFun() {
    shell_.services().stage.setFrameRate(kFrameRate);
    shell_.soundOff();
    if (!shell_.started()) return;
    setShown(shell_, "popupMc", false);
    if (level_) {
        soundreset();
    } else {
        shell_.mainplaysound();
    }
}

void Lifecycle::soundreset() {
    if (level::CommonCode* bridge = shell_.commonObj()) bridge->pausevar = false;
    if (!level_) return;
    if (level_->soundreset) level_->soundreset();
    if (level_->gamesound) level_->gamesound();
}

bool Lifecycle::buttonPressed() {
    if (!shell_.backKeyTaken()) return false;  // before the preloader the key is not the shell's
    if (shell_.currentFrame() == GameShell::kPreloaderFrame) return true;
    auto dialog = clipAt(shell_, "exit_panel");
    if (dialog) {
        showLanguagePage(dialog.get(), "exit_btn", shell_.languge());
        showLanguagePage(clipAt(*dialog, "mc").get(), "mc", shell_.languge());
    }
    // Back opens and closes the dialog in turn; it never leaves the app by itself.
    if (++shell_.Exit_count >= 2) {
        shell_.Exit_count = 0;
        if (dialog) dialog->setVisible(false);
    } else if (dialog) {
        dialog->setVisible(true);
    }
    exit_viewfun();
    return true;
}

void Lifecycle::exit_viewfun() {
    auto dialog = clipAt(shell_, "exit_panel");
    if (!dialog || !dialog->visible()) return;
    dialog->gotoAndStop(1);
    if (auto message = clipAt(*dialog, "mc")) {
        message->gotoAndStop(level_ ? 2 : 1);
        showLanguagePage(message.get(), "mc", shell_.languge());
    }
    showLanguagePage(dialog.get(), "exit_btn", shell_.languge());
    // The buttons may be new instances after the page change: the keys keep one handler each.
    if (auto exitBtn = dialog->findByPath("exit_btn")) {
        exitBtn->addEventListener(display::EventType::Tap, "quitFun", [this](const display::Event&) { quitFun(); });
    }
    if (auto enterInside = dialog->findByPath("enter_inside")) {
        enterInside->addEventListener(display::EventType::Tap, "Enter_in", [this](const display::Event&) { Enter_in(); });
    }
}

void Lifecycle::quitFun() {
    shell_.Exit_count = 0;
    if (!level_) {
        quit_it_fun();
        return;
    }
    setShown(shell_, "exit_panel", false);
    // Leaving the level also asks for the cloud save: it is not asked for a second time here.
    shell_.MainMenu();
    shell_.hideEarnCoinsPanel();
    shell_.gotoAndStop("title1");
    shell_.newGamePromotion();
}

void Lifecycle::Enter_in() {
    shell_.Exit_count = 0;
    setShown(shell_, "exit_panel", false);
}

void Lifecycle::quit_it_fun() {
    // Writes waiting for the next save (counters, the level's record) reach the file first.
    saveState();
    if (shell_.services().requestQuit) shell_.services().requestQuit();
}

void Lifecycle::saveState() {
    if (level_ && level_->saveRecord) {
        level_->saveRecord();
    } else {
        shell_.storeData1();
    }
}

}  // namespace qv::shell
