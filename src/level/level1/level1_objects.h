// Level 1's scene objects by instance name: what each one offers, the flag it keeps, its
// receptacle's slots, its solution and the variant of its kind (docs/level1.md).
#pragma once

#include <string_view>

#include "level/objects/object_host.h"

namespace qv::level::level1 {

// The data of level 1's object named `name` (its close-up's object and the room's view of
// it share the name), or null.
const objects::ObjectData* level1ObjectData(std::string_view name);

}  // namespace qv::level::level1
