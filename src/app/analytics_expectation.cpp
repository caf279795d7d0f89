// Matching analytics events in order; see analytics_expectation.h.
#include "app/analytics_expectation.h"

#include <algorithm>

namespace qv::app {
namespace {

// Writes an event the way a script line would, with quotes around a value that contains a space,
// so a failure message can be compared with the expectation.
std::string shown(const analytics::AnalyticsEvent& e) {
    std::string s = e.name;
    for (const auto& [key, value] : e.params)
        s += " " + key + "=" + (value.find(' ') == std::string::npos ? value : "\"" + value + "\"");
    return s;
}

}  // namespace

// Parses `args` into `want`, then scans `events` from `next_`. That index is kept between calls,
// so the caller has to pass a list that grows at its end; a parse error or a failed match leaves
// it unchanged.
std::optional<std::string> AnalyticsExpectation::check(const std::string& args,
                                                       const std::vector<analytics::AnalyticsEvent>& events) {
    analytics::AnalyticsEvent want;
    std::size_t at = 0;
    auto skipSpaces = [&] {
        while (at < args.size() && args[at] == ' ') ++at;
    };
    // A word ends at a space; a value in double quotes runs to the closing quote.
    auto word = [&](bool quotable) -> std::optional<std::string> {
        if (quotable && at < args.size() && args[at] == '"') {
            const auto close = args.find('"', at + 1);
            if (close == std::string::npos) return std::nullopt;
            std::string w = args.substr(at + 1, close - at - 1);
            at = close + 1;
            if (at < args.size() && args[at] != ' ') return std::nullopt;
            return w;
        }
        // For the last word `find` gives npos, which `min` turns into the end of the string.
        const auto end = std::min(args.find(' ', at), args.size());
        std::string w = args.substr(at, end - at);
        at = end;
        return w;
    };
    skipSpaces();
    want.name = word(false).value_or("");
    if (want.name.empty()) return "expect analytics needs an event name";
    for (skipSpaces(); at < args.size(); skipSpaces()) {
        const auto eq = args.find('=', at);
        const auto space = args.find(' ', at);
        // Refuses a word without `=`, one with an empty key, and one whose `=` belongs to a later
        // word: in `foo bar=1` the space at 3 comes before the `=` at 7, so `foo` is reported.
        if (eq == std::string::npos || eq == at || (space != std::string::npos && space < eq))
            return "expect analytics: '" + args.substr(at, space == std::string::npos ? space : space - at) +
                   "' is not KEY=VALUE";
        const std::string key = args.substr(at, eq - at);
        at = eq + 1;
        const auto value = word(true);
        if (!value) return "expect analytics: the value of " + key + " has no closing quote";
        // A repeated key keeps its last value.
        want.params[key] = *value;
    }
    for (std::size_t i = next_; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.name != want.name) continue;
        bool all = true;
        // Looks up the wanted parameters alone, so extra ones on the event do not prevent a match.
        for (const auto& [key, value] : want.params) {
            const auto it = e.params.find(key);
            all = all && it != e.params.end() && it->second == value;
        }
        if (!all) continue;
        // With `next_` at 2 and a match at 5, the next search starts at 6, and events 2 to 4 can
        // no longer match.
        next_ = i + 1;
        return std::nullopt;
    }
    std::string why = "no analytics event " + shown(want) + " after the last one matched";
    if (next_ < events.size()) why += "; next logged: " + shown(events[next_]);
    else why += "; none logged since";
    return why;
}

}  // namespace qv::app
