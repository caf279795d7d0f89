// Pieces the shell's screens share: a panel created by class name into a holder clip (the
// holder's earlier panel goes), the title art hidden once the launch is counted, and the
// online buttons share_btn, news_btn (with its badge exm) and support with their rules, and
// the touch scrollers of the gallery's strip and of the story.
#pragma once

#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/input/touch_scroller.h"

namespace qv::shell {

class GameShell;

// A new instance of `className` as the only child of the holder `holderName` (a direct
// child of the shell), or null when the holder or the class is missing (the class lookup
// reports an unknown class on the debug text).
std::shared_ptr<display::Clip> replacePanel(GameShell& shell, const char* holderName, const std::string& className);

// title_pic hidden once SessionNumber is 2 or more: the title art belongs to start-up.
void hideTitlePicAfterFirstLaunch(GameShell& shell);

// Presses on share_btn, news_btn and support of `screen` go to share_btnFun, news_btnFun and
// ContactFun2; news_btn shows from 3 completed levels, its badge exm only while the promotion
// feed announces a campaign the player has not taken (get_now false, newGamelaunch "YES").
// Applied once, at the screen's entry.
void wireOnlineButtons(GameShell& shell, display::Clip& screen);

// A scroller over `content` inside its parent, the window of `viewportLength` units along the
// axis: hold area 10, an exponential ease-out of 800 ms, from the content's start (position
// 0) to where its end meets the window's. Null without touch input.
std::unique_ptr<input::TouchScroller> makeScroller(input::PointerRouter* pointer, std::shared_ptr<display::Clip> content,
                                                   input::TouchScroller::Axis axis, bool stickToTouch,
                                                   double viewportLength);

}  // namespace qv::shell
