// Links out of the game: the leave-game dialog `askpanel` that asks before a link takes the
// player to a page outside (askFun1, onclickyes1, onclickno), the new-release corner's tap
// (ReleasedGame), share (share_btnFun), the level-complete tile (newpromocongfun) and the
// more-games icon (zelClick). None of them changes the game's state; the link the dialog
// would open is `UrlSGet1` of the shell.
#pragma once

#include <string>

#include "platform/display/clip.h"

namespace qv::shell {

class GameShell;
struct ShellServices;

class OutboundLinks {
public:
    explicit OutboundLinks(GameShell& shell) : shell_(shell) {}

    // Shows the dialog for the shell's UrlSGet1, its texts in the language.
    void askFun1();
    // Yes: the dialog goes and UrlSGet1 opens (when there is one), then it is cleared.
    void onclickyes1();
    // No: the dialog goes; UrlSGet1 stays until the next opener sets it.
    void onclickno();
    // The corner's tap: NEW_RELEASE with the promoted game's name (from the corner's start-up
    // frame on), then the dialog for its store page.
    void ReleasedGame();
    // The share sheet with "Try it now" and the game's own store page, where there is one.
    void share_btnFun();
    // The level-complete tile's store page for its current page; nothing is logged.
    void newpromocongfun();
    // The more-games icon's store page.
    void zelClick();

private:
    void open(const std::string& link);

    GameShell& shell_;
};

// The more-games icon of the UI package "MOREGAME_ICON_panel" (behaviour "MoreGamesIcon"): a
// tap opens its store page through the shell standing on the stage, wherever the art shows it.
class MoreGamesIcon : public display::Clip {
public:
    static constexpr const char* kBehaviour = "MoreGamesIcon";
    explicit MoreGamesIcon(ShellServices& services) : services_(services) {}

protected:
    void onConstruct() override;

private:
    ShellServices& services_;
};

}  // namespace qv::shell
