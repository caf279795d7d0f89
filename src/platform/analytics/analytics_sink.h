// The device's analytics service as the game uses it: named events with a few text
// parameters, handed over and forgotten. Delivery is the service's business; the game never
// learns whether an event arrived. A phone build puts the device's own service behind this.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv::analytics {

// The service's standard parameter names.
inline constexpr const char* kItemId = "item_id";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kLevelName = "level_name";

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> params;

    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // Takes the event at once; never fails in a way the caller sees.
    virtual void logEvent(const AnalyticsEvent& event) = 0;
};

// Keeps every event in memory, for tests of the game's logging.
class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    void logEvent(const AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace qv::analytics
