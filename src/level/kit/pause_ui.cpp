// The pause overlay; see pause_ui.h.
#include "level/kit/pause_ui.h"

#include "level/contract/level_scene.h"

namespace qv::level::kit {

void PauseUI::onConstruct() {
    addFrameScript(kIdlePage, [this] {
        stop();
        takeTouches(false);
    });
    addFrameScript(kOverlayPage, [this] {
        stop();
        takeTouches(true);
        // Wired on every entry under one key: one handler, however often the level pauses.
        onPress(this, [this](const display::Event&) { resume(); });
    });
}

void PauseUI::takeTouches(bool take) {
    setMouseEnabled(take);
    setMouseChildren(take);
}

void PauseUI::resume() {
    if (!showsOverlay()) return;
    gotoAndStop(kIdlePage);
    if (bridge().effctsound) {
        if (auto* scene = dynamic_cast<LevelScene*>(parent())) scene->playsound("soundBg");
    }
    bridge().funpausegame();
}

}  // namespace qv::level::kit
