// Watches whether one address answers: probes it over HTTP at an interval and tells its
// listener "available" or "unavailable" once the first probe of a start() has ended, and
// after that only when the answer changes. Any HTTP answer, whatever its status, counts
// as available: the server was reached. A probe that has not ended within the probe
// timeout (measured on the scheduler) counts as unavailable.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/net/http_service.h"
#include "platform/time/scheduler.h"

namespace qv::net {

struct ReachabilityOptions {
    time::Millis intervalMs = 30000;      // from the end of one probe to the start of the next
    time::Millis probeTimeoutMs = 10000;  // longer than this and the address counts as unavailable
    time::Millis connectTimeoutMs = 10000;
    HttpMethod method = HttpMethod::Head;
};

class ReachabilityMonitor {
public:
    using Listener = std::function<void(bool available)>;

    ReachabilityMonitor(time::Scheduler& scheduler, HttpService& http, std::string url,
                        ReachabilityOptions options, Listener listener);
    ~ReachabilityMonitor() { stop(); }
    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

    // Probes at once. After a stop(), a new start() reports its first result again.
    void start();
    // Ends the probe in flight and the timers; nothing is reported after this.
    void stop();
    bool running() const { return running_; }
    // The last result reported since start(); nullopt before the first probe has ended.
    std::optional<bool> available() const { return known_; }

private:
    void probe();
    void settle(bool available);

    time::Scheduler& scheduler_;
    HttpService& http_;
    std::string url_;
    ReachabilityOptions options_;
    Listener listener_;
    bool running_ = false;
    std::optional<bool> known_;
    RequestHandle probe_;
    time::TimerId probeTimeout_ = 0;
    time::TimerId nextProbe_ = 0;
};

}  // namespace qv::net
