// The desktop's link opener: runs `xdg-open LINK` (or another program, for tests) with an
// argument vector through posix_spawnp, never through a shell, in its own session, and
// does not wait for it. Finished openers are reaped on later calls and at destruction.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/system/link_opener.h"

namespace qv::system {

class SystemLinkOpener final : public LinkOpener {
public:
    explicit SystemLinkOpener(std::string program = "xdg-open");
    ~SystemLinkOpener() override;
    SystemLinkOpener(const SystemLinkOpener&) = delete;
    SystemLinkOpener& operator=(const SystemLinkOpener&) = delete;

    bool open(std::string_view link) override;

private:
    void reapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace qv::system
