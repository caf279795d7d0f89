// CommonCode, the bridge: the one object that the shell, the in-level kit and every level
// package share. It carries the language, the sound switch, the pause flag, the level's copy
// of the coin balance, the help prices and the don't-ask-again switches, and forwards a
// level's requests to the shell that handed it over (`rootAccess`). Before a hand-over
// (`isMobilePlatform` false) the operations that need a shell do nothing, so a level
// package can also run by itself.
//
// The game's one singleton: getInstance() creates it on the first call and always returns
// that instance. The kit's root clip fetches it on its first frame; kit and level classes
// call getInstance() directly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/event.h"
#include "platform/record/value.h"

namespace qv::level {

class LevelHost;

class CommonCode {
public:
    // The game uses getInstance(); a separate instance serves only tests of the bridge itself.
    CommonCode();
    CommonCode(const CommonCode&) = delete;
    CommonCode& operator=(const CommonCode&) = delete;

    static CommonCode& getInstance();

    // ---- fields, in the game's order, with their defaults
    std::string languge = "english";
    std::string str3;  // language position as text, empty until chosen
    bool isMobilePlatform = false;  // a shell has handed a level over
    LevelHost* rootAccess = nullptr;
    bool common_var = false;
    bool pausevar = false;
    bool effctsound = true;
    bool bgsoundon = true;
    bool dontshow_hintvar = false;
    bool dontshow_videovar = false;
    bool dontshow_skipvar = false;
    int REQUIRED_SKIP_PUZZLE_COINS = 25;
    int REQUIRED_HINT_PUZZLE_COINS = 5;
    int REQUIRED_VIDEO_PUZZLE_COINS = 10;
    int coins = 0;
    std::vector<std::string> LanguageArray;  // "" then the 21 language names
    record::Map objData;

    // ---- operations, in the game's order
    void ResetGameFun(const display::Event& event = {});
    void Contact(const display::Event& event = {});
    void shareFun(const display::Event& event = {});
    void getAccess() {}
    void sound_ON();
    void main_lang();
    void funHome(const display::Event& event = {});
    void earnvisible(const display::Event& event = {});
    void funRateUs(const display::Event& event = {});
    void funFeedBack(const display::Event& event = {});
    void funMoregame(const display::Event& event = {});
    void funZelgame(const display::Event& event = {});
    void funWalkThrough(const display::Event& event = {});
    void funpausegame() { pausevar = false; }
    void funMoreBtnAction(const display::Event& event = {});
    void funsoundActions(const display::Event& = {}) { pausevar = false; }
    // Puzzle skips and hints asked through the bridge are free: the answer is true, given
    // before the call returns.
    void skipThisPuzzle(const std::function<void(bool)>& done);
    void videoThisPuzzle(int level, int part);
    void skipThisHint(int level, int hintId, const std::function<void(bool)>& done);

    // ---- wiring by the shell
    // How the maker's page is opened (funFeedBack, funMoregame, funZelgame, funMoreBtnAction).
    void setPageOpener(std::function<void(const std::string& url)> open, std::string pageUrl);
    const std::string& pageUrl() const { return pageUrl_; }
    // A shell that goes away lets go of the bridge: nothing may reach it afterwards.
    void detachHost(const LevelHost* host);

private:
    bool handedOver() const { return isMobilePlatform && rootAccess != nullptr; }
    void openPage();

    std::function<void(const std::string&)> openPage_;
    std::string pageUrl_;
};

}  // namespace qv::level
