// Matching analytics events in order; see analytics_expectation.h.
#include "app/analytics_expectation.h"

#include <sstream>

namespace qv::app {
namespace {

std::string shown(const analytics::AnalyticsEvent& e) {
    std::string s = e.name;
    for (const auto& [key, value] : e.params) s += " " + key + "=" + value;
    return s;
}

}  // namespace

std::optional<std::string> AnalyticsExpectation::check(const std::string& args,
                                                       const std::vector<analytics::AnalyticsEvent>& events) {
    std::istringstream in(args);
    analytics::AnalyticsEvent want;
    if (!(in >> want.name)) return "expect analytics needs an event name";
    for (std::string pair; in >> pair;) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos || eq == 0) return "expect analytics: '" + pair + "' is not KEY=VALUE";
        want.params[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    for (std::size_t i = next_; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.name != want.name) continue;
        bool all = true;
        for (const auto& [key, value] : want.params) {
            const auto it = e.params.find(key);
            all = all && it != e.params.end() && it->second == value;
        }
        if (!all) continue;
        next_ = i + 1;
        return std::nullopt;
    }
    std::string why = "no analytics event " + shown(want) + " after the last one matched";
    if (next_ < events.size()) why += "; next logged: " + shown(events[next_]);
    else why += "; none logged since";
    return why;
}

}  // namespace qv::app
