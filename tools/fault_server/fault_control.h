// The faults in force: rules from the command line plus those of an optional control
// file, which is re-read whenever it changes so a running test can switch faults. Rules of
// the control file come first; the first match wins. Safe to call from the server's threads.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "fault_server/fault_rules.h"

namespace qv::faultserver {

class FaultControl {
public:
    using Warn = std::function<void(const std::string&)>;

    FaultControl(std::vector<FaultRule> fixedRules, std::optional<std::filesystem::path> controlFile,
                 Warn warn = {});

    FaultMode faultFor(std::string_view path);

private:
    void refreshLocked();

    std::vector<FaultRule> fixedRules_;
    std::optional<std::filesystem::path> controlFile_;
    Warn warn_;
    std::mutex mutex_;
    std::optional<std::string> fileText_;  // as last read; nullopt while there is no file
    std::vector<FaultRule> fileRules_;
};

}  // namespace qv::faultserver
