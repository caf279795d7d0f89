// A hash of everything that decides how an object's content looks (for a clip: its whole
// visible subtree), without the object's own transform and alpha. The glow of an object is
// drawn once offscreen and reused while this signature stays the same.
#pragma once

#include <cstdint>

#include "platform/display/display_object.h"

namespace qv::render {

std::uint64_t contentSignature(const display::DisplayObject& object);

}  // namespace qv::render
