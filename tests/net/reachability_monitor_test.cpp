// The reachability monitor against the local asset server: its first report, silence
// while nothing changes, every change reported once, and nothing after stop().
#include "platform/net/reachability_monitor.h"

#include <gtest/gtest.h>

#include <ostream>

#include "net/local_asset_server.h"
#include "net/raw_peer.h"
#include "net/request_recorder.h"

namespace qv::net {
namespace {

// Counts the probes going out, to be sure the monitor kept probing while it kept quiet.
class CountingHttp final : public HttpService {
public:
    explicit CountingHttp(HttpService& inner) : inner_(inner) {}
    RequestHandle get(std::string url, HttpOptions options, HttpCallbacks callbacks) override {
        // Counted before forwarding, so the number covers probes started, including one still in
        // flight.
        ++requests;
        return inner_.get(std::move(url), std::move(options), std::move(callbacks));
    }
    int requests = 0;

private:
    HttpService& inner_;
};

class Reachability : public ::testing::Test {
protected:
    // The monitor probes through counting, while the pump drives the client underneath it.
    Reachability() : client(scheduler), counting(client), pump(scheduler, client) {
        // Both spans are measured on the scheduler's clock, which the pump moves 5 ms per step, so
        // tests need not wait them out in real time.
        options.intervalMs = 200;
        options.probeTimeoutMs = 500;
    }

    // The monitor is built here and not in the constructor, so a test can set up files and faults
    // before the first probe.
    void watch(const std::string& url) {
        monitor.emplace(scheduler, counting, url, options, [this](bool available) { reports.push_back(available); });
        monitor->start();
    }
    // Runs until `n` more probes have gone out and ended.
    void runProbes(int n) {
        const int target = counting.requests + n;
        // Waits for one request beyond the target, taking the start of the next probe as the sign
        // that the last one has ended. From 0 requests, runProbes(4) returns when the fifth goes
        // out.
        ASSERT_TRUE(pump.until([&] { return counting.requests > target; }));
    }

    qv::testing::LocalAssetServer server;
    time::Scheduler scheduler;
    HttpClient client;
    CountingHttp counting;
    qv::testing::NetPump pump;
    ReachabilityOptions options;
    // Declared after the scheduler and the counting service it uses, so it is destroyed before
    // them.
    std::optional<ReachabilityMonitor> monitor;
    std::vector<bool> reports;
};

struct AnswerCase {
    const char* fault;
    const char* path;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.path << " " << c.fault; }

class FirstReport : public Reachability, public ::testing::WithParamInterface<AnswerCase> {};

// A missing file or a 500 still proves that the server can be reached, so each case expects true.
// Four probes with one report show that repeats stay silent.
TEST_P(FirstReport, AnyAnswerIsAvailableAndIsReportedOnce) {
    const auto [fault, path] = GetParam();
    server.addFile("ping.txt", "pong");
    server.setFaults(fault);
    watch(server.url(path));
    EXPECT_TRUE(reports.empty()) << "nothing before the first probe has ended";
    runProbes(4);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(monitor->available(), true);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstReport,
                         ::testing::Values(AnswerCase{"", "ping.txt"}, AnswerCase{"", "missing.txt"},
                                           AnswerCase{"ping.txt=500", "ping.txt"}));

TEST_F(Reachability, UnreachableAtStartReportsUnavailableOnce) {
    watch("http://127.0.0.1:" + std::to_string(qv::testing::closedLoopbackPort()) + "/ping.txt");
    runProbes(4);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(monitor->available(), false);
}

TEST_F(Reachability, StallingServerIsUnavailableOnceTheProbeTimesOut) {
    server.setFaults("*=stall");
    watch(server.url("ping.txt"));
    const auto started = scheduler.now();
    ASSERT_TRUE(pump.until([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});
    // Both readings come from the virtual clock, which moves only when the pump advances it, so
    // machine speed does not affect the comparison.
    EXPECT_GE(scheduler.now() - started, options.probeTimeoutMs) << "not before the probe timeout";
}

TEST_F(Reachability, EveryChangeIsReportedOnce) {
    server.addFile("ping.txt", "pong");
    watch(server.url("ping.txt"));
    runProbes(2);
    server.setFaults("*=stall");
    // One probe is already in flight when the rules change and may still end the old way, so
    // several are run after each switch.
    runProbes(3);
    server.setFaults("");
    runProbes(3);
    server.stop();  // now nothing listens: refused
    runProbes(3);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Reachability, StopSilencesTheProbeInFlight) {
    server.setFaults("*=stall");
    watch(server.url("ping.txt"));
    pump.idle(std::chrono::milliseconds(50));
    monitor->stop();
    // Ten timeouts make 5000 virtual ms, also 25 probe intervals, so a timer that survived stop()
    // would have fired by now.
    scheduler.advanceBy(10 * options.probeTimeoutMs);
    pump.idle(std::chrono::milliseconds(50));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(client.activeCount(), 0u);
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "the monitor left a timer behind";
}

TEST_F(Reachability, RestartReportsItsFirstResultAgain) {
    server.addFile("ping.txt", "pong");
    watch(server.url("ping.txt"));
    runProbes(1);
    monitor->stop();
    monitor->start();
    runProbes(2);
    // The second true shows that a restart forgets the last reported state, since an unchanged
    // result would otherwise stay silent.
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace qv::net
