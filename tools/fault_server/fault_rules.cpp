// Parsing and matching of fault rules.
#include "fault_server/fault_rules.h"

#include <fnmatch.h>

namespace qv::faultserver {
namespace {

// Reads PATTERN=MODE rules from text and picks the mode for a request path. A control file is
// split into lines, each line goes through the same parser as a single rule, and the resulting
// list keeps the order of the text. That order matters, because matching stops at the first rule
// that fits. Patterns and paths both lose their leading slashes, so the two sides compare alike.
struct ModeName {
    FaultMode mode;
    std::string_view name;
};
// Read in both directions, by name when parsing and by mode when logging, so a new mode needs its
// row here.
constexpr ModeName kModeNames[] = {
    {FaultMode::None, "none"},       {FaultMode::NotFound, "404"}, {FaultMode::ServerError, "500"},
    {FaultMode::Stall, "stall"},     {FaultMode::Half, "half"},    {FaultMode::Slow, "slow"},
    {FaultMode::NoLength, "nolength"},
};

std::string_view trim(std::string_view s) {
    // '\r' is included so that a control file with CRLF line ends parses the same; '\n' has
    // already been cut off by the line splitter.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string_view withoutLeadingSlash(std::string_view s) {
    while (!s.empty() && s.front() == '/') s.remove_prefix(1);
    return s;
}

}  // namespace

std::optional<FaultMode> parseFaultMode(std::string_view text) {
    for (const auto& m : kModeNames)
        if (m.name == text) return m.mode;
    return std::nullopt;
}

std::string_view faultModeName(FaultMode mode) {
    for (const auto& m : kModeNames)
        if (m.mode == mode) return m.name;
    return "?";
}

std::optional<FaultRule> parseFaultRule(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<FaultRule> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Split at the last '=': modes never contain one, patterns might.
    const auto eq = text.rfind('=');
    if (eq == std::string_view::npos) return fail("expected PATTERN=MODE in \"" + std::string(text) + "\"");
    const std::string_view pattern = withoutLeadingSlash(trim(text.substr(0, eq)));
    const std::string_view modeText = trim(text.substr(eq + 1));
    // Tested after the slashes are gone, so "/=404" is refused as well.
    if (pattern.empty()) return fail("empty pattern in \"" + std::string(text) + "\"");
    const auto mode = parseFaultMode(modeText);
    if (!mode)
        return fail("unknown fault mode \"" + std::string(modeText) +
                    "\" (404, 500, stall, half, slow, nolength, none)");
    return FaultRule{std::string(pattern), *mode};
}

std::vector<FaultRule> parseFaultRules(std::string_view text, std::vector<std::string>* errors) {
    std::vector<FaultRule> rules;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // Without a final newline, end is npos: the line above took all the rest, and emptying
        // text ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so an error names the line as an
        // editor shows it.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::string error;
        if (auto rule = parseFaultRule(line, &error)) rules.push_back(std::move(*rule));
        else if (errors) errors->push_back("line " + std::to_string(lineNumber) + ": " + error);
    }
    return rules;
}

std::optional<FaultMode> firstMatch(const std::vector<FaultRule>& rules, std::string_view path) {
    // fnmatch() needs a terminated string, which a string_view does not promise. The path "/"
    // becomes "", which "*" still matches.
    const std::string subject(withoutLeadingSlash(path));
    for (const auto& rule : rules)
        if (::fnmatch(rule.pattern.c_str(), subject.c_str(), 0) == 0) return rule.mode;
    return std::nullopt;
}

}  // namespace qv::faultserver
