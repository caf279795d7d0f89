// Writing into the shell's text clips: a text field itself, or the first text field inside a
// clip. The helper is the display runtime's own; the shell names it here.
#pragma once

#include "platform/display/text_field.h"

namespace qv::shell {

using display::setTextOf;

}  // namespace qv::shell
