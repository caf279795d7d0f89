// Which addresses the game may hand to the system: http, https and mailto only (the scheme
// compared without regard to case), as printable ASCII without spaces, so no link can
// reach a local file, a script or another app's scheme, or hide a second argument.
#pragma once

#include <string_view>

namespace qv::system {

bool isOpenableLink(std::string_view link);

}  // namespace qv::system
