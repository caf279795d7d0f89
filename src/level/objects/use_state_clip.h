// UseStateClip (behaviour "UseStateClip"): a receptacle that reacts to a used item. It rests on
// frame 1 (label "a1") until the inventory plays it from frame 2, and shows its last frame once
// its use flag is set. Frame 2 hides the hint bubble of that step; the last frame offers the
// receptacle's item, hides the room's hotspot `hides` once `hideNeeds` is set too, and in
// variant A marks the hint slot `hintSlot` as seen.
#pragma once

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class UseStateClip : public SceneObject {
public:
    static constexpr const char* kBehaviour = "UseStateClip";

protected:
    void onConstruct() override;

private:
    void lastFrame();
};

}  // namespace qv::level::objects
