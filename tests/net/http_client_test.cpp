// The HTTP client against the local asset server on loopback: every fault mode ends in the
// right event exactly once, progress with and without a known total, the size limit,
// cancelling, and callbacks that cancel or start requests themselves.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "net/net_fixture.h"

namespace qv::net {
namespace {

using qv::testing::RequestRecorder;
using Event = RequestRecorder::Event;
using qv::testing::NetTest;

// One fault and how its request must end. An HTTP error status is still a completion; `error` is
// for transfers that broke, so a body cut in half has status 200 and an error together.
struct FaultCase {
    const char* fault;  // control file rule, "" for none
    const char* path;
    int status;                         // expected status, 0 for none reported
    std::optional<HttpErrorKind> error;  // nullopt: a completion
    bool wholeBody;                     // the completion carries the file exactly
    bool lengthKnown;                   // progress carries the body's total (else 0)
};

// Shown by GoogleTest for a failing case, so that the fault and path can be read directly.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << "fault \"" << c.fault << "\" on " << c.path;
}

class FaultModes : public NetTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultModes, EndInTheRightEventExactlyOnce) {
    const FaultCase c = GetParam();
    // The rules must be in place before the request goes out, because the server picks the fault
    // when it answers.
    server.setFaults(c.fault);
    fetch(server.url(c.path));

    // These checks rely on `fetch` coming back only once the request has ended. A status may be
    // reported at most once, and not at all when the case expects 0.
    ASSERT_EQ(recorder.statuses.size(), c.status ? 1u : 0u);
    if (c.status) {
        EXPECT_EQ(recorder.statuses[0], c.status);
        EXPECT_EQ(recorder.events.front(), Event::Status) << "status comes before anything else";
    }
    if (c.error) {
        ASSERT_TRUE(recorder.error.has_value()) << "expected " << errorKindName(*c.error);
        EXPECT_EQ(recorder.error->kind, *c.error) << recorder.error->message;
        EXPECT_EQ(recorder.events.back(), Event::Error);
    } else {
        ASSERT_TRUE(recorder.response.has_value()) << recorder.error->message;
        EXPECT_EQ(recorder.response->status, c.status);
        EXPECT_EQ(recorder.events.back(), Event::Complete);
    }
    // Used for the cases that expect the whole file, and as the announced size when no response
    // exists. The missing QGame9 needs neither, since its total comes from the error page
    // received.
    const std::string file = std::string(c.path) == "small.txt" ? "hello, room\n" : qv::testing::levelBytes();
    if (c.wholeBody) {
        EXPECT_EQ(recorder.response->text(), file);
        ASSERT_FALSE(recorder.progress.empty());
        EXPECT_EQ(recorder.progress.back().first, file.size()) << "last progress is the whole body";
    }
    // The announced total is that of whatever body came: the file, or the error page.
    const std::uint64_t total =
        !c.lengthKnown ? 0u : recorder.response ? recorder.response->body.size() : file.size();
    // A halved transfer has no response, so its total stays the full file size although fewer
    // bytes came. Without a Content-Length the total is 0. The loaded count must rise strictly, so
    // repeating a report without new bytes is a failure.
    for (std::size_t i = 0; i < recorder.progress.size(); ++i) {
        EXPECT_EQ(recorder.progress[i].second, total) << "progress " << i;
        if (i > 0) {
            EXPECT_GT(recorder.progress[i].first, recorder.progress[i - 1].first);
        }
    }
    expectNothingMore();
}

INSTANTIATE_TEST_SUITE_P(
    AssetServer, FaultModes,
    ::testing::Values(
        FaultCase{"", "small.txt", 200, std::nullopt, true, true},
        FaultCase{"", "levels/QGame2.qpk", 200, std::nullopt, true, true},
        FaultCase{"", "levels/QGame9.qpk", 404, std::nullopt, false, true},
        FaultCase{"levels/*=404", "levels/QGame2.qpk", 404, std::nullopt, false, true},
        FaultCase{"*.qpk=500", "levels/QGame2.qpk", 500, std::nullopt, false, true},
        FaultCase{"levels/QGame2.qpk=half", "levels/QGame2.qpk", 200, HttpErrorKind::CutShort, false, true},
        FaultCase{"levels/*=slow", "levels/QGame2.qpk", 200, std::nullopt, true, true},
        FaultCase{"levels/*=nolength", "levels/QGame2.qpk", 200, std::nullopt, true, false},
        FaultCase{"small.txt=nolength", "small.txt", 200, std::nullopt, true, false}));

TEST_F(NetTest, CutShortBodyReportsLessThanTheAnnouncedTotal) {
    server.setFaults("levels/*=half");
    fetch(server.url("levels/QGame2.qpk"));
    ASSERT_TRUE(recorder.error.has_value());
    ASSERT_FALSE(recorder.progress.empty());
    // The total keeps the announced size instead of being corrected to what came, so a listener
    // can see that the body is incomplete.
    EXPECT_LT(recorder.progress.back().first, recorder.progress.back().second);
    EXPECT_EQ(recorder.progress.back().second, qv::testing::levelBytes().size());
}

TEST_F(NetTest, SlowDownloadReportsProgressInSteps) {
    server.setFaults("levels/*=slow");
    fetch(server.url("levels/QGame2.qpk"));
    ASSERT_TRUE(recorder.response.has_value());
    EXPECT_GT(recorder.progress.size(), 3u) << "a slow body arrives over several polls";
}

TEST_F(NetTest, FaultsSwitchBetweenRequests) {
    server.setFaults("small.txt=500");
    fetch(server.url("small.txt"));
    ASSERT_TRUE(recorder.response.has_value());
    EXPECT_EQ(recorder.response->status, 500);

    // Clears the record of the first request, so that the checks below see only the second. The
    // new rule text is a lone comment, which leaves no rule in force.
    recorder = {};
    server.setFaults("# lifted\n");
    fetch(server.url("small.txt"));
    ASSERT_TRUE(recorder.response.has_value());
    EXPECT_EQ(recorder.response->status, 200);
    EXPECT_EQ(recorder.response->text(), "hello, room\n");
}

struct LimitCase {
    const char* fault;
    std::size_t maxBytes;
    bool tooLarge;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << "fault \"" << c.fault << "\", limit " << c.maxBytes;
}

class SizeLimit : public NetTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SizeLimit, EndsOversizedDownloads) {
    const LimitCase c = GetParam();
    server.setFaults(c.fault);
    HttpOptions options;
    options.maxBytes = c.maxBytes;
    fetch(server.url("levels/QGame2.qpk"), options);
    if (c.tooLarge) {
        ASSERT_TRUE(recorder.error.has_value());
        EXPECT_EQ(recorder.error->kind, HttpErrorKind::TooLarge) << recorder.error->message;
        // The bytes that cross the limit must not be reported as progress before the request is
        // refused.
        for (const auto& [loaded, total] : recorder.progress) EXPECT_LE(loaded, c.maxBytes);
    } else {
        ASSERT_TRUE(recorder.response.has_value()) << recorder.error->message;
        EXPECT_EQ(recorder.response->body.size(), qv::testing::levelBytes().size());
    }
    expectNothingMore();
}

// The body is 200000 bytes long, so a limit of 150000 stops an unannounced body partway, while
// 200000 itself is still accepted. The cases with "nolength" matter because no header can give the
// size away there.
INSTANTIATE_TEST_SUITE_P(
    AssetServer, SizeLimit,
    ::testing::Values(LimitCase{"", 1000, true},               // refused from Content-Length
                      LimitCase{"levels/*=nolength", 1000, true},  // refused by the running count
                      LimitCase{"levels/*=nolength", 150000, true},
                      LimitCase{"", 200000, false},            // exactly the limit is fine
                      LimitCase{"levels/*=nolength", 200000, false}));

TEST_F(NetTest, AnnouncedLengthOverTheLimitIsRefusedBeforeAnyBody) {
    HttpOptions options;
    options.maxBytes = 1000;
    fetch(server.url("levels/QGame2.qpk"), options);
    ASSERT_TRUE(recorder.error.has_value());
    EXPECT_EQ(recorder.error->kind, HttpErrorKind::TooLarge);
    EXPECT_TRUE(recorder.progress.empty());
    // The status is still delivered, because the refusal is based on the headers that come with
    // it.
    EXPECT_EQ(recorder.statuses, std::vector<int>{200});
}

// The ways a caller can end a request. A handle owns its request, so emptying the handle or
// assigning another one over it must work like an explicit cancel.
enum class Stop { Cancel, DropHandle, ReplaceHandle };

enum class Before { Nothing, Briefly, FirstProgress };  // what runs before the cancel

struct CancelCase {
    const char* fault;
    Before before;
    Stop how;
};

std::ostream& operator<<(std::ostream& out, const CancelCase& c) {
    return out << "fault \"" << c.fault << "\", before " << static_cast<int>(c.before) << ", stop "
               << static_cast<int>(c.how);
}

class Cancelling : public NetTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(Cancelling, SilencesTheRequest) {
    const CancelCase c = GetParam();
    server.setFaults(c.fault);
    handle = client.get(server.url("levels/QGame2.qpk"), {}, recorder.callbacks());
    // A stalled answer never brings progress, so those cases wait for a short fixed time instead
    // of an event. With Before::Nothing the cancel comes before the client has been pumped at all.
    if (c.before == Before::FirstProgress)
        ASSERT_TRUE(pump.until([&] { return !recorder.progress.empty(); }));
    else if (c.before == Before::Briefly)
        pump.idle(std::chrono::milliseconds(50));
    // The request must still be running here, otherwise the silence checked below would prove
    // nothing.
    EXPECT_TRUE(handle.active());
    ASSERT_EQ(recorder.terminalEvents, 0);

    switch (c.how) {
        case Stop::Cancel: handle.cancel(); break;
        case Stop::DropHandle: handle = RequestHandle(); break;
        // The new request starts before the assignment gives up the old one, so both exist for a
        // moment. It has no callbacks, so anything the recorder still receives can only come from
        // the old request.
        case Stop::ReplaceHandle: handle = client.get(server.url("small.txt"), {}, {}); break;
    }
    // Counted after the stop, so the comparison covers only later events. A completion or error
    // reported during the stop itself is caught by the check on terminalEvents.
    const auto seen = recorder.events.size();
    pump.idle(std::chrono::milliseconds(300));
    EXPECT_EQ(recorder.events.size(), seen) << "reported after cancel";
    EXPECT_EQ(recorder.terminalEvents, 0);
    // The replacement request may or may not have finished by now, so the number of active
    // requests is not fixed in that case.
    if (c.how != Stop::ReplaceHandle) {
        EXPECT_EQ(client.activeCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(AssetServer, Cancelling,
                         ::testing::Values(CancelCase{"levels/*=slow", Before::FirstProgress, Stop::Cancel},
                                           CancelCase{"levels/*=slow", Before::FirstProgress, Stop::DropHandle},
                                           CancelCase{"levels/*=slow", Before::FirstProgress, Stop::ReplaceHandle},
                                           CancelCase{"levels/*=stall", Before::Briefly, Stop::Cancel},
                                           CancelCase{"levels/*=stall", Before::Briefly, Stop::DropHandle},
                                           CancelCase{"", Before::Nothing, Stop::Cancel},
                                           CancelCase{"", Before::Nothing, Stop::DropHandle}));

// The connect timeout covers only reaching the server. Here the connection succeeds and the answer
// never comes, so after 600 ms, six times the timeout, the request must still be active with not
// even a status reported.
TEST_F(NetTest, StallAfterConnectingIsNotAConnectTimeout) {
    server.setFaults("levels/*=stall");
    HttpOptions options;
    options.connectTimeoutMs = 100;
    handle = client.get(server.url("levels/QGame2.qpk"), options, recorder.callbacks());
    // Well past the connect timeout: the game sets no overall limit, so nothing ends it.
    pump.idle(std::chrono::milliseconds(600));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(handle.active());
    handle.cancel();
    pump.idle(std::chrono::milliseconds(100));
    EXPECT_TRUE(recorder.events.empty());
}

// Even an address that can be refused at once must be reported from a later poll. A callback run
// inside `get` would come before the caller has its handle, and the tests below that use `handle`
// in a callback depend on this.
TEST_F(NetTest, NothingIsReportedFromInsideGet) {
    RequestRecorder immediate;
    handle = client.get("ftp://127.0.0.1/x", {}, immediate.callbacks());
    EXPECT_TRUE(immediate.events.empty());
    ASSERT_TRUE(pump.until([&] { return immediate.finished(); }));
    EXPECT_EQ(immediate.error->kind, HttpErrorKind::BadAddress);
}

TEST_F(NetTest, HeadReportsStatusAndAnEmptyBody) {
    HttpOptions options;
    options.method = HttpMethod::Head;
    // The file is 200000 bytes, so applying the limit to the announced length would end this
    // request as TooLarge.
    options.maxBytes = 10;  // the announced length of a HEAD answer is not a body
    fetch(server.url("levels/QGame2.qpk"), options);
    ASSERT_TRUE(recorder.response.has_value()) << recorder.error->message;
    EXPECT_EQ(recorder.response->status, 200);
    EXPECT_TRUE(recorder.response->body.empty());
    EXPECT_TRUE(recorder.progress.empty());
}

TEST_F(NetTest, CallbackMayCancelItsOwnRequest) {
    server.setFaults("levels/*=slow");
    auto callbacks = recorder.callbacks();
    // Kept so that the replacement callback can still record the status before it cancels.
    auto record = callbacks.onStatus;
    callbacks.onStatus = [&, record](int s) {
        record(s);
        handle.cancel();
    };
    handle = client.get(server.url("levels/QGame2.qpk"), {}, callbacks);
    ASSERT_TRUE(pump.until([&] { return !recorder.statuses.empty(); }));
    pump.idle(std::chrono::milliseconds(200));
    // Status must be the only event: cancelling from within a callback brings neither a completion
    // nor an error afterwards.
    EXPECT_EQ(recorder.events, std::vector<Event>{Event::Status});
}

TEST_F(NetTest, CompletionMayStartTheNextRequest) {
    RequestRecorder second;
    // Lives outside the callback because a handle that goes away cancels its request; a local one
    // inside the lambda would end the second download immediately.
    RequestHandle next;
    auto callbacks = recorder.callbacks();
    auto record = callbacks.onComplete;
    callbacks.onComplete = [&, record](HttpResponse r) {
        record(std::move(r));
        next = client.get(server.url("levels/QGame2.qpk"), {}, second.callbacks());
    };
    handle = client.get(server.url("small.txt"), {}, callbacks);
    ASSERT_TRUE(pump.until([&] { return second.finished(); }));
    ASSERT_TRUE(second.response.has_value());
    EXPECT_EQ(second.response->body.size(), qv::testing::levelBytes().size());
    EXPECT_EQ(recorder.terminalEvents, 1);
}

TEST_F(NetTest, ManyRequestsAtOnceEachEndOnce) {
    // Given its full size before any callbacks are taken, because growing the vector later would
    // move the recorders away from under them.
    std::vector<RequestRecorder> recorders(12);
    std::vector<RequestHandle> handles;
    server.setFaults("levels/QGame3.qpk=500\nlevels/QGame4.qpk=half\n");
    server.addFile("levels/QGame3.qpk", "x");
    server.addFile("levels/QGame4.qpk", qv::testing::levelBytes());
    const char* paths[] = {"small.txt", "levels/QGame2.qpk", "levels/QGame3.qpk", "levels/QGame4.qpk"};
    for (std::size_t i = 0; i < recorders.size(); ++i)
        handles.push_back(client.get(server.url(paths[i % 4]), {}, recorders[i].callbacks()));
    // Twelve requests share four paths, three on each. Index 3 of every group of four is the
    // halved QGame4, the one path that ends in an error; the 500 on QGame3 counts as a completion.
    ASSERT_TRUE(pump.until([&] {
        for (const auto& r : recorders)
            if (!r.finished()) return false;
        return true;
    }));
    // Leaves time for a second ending to show up, which the exact count below would catch.
    pump.idle(std::chrono::milliseconds(100));
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        EXPECT_EQ(recorders[i].terminalEvents, 1) << i;
        EXPECT_EQ(recorders[i].error.has_value(), i % 4 == 3) << i;
    }
}

TEST_F(NetTest, DestroyingTheClientSilencesEverything) {
    RequestRecorder r;
    server.setFaults("levels/*=slow");
    {
        HttpClient local(scheduler);
        qv::testing::NetPump localPump(scheduler, local);
        // Kept in the fixture's handle, which outlives the client, so the checks after the block
        // use a handle whose client no longer exists.
        handle = local.get(server.url("levels/QGame2.qpk"), {}, r.callbacks());
        ASSERT_TRUE(localPump.until([&] { return !r.progress.empty(); }));
    }
    EXPECT_FALSE(handle.active());
    const auto seen = r.events.size();
    // The scheduler is still running, so a poll the client left behind would fire now. It must
    // neither report nor reach the destroyed client.
    scheduler.advanceBy(1000);
    EXPECT_EQ(r.events.size(), seen);
    handle.cancel();  // harmless once the client is gone
}

TEST_F(NetTest, ClientDestroyedInACallbackReportsNothingMore) {
    // Both requests fail in the same poll; the first report drops the client, and the
    // second, detached request must stay silent.
    auto local = std::make_unique<HttpClient>(scheduler);
    // Shared by both requests and raised by completions as well as errors, so any report after the
    // first shows in the count.
    int reports = 0;
    HttpCallbacks callbacks;
    callbacks.onComplete = [&](HttpResponse) { ++reports; };
    callbacks.onError = [&](const HttpError&) {
        ++reports;
        // Destroys the client while it is still delivering this very event, so after a callback
        // returns it must not touch its own members without first checking that it still exists.
        local.reset();
    };
    // Without `detach` the temporary handle would cancel the request at the end of the statement.
    local->get("ftp://127.0.0.1/first", {}, callbacks).detach();
    local->get("ftp://127.0.0.1/second", {}, callbacks).detach();
    // `local` is tested before every round because `advanceBy` can run the callback that destroys
    // it. The cap of 200 rounds turns a request that never ends into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 200 && local; ++i) {
        local->waitForActivity(5);
        scheduler.advanceBy(5);
    }
    ASSERT_EQ(local, nullptr) << "no request ended";
    scheduler.advanceBy(1000);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace qv::net
