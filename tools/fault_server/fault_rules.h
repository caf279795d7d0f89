// Fault modes of the local servers and the rules that pick one per request path: parsing
// "PATTERN=MODE" (from the command line or the control file) and glob matching.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::faultserver {

enum class FaultMode {
    None,         // serve normally
    NotFound,     // "404"
    ServerError,  // "500"
    Stall,        // accept the request and never answer
    Half,         // full Content-Length, half the body, then close
    Slow,         // the body in small chunks with pauses
    NoLength,     // chunked, no Content-Length
};

struct FaultRule {
    std::string pattern;  // a glob over the path without its leading '/'; '*' also crosses '/'
    FaultMode mode = FaultMode::None;
};

std::optional<FaultMode> parseFaultMode(std::string_view text);
std::string_view faultModeName(FaultMode mode);

// "levels/*.qpk=half"; nullopt (and a reason in `error`) when malformed.
std::optional<FaultRule> parseFaultRule(std::string_view text, std::string* error = nullptr);

// The rules of a control file: one per line, blank lines and lines starting with '#'
// ignored. Malformed lines are skipped and described in `errors`.
std::vector<FaultRule> parseFaultRules(std::string_view text, std::vector<std::string>* errors = nullptr);

// The mode of the first rule whose pattern matches `path` (leading '/' ignored), nullopt
// when none matches (a matching "none" rule gives FaultMode::None, which is not nullopt).
std::optional<FaultMode> firstMatch(const std::vector<FaultRule>& rules, std::string_view path);

}  // namespace qv::faultserver
