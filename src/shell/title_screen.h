// The title screen "title1" (frame 9): the hub from which the player reaches the gallery,
// the settings, the earn-coins panel and the online functions. Every entry builds it afresh:
// the help containers and the earn-coins panel into their holders (hidden, on their first
// page), the title panel "title_panel_mc" into titlemc with the balance, the buttons wired,
// the news button and its badge by the values of that moment. The first visit ever records
// IEntered and saves. Presses act as the finger goes down; the home button acts on a tap.
#pragma once

#include "platform/display/event.h"

namespace qv::shell {

class GameShell;

class TitleScreen {
public:
    explicit TitleScreen(GameShell& shell) : shell_(shell) {}

    // The entry of "title1", its steps in their order.
    void enter();

    // The title's handlers.
    void onclickstartFun();   // click sound, "gameselection1"
    void onclicksetting();    // click sound, "settingpanel"
    void onEarnFun2();        // click sound, the earn-coins panel with request code 0
    void onclickmoreGames();  // click sound, the leave-game dialog for the developer page
    void mainhome_fun();      // "moreg", which comes back to a fresh title

private:
    void wireTitlePanel();

    GameShell& shell_;
};

}  // namespace qv::shell
