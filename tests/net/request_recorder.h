// Records every event one request reports, in order, and drives the scheduler and the
// client until something happens, for the network tests.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_client.h"

namespace qv::testing {

struct RequestRecorder {
    enum class Event { Status, Progress, Complete, Error };
    std::vector<Event> events;
    std::vector<int> statuses;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;  // loaded, total
    std::optional<net::HttpResponse> response;
    std::optional<net::HttpError> error;
    int terminalEvents = 0;

    bool finished() const { return terminalEvents > 0; }

    net::HttpCallbacks callbacks() {
        net::HttpCallbacks cb;
        cb.onStatus = [this](int s) {
            events.push_back(Event::Status);
            statuses.push_back(s);
        };
        cb.onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
            events.push_back(Event::Progress);
            progress.emplace_back(loaded, total);
        };
        cb.onComplete = [this](net::HttpResponse r) {
            events.push_back(Event::Complete);
            response = std::move(r);
            ++terminalEvents;
        };
        cb.onError = [this](const net::HttpError& e) {
            events.push_back(Event::Error);
            error = e;
            ++terminalEvents;
        };
        return cb;
    }
};

// Drives virtual time and waits for network activity; the real-time bound only keeps a
// broken build from hanging, it is never what a test checks.
class NetPump {
public:
    NetPump(time::Scheduler& scheduler, net::HttpClient& client) : scheduler_(scheduler), client_(client) {}

    bool until(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
        const auto limit = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            step();
        }
        return true;
    }
    // Keeps everything running for a while, to show that nothing more gets reported.
    void idle(std::chrono::milliseconds span) {
        const auto limit = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < limit) step();
    }

private:
    void step() {
        if (client_.activeCount() > 0) client_.waitForActivity(5);
        else std::this_thread::sleep_for(std::chrono::milliseconds(2));
        scheduler_.advanceBy(5);
    }

    time::Scheduler& scheduler_;
    net::HttpClient& client_;
};

}  // namespace qv::testing
