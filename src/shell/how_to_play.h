// The how-to-play screen ("hintPPage", frame 13): the panel playpanel_mc in playmc1, its
// animation `playpanel` (689 frames: it rests on frame 1 and is played from frame 2) and the
// skip button `skipbtn`. Played out (frame 689, where it stops) or skipped, it returns to the
// screen tutPage names:
//
//   tutPage 0 "gameselection" (then the title)   1 "settingpanel"
//           2 "gameselection1"                    3 "moreg" (then the title)
#pragma once

#include <memory>

#include "platform/display/clip.h"

namespace qv::shell {

class GameShell;

class HowToPlay {
public:
    static constexpr const char* kPanelClass = "playpanel_mc";
    static constexpr const char* kHolder = "playmc1";

    explicit HowToPlay(GameShell& shell) : shell_(shell) {}

    // Entering "hintPPage".
    void enter();
    // skipbtn: the animation stops, then the return.
    void skipfun();

    // The screen tutPage names; a value outside 0 to 3 counts as 0.
    static const char* returnTarget(int tutPage);

private:
    void finished();

    GameShell& shell_;
    std::weak_ptr<display::Clip> animation_;
};

}  // namespace qv::shell
