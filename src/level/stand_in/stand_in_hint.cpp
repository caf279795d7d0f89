// The stand-in levels' help: the heads-up display's hint button asks the shell for hint 1
// (kind 0, a main-room hint), and a paid answer makes the exit door glow; the room's video
// button asks for the video solution of the level's part 1, the door.
#include <memory>

#include "level/contract/level_host.h"
#include "level/stand_in/stand_in_data.h"

namespace qv::level::stand_in {

void StandInGameMc::navigationSwitches() {
    auto button = mcGamePlayUI ? mcGamePlayUI->findByPath("BGhint") : nullptr;
    if (!button || !host()) return;  // a level run alone has no one to ask
    button->setVisible(true);
    std::weak_ptr<display::DisplayObject> self = weak_from_this();
    button->addEventListener(display::EventType::Press, "hint", [this, self](const display::Event&) {
        LevelHost* shell = host();
        if (!shell) return;
        shell->deductHintPuzzleCoinsNE(
            [this, self](bool paid) {
                if (!paid || !self.lock()) return;  // no answer reaches a level that is gone
                if (auto door = findByPath("door")) door->setGlow(display::GlowFilter{0xFFDF8F, 16, 16, 3});
            },
            shell->ssst(), kHintId, 0);
    });
}

void StandInGameMc::onSceneEntered(std::string_view label) {
    if (label != "main1") return;
    if (auto video = findByPath("videoBtn")) {
        video->addEventListener(display::EventType::Tap, "video", [this](const display::Event&) {
            if (LevelHost* shell = host()) bridge().videoThisPuzzle(shell->ssst(), kDoorPart);
        });
    }
}

}  // namespace qv::level::stand_in
