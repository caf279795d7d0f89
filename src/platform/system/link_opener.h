// Opening a web page or a mail link outside the game, and the recording opener that the
// headless mode and the tests use instead of the system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/link_check.h"

namespace qv::system {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the link to the system; false when the link is refused (see isOpenableLink)
    // or could not be handed over. Never waits for the page or the mail app.
    virtual bool open(std::string_view link) = 0;
};

class RecordingLinkOpener final : public LinkOpener {
public:
    bool open(std::string_view link) override {
        if (!isOpenableLink(link)) return false;
        opened.emplace_back(link);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace qv::system
