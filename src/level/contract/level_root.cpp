// The level root's first frame and the hand-over; see level_root.h.
#include "level/contract/level_root.h"

#include "level/contract/level_host.h"
#include "level/contract/level_scene.h"

namespace qv::level {

void LevelRoot::onConstruct() {
    gameMc = child<LevelSceneClip>(kSceneName);
    addFrameScript(1, [this] {
        if (gameMc) gameMc->stop();
    });
}

void LevelRoot::getAccess(LevelHost* shell, record::Map options, const std::string& language, int level) {
    if (!gameMc) return;  // refused by the contract check before any hand-over
    gameMc->objCommon = objCommon;
    languge = language;
    parentContainer = shell;
    obj = std::move(options);
    if (parentContainer) parentContainer->responseFun();
    WalkThrough_url_no = level;
    bbj = parentContainer ? parentContainer->levelRecord(level) : record::Map();
    gameMc->handOver(objCommon);
}

}  // namespace qv::level
