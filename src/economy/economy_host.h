// What the economy's areas use of the shell that composes them: its state record, its
// screen, whether a level is loaded and its number, the bridge, the app's lifecycle, the
// pause and resume, analytics and the cloud save, the language, the link opener, the click
// sound, and the screen parts that show coins and help.
// GameShell answers through an adapter of its own; tests answer with a small fake. Screen
// parts are looked up at each use and may be absent: absent means nothing to write.
#pragma once

#include <string>

#include "platform/time/scheduler.h"

namespace qv::display {
class Clip;
class DisplayObject;
}
namespace qv::level {
class CommonCode;
}
namespace qv::shell {
class StateStore;
}

namespace qv::economy {

class EconomyHost {
public:
    virtual ~EconomyHost() = default;

    virtual shell::StateStore& state() = 0;
    // The shell's screen frame (9 "title1", 10 "gameselection1", 11 "game page", ...).
    virtual int screenFrame() const = 0;
    // The level holder holds a loaded level package.
    virtual bool inLevel() const = 0;
    // `ssst`: the level being played or last chosen, 1 to 30 (anything else is no level).
    virtual int levelNumber() const = 0;
    // The bridge, once the kit has handed it over; null before.
    virtual level::CommonCode* bridge() = 0;
    // False while the app is in the background.
    virtual bool appActive() const = 0;

    // The game's pause and resume, as when the app goes to the background and comes back.
    virtual void deActivate() = 0;
    virtual void continueFun() = 0;
    // The analytics events "COINS_SPENT" (the coins spent in a level) and "REW_AD_CLICK".
    virtual void logSpendCoinsEvent(int spent, int level) = 0;
    virtual void logRewardVideoClickedEvent() = 0;
    // The cloud copy is saved when an account is signed in.
    virtual void CheckNetBeforeSave() = 0;

    // The shell's language name: the label of every translated clip's page.
    virtual std::string language() const = 0;
    // Opens a web page outside the game (fire and forget).
    virtual void openLink(const std::string& url) = 0;
    // The shell's click effect.
    virtual void clickSound() = 0;
    // The level bonus: the game's clock, a shell sound by class name ("finish") and the
    // analytics event "REWARDED_AD-GIFT".
    virtual time::Scheduler& gameClock() = 0;
    virtual void playSound(const std::string& className) = 0;
    virtual void logLevelBonusEvent() = 0;

    // Screen parts, null when absent.
    virtual display::DisplayObject* titlePanel() = 0;       // `Titlepanel`
    virtual display::Clip* earnCoinsPanel() = 0;            // `mcEarnCoins`
    virtual display::DisplayObject* levelCoinCounter() = 0;  // `txtCoins` of `coinT` of `mcGamePlayUI`
    virtual display::Clip* hintContainer() = 0;             // the hint panel's container in `Hmc1`
    virtual display::Clip* hintPanel() = 0;                 // `mcHintPuzzle`
    virtual display::Clip* adspanel() = 0;                  // the advert panel
    virtual display::Clip* levelCoinFloat() = 0;            // `numtext` of `mcGamePlayUI`
    virtual display::Clip* gallery() = 0;                   // `TGame1` of the level gallery
    virtual display::Clip* levelBonusPopup() = 0;             // `levelBonus` of the level page
    virtual display::DisplayObject* levelCompleteCoinCounter() = 0;  // `txtCoins` of `coinT` of `mcGameCong`
    // The title's gift parts: `bonus`, `mcGiftBox`, `mcGiftNotFound` and `BonusBox`.
    virtual display::Clip* titleClip(const char* name) = 0;
};

}  // namespace qv::economy
