// ItemClip (behaviour "ItemClip"): an item lying free in its scene. Taken, its image is hidden
// (and in the room the hotspot of its close-up); otherwise a tap on the image picks it up.
// Variant A (the item-6 clip) also releases the input lock when it comes on screen.
#pragma once

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class ItemClip : public SceneObject {
public:
    static constexpr const char* kBehaviour = "ItemClip";

protected:
    void onConstruct() override;
};

}  // namespace qv::level::objects
