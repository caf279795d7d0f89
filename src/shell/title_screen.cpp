// The title screen; see title_screen.h. The work of other areas (the hint panel's state, the
// earn-coins panel's texts and references, the level bonus, the help pages, the gift) is
// called at its step through the shell.
#include "shell/title_screen.h"

#include <functional>
#include <string>

#include "shell/game_shell.h"
#include "shell/screen_parts.h"
#include "shell/text_fields.h"

namespace qv::shell {
namespace {

// A help container: created into its holder, hidden, on its first page.
void hiddenContainer(GameShell& shell, const char* holder, const char* className) {
    if (auto panel = replacePanel(shell, holder, className)) {
        panel->gotoAndStop(1);
        panel->setVisible(false);
    }
}

}  // namespace

void TitleScreen::enter() {
    shell_.stop();
    // 1. The hint confirmation container, and a clean hint request.
    hiddenContainer(shell_, "Hmc1", "mcHintPuzzleContainer_mc");
    shell_.resetHintRequest();
    // 2. The version.
    setTextOf(shell_.getChildByName("VerTxt").get(), shell_.ver_bit);
    // 3. The earn-coins panel, hidden until a coin button opens it.
    shell_.mcEarnCoins = replacePanel(shell_, "earnmc1", "earncoin_panel_mc");
    if (shell_.mcEarnCoins) shell_.mcEarnCoins->setVisible(false);
    // 4. The title panel with the balance.
    shell_.Titlepanel = replacePanel(shell_, "titlemc", "title_panel_mc");
    if (shell_.Titlepanel) {
        setTextOf(shell_.Titlepanel->getChildByName("txtCoins").get(), std::to_string(shell_.fields().totalCoins));
    }
    // 5. The earn-coins panel's texts and the exit dialog's page.
    shell_.langChange_earn();
    // 6. The title panel's buttons.
    wireTitlePanel();
    // 7. The level bonus popup's video face; the earn-coins panel's children.
    shell_.resetLevelBonusFace();
    shell_.reset_earn();
    // 8. The update reward, only once the player runs the version the offers feed announced.
    shell_.showUpdateReward();
    // 9. The video-solution, skip and walkthrough containers, and their page addresses.
    hiddenContainer(shell_, "Vmc1", "mcVideoPuzzleContainer_mc");
    hiddenContainer(shell_, "Smc1", "mcSkipPuzzleContainer_mc");
    hiddenContainer(shell_, "Wmc1", "mcWalkthrough_mc");
    shell_.fillHelpPages();
    // 10. The gift.
    shell_.InitDailyBonus();
    // 11. The corner and the start-up art.
    shell_.HidePromotion();
    hideTitlePicAfterFirstLaunch(shell_);
    // 12. The first visit ever is recorded at once: from the next launch on the offers feed
    // is fetched.
    StateFields& f = shell_.fields();
    if (!f.IEntered) {
        f.IEntered = true;
        shell_.stateRecord()["IEntered"] = true;
        shell_.stateRecord()["tcoin"] = f.totalCoins;
        shell_.storeData1();
    }
    // 13. The home button.
    if (auto home = shell_.getChildByName("homebtn")) {
        home->addEventListener(display::EventType::Tap, "mainhome_fun",
                               [this](const display::Event&) { mainhome_fun(); });
    }
    // 14. Share, news and support.
    if (shell_.Titlepanel) wireOnlineButtons(shell_, *shell_.Titlepanel);
}

void TitleScreen::wireTitlePanel() {
    if (!shell_.Titlepanel) return;
    display::Clip& panel = *shell_.Titlepanel;
    auto onPress = [&panel](const char* name, const char* key, std::function<void()> action) {
        if (auto control = panel.getChildByName(name)) {
            control->addEventListener(display::EventType::Press, key,
                                      [action = std::move(action)](const display::Event&) { action(); });
        }
    };
    onPress("start_mc", "onclickstartFun", [this] { onclickstartFun(); });
    onPress("setting_mc", "onclicksetting", [this] { onclicksetting(); });
    onPress("earnbtn", "onEarnFun2", [this] { onEarnFun2(); });
    onPress("earnbtn1", "onEarnFun2", [this] { onEarnFun2(); });
    onPress("moreGames", "onclickmoreGames", [this] { onclickmoreGames(); });
}

void TitleScreen::onclickstartFun() {
    shell_.ClickSound();
    shell_.gotoAndStop("gameselection1");
}

void TitleScreen::onclicksetting() {
    shell_.ClickSound();
    shell_.gotoAndStop("settingpanel");
}

void TitleScreen::onEarnFun2() {
    shell_.ClickSound();
    shell_.earnCoins(0);
}

void TitleScreen::onclickmoreGames() {
    shell_.ClickSound();
    shell_.UrlSGet1 = shell_.config().developerPage;
    shell_.askFun1();
}

void TitleScreen::mainhome_fun() { shell_.gotoAndStop("moreg"); }

}  // namespace qv::shell
