// Level 1's scene clip as the host of its scene objects: their flags, the pick-up, the room's
// hotspots, the input lock they hold, and the scene's own timers, which go with the scene.
#include "level/level1/game_mc_1.h"
#include "level/level1/level1_objects.h"

namespace qv::level::level1 {

const objects::ObjectData* GameMc_1::objectData(std::string_view name) const { return level1ObjectData(name); }

bool GameMc_1::flag(std::string_view key) const {
    for (auto& [k, field] : data().flags()) {
        if (k == key) return *field;
    }
    return false;
}

void GameMc_1::setFlag(std::string_view key) {
    if (bool* field = flagOf(std::string(key))) {
        *field = true;
        store(key, true);
    }
}

bool GameMc_1::pickUp(int item, display::Point from) {
    if (!clickFunction(item, "obj_taken" + std::to_string(item), from)) return false;
    playsound("itemcollect");
    return true;
}

void GameMc_1::hideRoomHotspot(std::string_view name) {
    if (currentLabel() == kRoom) show(name, false);
}

void GameMc_1::holdInput(bool on) {
    objectHold_ = on;
    if (on) {
        state().enablefalse();
    } else {
        state().enabletrue();
    }
}

void GameMc_1::markHintSlotSeen(int slot) {
    if (slot >= 1 && slot < static_cast<int>(hints.seeHintArr.size())) hints.seeHintArr[static_cast<std::size_t>(slot)] = 1;
}

void GameMc_1::goToScene(std::string_view label) {
    if (isRoomLabel(label)) gotoAndStop(label);
}

runtime::SceneTimers& GameMc_1::sceneTimers() {
    sceneTimers_.attach(stage());
    return sceneTimers_;
}

void GameMc_1::sceneLeft(std::string_view next) {
    sceneTimers_.cancelAll();
    // An object that held the lock (the lock opening, a ring turning) is gone with its scene.
    if (objectHold_) holdInput(false);
    if (shownScene_ == "zoom12" && next != "zoom12") removeRingPuzzleButtons();
    shownScene_ = std::string(next);
}

}  // namespace qv::level::level1
