// The shell's lifecycle: pausing when the app goes to the background (or a rewarded video
// covers it), continuing from the pause popup `popupMc`, the hardware Back key with the exit
// dialog `exit_panel`, and quitting. The shell registers these reactions at start-up; from
// the preloader on ("started") they act on whatever screen is showing, differently while a
// level is being played.
#pragma once

#include <functional>
#include <optional>

namespace qv::shell {

class GameShell;

// What the pause needs of the level the shell plays; the level host hands it over once the
// level's package is loaded and takes it back when the level is left.
struct PlayingLevel {
    std::function<void()> stopMusic;   // the level's music channel
    std::function<void()> saveRecord;  // saves the state with the level's record map
    std::function<void()> soundreset;  // the level's own reaction to continuing
    std::function<void()> gamesound;   // the level music again, if the sound is on
};

class Lifecycle {
public:
    static constexpr int kFrameRate = 24;

    explicit Lifecycle(GameShell& shell) : shell_(shell) {}

    // A level is being played from now on / no more.
    void levelLoaded(PlayingLevel level) { level_ = std::move(level); }
    void levelLeft() { level_.reset(); }
    bool inLevel() const { return level_.has_value(); }

    void deActivate();
    void Activate();
    void continueFun();
    void soundreset();

    // The hardware Back key; true when the shell took it (the platform's default action,
    // leaving the app, is then prevented). Other keys never reach the shell.
    bool buttonPressed();
    void exit_viewfun();
    void quitFun();
    void Enter_in();
    // Saves, then asks the app to end after the current handler has returned.
    void quit_it_fun();
    // The whole state, with the level's record while a level is played.
    void saveState();

private:
    GameShell& shell_;
    std::optional<PlayingLevel> level_;
};

}  // namespace qv::shell
