// Entering and leaving a level: `GameLoadfun` from the gallery, the level page "game page"
// (frame 11) with its loading bar, tip and home button, loading the level's package
// (`gameload`), the hand-over (`loadComple`: the contract check, the level's own layer of
// the class space, the bridge filled, `getAccess`), and the ways out: `MainMenu`, the page's
// home button before the hand-over (`homefun`), the restart (`reset_btnFun`), play again
// from the level-complete screen (`playagnfn`), and a load that failed (`ErrorOnLoading`,
// `refFun`). The network monitor's reports (`onConnection`) show and hide the offline note.
//
// The loaded level is held in `MC`; its classes are the class-space layer named after its
// package, removed when the level is left, so a level entered again (or a newer version of
// it) loads cleanly. A level removed from inside one of its own handlers stays alive until
// the next scheduler turn.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/net/reachability_monitor.h"
#include "platform/packages/package.h"
#include "platform/record/value.h"
#include "platform/time/scheduler.h"
#include "shell/lifecycle.h"

namespace qv::level {
class LevelRoot;
}
namespace qv::display {
class Clip;
}

namespace qv::shell {

class GameShell;

class LevelEntry {
public:
    static constexpr int kGamePage = 11;  // "game page", right after the gallery
    static constexpr time::Millis kHomeButtonDelayMs = 1600;
    static constexpr time::Millis kHomeLeaveDelayMs = 500;
    static constexpr int kTipPages = 5;
    static constexpr int kMarkerZeros = 41;  // arrcurrentLevel: 41 zeros, then the level

    explicit LevelEntry(GameShell& shell);
    ~LevelEntry();
    LevelEntry(const LevelEntry&) = delete;
    LevelEntry& operator=(const LevelEntry&) = delete;

    // Enters level ssst (1 to 30; any other number is refused with a debug line).
    void GameLoadfun();
    // The level page's entry script.
    void gamePage();
    // Loads strUrl: the packaged file inside the app's bundle, or the cached file.
    void gameload();
    // Leaves the loaded level to the gallery.
    void MainMenu();
    // The level page's home button before the hand-over.
    void homefun();
    // Restart: the level's record emptied, the level left and entered again.
    void reset_btnFun();
    // Play again from the level-complete screen, without reloading.
    void playagnfn();
    // The load failed: the retry button, the message and the home button.
    void ErrorOnLoading(const std::string& why);
    // The retry button after a failed load.
    void refFun();
    // The network monitor's report.
    void onConnection(bool available);
    // Start-up step "purchase": the monitor of the configured probe address.
    void startNetworkMonitor();

    // The root of the loaded level, or null.
    level::LevelRoot* MainRefMc() const { return root_.get(); }
    bool holdsLevel() const { return root_ != nullptr; }
    int str() const { return str_; }
    const record::Map& obj() const { return obj_; }

private:
    void loadComple(packages::Package package);
    // The contract check, the class-space layer and the root; false (and the layer gone)
    // with `why` filled when the package is not a level the shell can hand over.
    bool takeLevel(packages::Package package, std::string& why);
    void fillBridge();
    // Saves the state with the held level's record (the state alone without one).
    void saveWithRecord();
    // What the pause needs of the held level.
    PlayingLevel playingLevel();
    void dropLevel();
    void showPart(const char* path, bool shown);
    std::shared_ptr<display::Clip> pagePart(const char* path);
    bool onGamePage() const;

    GameShell& shell_;
    std::shared_ptr<level::LevelRoot> root_;
    std::vector<std::shared_ptr<level::LevelRoot>> leaving_;  // freed on the next turn
    std::string layer_;  // the class-space layer of the held level
    int str_ = 0;
    record::Map obj_;
    // Each level page makes a new loader: a load or retry of an earlier one is not heard.
    std::uint64_t loader_ = 0;
    bool loaderListening_ = false;
    time::TimerId homeButtonTimer_ = 0;
    std::unique_ptr<net::ReachabilityMonitor> monitor_;
    std::minstd_rand random_;
};

}  // namespace qv::shell
