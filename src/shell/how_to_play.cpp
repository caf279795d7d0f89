// The how-to-play screen; see how_to_play.h.
#include "shell/how_to_play.h"

#include "shell/game_shell.h"
#include "shell/screen_panels.h"
#include "shell/screen_parts.h"

namespace qv::shell {

const char* HowToPlay::returnTarget(int tutPage) {
    switch (tutPage) {
        case 1: return "settingpanel";
        case 2: return "gameselection1";
        case 3: return "moreg";
        default: return "gameselection";
    }
}

void HowToPlay::enter() {
    auto panel = replacePanel(shell_, kHolder, kPanelClass);
    if (!panel) return;
    listen(panel->findByPath("skipbtn").get(), display::EventType::Press, "skipfun", [this] { skipfun(); });
    auto animation = partOf(panel.get(), "playpanel");
    animation_ = animation;
    if (!animation) return;
    // Its last frame, 689 in the art: a shorter animation from a damaged package still returns.
    animation->addFrameScript(animation->totalFrames(), [this] { finished(); });
    animation->gotoAndPlay(2);
}

void HowToPlay::finished() {
    if (auto animation = animation_.lock()) animation->stop();
    shell_.gotoAndStop(returnTarget(shell_.tutPage));
}

void HowToPlay::skipfun() { finished(); }

}  // namespace qv::shell
