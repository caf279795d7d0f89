// Writing into the shell's text clips: a text field itself, or the first text field inside a
// clip (a label placed as a clip holding its field).
#pragma once

#include <string>

#include "platform/display/display_object.h"

namespace qv::shell {

// False when there is no object or no text field in it.
bool setTextOf(display::DisplayObject* object, const std::string& text);

}  // namespace qv::shell
