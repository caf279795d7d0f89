// GameMc_1 (behaviour "GameMc_1"), level 1's scene clip: the shared flows of the level
// runtime on level 1's state object Data_1, with the 42 frames of its timeline (see
// docs/level-runtime.md). Level 1's rooms, items, puzzles, hints, intro and tutorial fill
// the runtime's hooks as they come.
#pragma once

#include "level/level1/data_1.h"
#include "level/runtime/scene_clip.h"

namespace qv::level::level1 {

class GameMc_1 : public runtime::SceneClip {
public:
    static constexpr const char* kBehaviour = "GameMc_1";
    static constexpr int kFrames = 42;

    Data_1& data() const { return static_cast<Data_1&>(state()); }

protected:
    std::shared_ptr<runtime::LevelState> makeState() override { return std::make_shared<Data_1>(); }
};

}  // namespace qv::level::level1
