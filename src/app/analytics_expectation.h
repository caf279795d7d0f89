// `expect analytics NAME [KEY=VALUE...]`: the analytics events of the run are checked in the
// order they were logged. Each expectation looks for the next event, after the one the
// previous expectation matched, with that name and at least those parameters; the events
// it passes over stay passed. A value with spaces is written in double quotes:
// `expect analytics REWARDED_AD-GIFT item_id="LVL BONUS"`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_sink.h"

namespace qv::app {

class AnalyticsExpectation {
public:
    // `args` is the rest of the line after "expect analytics"; `events` all of the run's.
    // nullopt when the expectation held; otherwise why not.
    std::optional<std::string> check(const std::string& args, const std::vector<analytics::AnalyticsEvent>& events);

private:
    std::size_t next_ = 0;  // the first event not yet passed over
};

}  // namespace qv::app
