// Fault rules in force, with the control file re-read when its stamp changes.
#include "asset_server/fault_control.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace qv::assetserver {

FaultControl::FaultControl(std::vector<FaultRule> fixedRules,
                           std::optional<std::filesystem::path> controlFile, Warn warn)
    : fixedRules_(std::move(fixedRules)), controlFile_(std::move(controlFile)), warn_(std::move(warn)) {}

void FaultControl::refreshLocked() {
    if (!controlFile_) return;
    // A stat per request is cheap and sees a change at the very next request, which
    // is what a test switching faults between two requests needs.
    FileStamp now;
    struct stat st {};
    if (::stat(controlFile_->c_str(), &st) == 0) {
        now = FileStamp{true, static_cast<unsigned long long>(st.st_ino),
                        static_cast<unsigned long long>(st.st_size), st.st_mtim.tv_sec,
                        st.st_mtim.tv_nsec};
    }
    if (now == stamp_) return;
    stamp_ = now;
    fileRules_.clear();
    if (!now.present) return;
    std::ifstream in(*controlFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    fileRules_ = parseFaultRules(text.str(), &errors);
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

}  // namespace qv::assetserver
