// What the screens of the shell share when they build themselves: a panel created by class
// name into a holder of the current frame, and touch handlers on named parts that may be
// missing (a damaged package shows less, it never stops the screen).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/clip.h"

namespace qv::shell {

class GameShell;

// A new instance of `className` as the only child of the holder `holderName` (a direct
// child of the shell), or null when the holder or the class is missing (the class lookup
// reports an unknown class on the debug text).
std::shared_ptr<display::Clip> replacePanel(GameShell& shell, const char* holderName, const std::string& className);

// The named part of `holder` (breadth first) as a clip, or null.
std::shared_ptr<display::Clip> partOf(const display::Clip* holder, const char* path);

// Sets `handler` for `type` on `object` under the key `key` (replacing an earlier one);
// nothing for a null object.
void listen(display::DisplayObject* object, display::EventType type, const char* key,
            std::function<void()> handler);

void setShown(display::DisplayObject* object, bool shown);

}  // namespace qv::shell
