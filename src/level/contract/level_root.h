// LevelRoot, the root clip of a level package (behaviour "LevelRoot"): it holds the scene
// clip `gameMc` and what the shell hands over. `getAccess` takes the hand-over in the order
// the shell relies on: bridge to the scene clip, language, host, options, `responseFun`,
// level number, the level's record, and the scene clip to its start screen.
#pragma once

#include <memory>
#include <string>

#include "platform/display/clip.h"
#include "platform/record/value.h"

namespace qv::level {

class CommonCode;
class LevelHost;
class LevelSceneClip;

// The state object of a loaded level (flags, counters, lists): one per root, owned by it and
// gone with it, never a static that would outlive an unload. Each level's runtime derives it.
class LevelStateObject {
public:
    virtual ~LevelStateObject() = default;
};

class LevelRoot : public display::Clip {
public:
    static constexpr const char* kBehaviour = "LevelRoot";
    // The instance name of the scene clip in the root's art.
    static constexpr const char* kSceneName = "gameMc";

    std::shared_ptr<LevelSceneClip> gameMc;
    CommonCode* objCommon = nullptr;    // set by the shell before getAccess
    LevelHost* parentContainer = nullptr;  // null until the hand-over: the level runs alone
    record::Map obj;                   // the options object; unused by the levels
    record::Map bbj;                   // the level's record
    std::string languge = "english";  // fixed for the level's life
    int WalkThrough_url_no = 1;
    // Made by the scene clip when it is built; the scene clip works on it.
    std::shared_ptr<LevelStateObject> state;

    void getAccess(LevelHost* shell, record::Map options, const std::string& language, int level);

protected:
    void onConstruct() override;
};

}  // namespace qv::level
