// Fault rules in force, with the control file re-read when it changes.
#include "fault_server/fault_control.h"

#include <fstream>
#include <sstream>

namespace qv::faultserver {

FaultControl::FaultControl(std::vector<FaultRule> fixedRules,
                           std::optional<std::filesystem::path> controlFile, Warn warn)
    : fixedRules_(std::move(fixedRules)), controlFile_(std::move(controlFile)), warn_(std::move(warn)) {}

void FaultControl::refreshLocked() {
    if (!controlFile_) return;
    // The file is tiny: reading it at every request sees a change at the very next one,
    // even two edits within one tick of the file system's clock, which a stamp would miss.
    std::optional<std::string> text;
    if (std::ifstream in{*controlFile_, std::ios::binary}) {
        std::stringstream bytes;
        bytes << in.rdbuf();
        text = std::move(bytes).str();
    }
    if (text == fileText_) return;
    fileText_ = std::move(text);
    std::vector<std::string> errors;
    fileRules_ = fileText_ ? parseFaultRules(*fileText_, &errors) : std::vector<FaultRule>{};
    if (warn_)
        for (const auto& e : errors) warn_(controlFile_->string() + " " + e);
}

FaultMode FaultControl::faultFor(std::string_view path) {
    std::lock_guard lock(mutex_);
    refreshLocked();
    // A rule of the control file may say "none" to lift a command-line fault.
    if (const auto mode = firstMatch(fileRules_, path)) return *mode;
    return firstMatch(fixedRules_, path).value_or(FaultMode::None);
}

}  // namespace qv::faultserver
