// The state object of the stand-in levels 2 to 30: the shared fields and one flag, the exit
// door's ("puzzlesolved1"). Their scene clip is the runtime's own (behaviour "StandInGameMc").
#pragma once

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

protected:
    std::shared_ptr<runtime::LevelState> makeState() override { return std::make_shared<StandInData>(); }
    // The stand-ins have no intro: their inventory bar and settings show at once.
    bool introSeen() const override { return true; }
};

}  // namespace qv::level::stand_in
