// The desktop's analytics service: every event becomes one JSON line appended to a log in
// private storage,
//
//   {"seq":41,"clock":5230,"time":"2026-12-27T14:03:11Z","name":"LEVEL_START",
//    "params":{"content_type":"LEVEL_STARTED","level_name":"1"}}
//
// `seq` counts on across launches, `clock` is the game clock in ms since launch, `time` the
// wall clock in UTC. The log is bounded: when the next line would take "analytics.jsonl" past
// `maxFileBytes` it becomes "analytics.1.jsonl" (replacing the older one) and a new file
// starts, so the two never hold more than twice the bound. Names, parameter names and
// values are cut to the service's limits, so every line stays short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/analytics/analytics_sink.h"
#include "platform/time/scheduler.h"

namespace qv::analytics {

struct JsonLinesLimits {
    std::size_t maxFileBytes = 512 * 1024;
    std::size_t maxNameBytes = 40;    // event and parameter names
    std::size_t maxValueBytes = 100;  // parameter values
    std::size_t maxParams = 25;
};

// One line of the log, read back.
struct LoggedEvent {
    std::uint64_t seq = 0;
    time::Millis clock = 0;
    AnalyticsEvent event;
};

class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr const char* kLogFile = "analytics.jsonl";
    static constexpr const char* kOlderLogFile = "analytics.1.jsonl";

    // `directory` is the private storage; the clock gives `clock`.
    JsonLinesAnalyticsSink(std::filesystem::path directory, const time::Scheduler& clock,
                           JsonLinesLimits limits = {});

    void logEvent(const AnalyticsEvent& event) override;

    // The sequence number the next event gets.
    std::uint64_t nextSeq() const { return nextSeq_; }
    // Both files, oldest first; lines that cannot be read are left out.
    std::vector<LoggedEvent> readBack() const;

private:
    std::string lineFor(const AnalyticsEvent& event) const;
    bool append(const std::string& line);

    std::filesystem::path dir_;
    const time::Scheduler& clock_;
    JsonLinesLimits limits_;
    std::uint64_t nextSeq_ = 1;
    std::optional<std::uint64_t> fileBytes_;  // size of the current file, once known
};

// One log line parsed; nullopt when it is not one.
std::optional<LoggedEvent> parseLogLine(std::string_view line);

}  // namespace qv::analytics
