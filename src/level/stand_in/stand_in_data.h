// The state object of the stand-in levels 2 to 30: the shared fields and one flag, the exit
// door's ("puzzlesolved1"). Their scene clip is the runtime's own (behaviour "StandInGameMc"),
// with one paid hint that points at the door and the door's video solution (stand_in_hint.cpp).
#pragma once

#include <string_view>

#include "level/runtime/scene_clip.h"

namespace qv::level::stand_in {

class StandInData : public runtime::LevelState {
public:
    bool puzzlesolved1 = false;  // the exit door is open

    int itemCount() const override { return 0; }
    std::vector<Flag> flags() override { return {doorFlag()}; }
    Flag doorFlag() override { return {"puzzlesolved1", &puzzlesolved1}; }
};

class StandInGameMc : public runtime::SceneClip {
public:
    static constexpr const char* kBehaviour = "StandInGameMc";
    static constexpr int kHintId = 1;
    static constexpr int kDoorPart = 1;  // the part of the level whose video solution the room offers

protected:
    std::shared_ptr<runtime::LevelState> makeState() override { return std::make_shared<StandInData>(); }
    // The stand-ins have no intro: their inventory bar and settings show at once.
    bool introSeen() const override { return true; }
    // The heads-up display's hint button asks the shell for the door's hint, the room's
    // video button for the door's video solution.
    void navigationSwitches() override;
    void onSceneEntered(std::string_view label) override;
};

}  // namespace qv::level::stand_in
