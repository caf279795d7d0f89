// CodeLockState (behaviour "CodeLockState"): the code lock's state lamp. It keeps playing its
// frames in a loop while the lock is shut and shows its last frame once its flag (the
// lock's) is set. It takes no touches.
#pragma once

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class CodeLockState : public SceneObject {
public:
    static constexpr const char* kBehaviour = "CodeLockState";

protected:
    void onConstruct() override;
};

}  // namespace qv::level::objects
