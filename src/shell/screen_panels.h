// What the screens of the shell share when they build themselves (beside screen_parts.h):
// touch handlers on named parts that may be missing (a damaged package shows less, it never
// stops the screen).
#pragma once

#include <functional>
#include <memory>

#include "platform/display/clip.h"

namespace qv::shell {

// The named part of `holder` (breadth first) as a clip, or null.
std::shared_ptr<display::Clip> partOf(const display::Clip* holder, const char* path);

// Sets `handler` for `type` on `object` under the key `key` (replacing an earlier one);
// nothing for a null object.
void listen(display::DisplayObject* object, display::EventType type, const char* key,
            std::function<void()> handler);

void setShown(display::DisplayObject* object, bool shown);

}  // namespace qv::shell
