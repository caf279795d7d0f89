// What the desktop client's dialogs say, in one language (`lang`, a BCP 47 tag). The game
// fills them from its translation table; these defaults are its English.
#pragma once

#include <string>

namespace qv::gameservices {

struct DialogTexts {
    std::string lang = "en";
    std::string chooserTitle = "Choose an account";
    std::string chooserSubtitle = "to continue to Quorvane";
    std::string chooserEmpty = "There is no game account on this device yet.";
    std::string resolveTitle = "Game services";
    std::string resolveMissing = "Game services are not running on this device. Start them, then try again.";
    std::string resolveUpdate = "Game services need an update before this game can use them.";
    std::string resolveDisabled = "Game services are turned off on this device. Turn them on, then try again.";
    std::string retry = "Try again";
};

}  // namespace qv::gameservices
