// Failures below HTTP: nothing listening, a name that does not resolve, a connect that
// never completes, connections that break, and addresses the client refuses to fetch.
#include <gtest/gtest.h>

#include <ostream>

#include "net/raw_peer.h"
#include "net/request_recorder.h"
#include "platform/net/http_client.h"

namespace qv::net {
namespace {

using qv::testing::ScriptedPeer;

// Drives a real HttpClient against loopback peers that misbehave and checks which HttpErrorKind
// each failure becomes. Most tests go through fetchError, which starts the GET, pumps scheduler
// and client until the recorder has seen an end, and hands back the recorded error to compare. The
// parameterised suites reuse that path with scripted replies and with unfetchable addresses, while
// the redirect test expects success and so calls the client directly. The recorder is not cleared
// between requests, so a test makes just one.
class HttpFailure : public ::testing::Test {
protected:
    HttpFailure() : client(scheduler), pump(scheduler, client) {}

    // The returned reference points into recorder, so it stays valid for the rest of the test
    // body.
    const HttpError& fetchError(const std::string& url, HttpOptions options = {}) {
        handle = client.get(url, options, recorder.callbacks());
        EXPECT_TRUE(pump.until([&] { return recorder.finished(); })) << url;
        // Pumps on after the end so that a second completion or error would show up in the count
        // below.
        pump.idle(std::chrono::milliseconds(50));
        EXPECT_EQ(recorder.terminalEvents, 1);
        // Dereferencing an empty optional is undefined, so a request that completed gets a
        // placeholder error and the test fails on its expectations instead of crashing.
        if (!recorder.error) recorder.error = HttpError{HttpErrorKind::Other, "completed instead"};
        EXPECT_FALSE(recorder.response.has_value()) << url << " completed";
        return *recorder.error;
    }

    // Construction follows this order: the client takes the scheduler, and the pump keeps
    // references to both.
    time::Scheduler scheduler;
    HttpClient client;
    qv::testing::NetPump pump;
    qv::testing::RequestRecorder recorder;
    RequestHandle handle;
};

TEST_F(HttpFailure, ClosedPortIsRefused) {
    const auto& error = fetchError("http://127.0.0.1:" + std::to_string(qv::testing::closedLoopbackPort()) + "/x");
    EXPECT_EQ(error.kind, HttpErrorKind::Refused) << error.message;
    EXPECT_TRUE(recorder.statuses.empty());
}

TEST_F(HttpFailure, UnresolvableHostIsNoConnection) {
    // .invalid never resolves (RFC 6761).
    const auto& error = fetchError("http://levels.quorvane.invalid/QGame2.qpk");
    EXPECT_EQ(error.kind, HttpErrorKind::NoConnection) << error.message;
}

TEST_F(HttpFailure, ConnectThatNeverCompletesTimesOut) {
    qv::testing::UnansweredPeer peer;
    HttpOptions options;
    // Far below the pump's 20 second bound, so the client's own timeout is what ends the wait.
    options.connectTimeoutMs = 300;
    const auto& error = fetchError("http://127.0.0.1:" + std::to_string(peer.port()) + "/x", options);
    EXPECT_EQ(error.kind, HttpErrorKind::ConnectTimeout) << error.message;
}

struct BrokenCase {
    const char* reply;
    ScriptedPeer::Ending ending;
    HttpErrorKind kind;
    bool statusSeen;
};

// Describes a case by its ending and length, because the reply itself contains line breaks. The
// truncated 200 reply with Content-Length prints as "reset after 51 bytes" or "close after 51
// bytes".
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << (c.ending == ScriptedPeer::Ending::Reset ? "reset after " : "close after ")
               << std::string_view(c.reply).size() << " bytes";
}

class BrokenConnection : public HttpFailure, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenConnection, EndsInOneError) {
    const BrokenCase c = GetParam();
    ScriptedPeer peer(c.reply, c.ending);
    const auto& error = fetchError("http://127.0.0.1:" + std::to_string(peer.port()) + "/x");
    EXPECT_EQ(error.kind, c.kind) << error.message;
    EXPECT_EQ(recorder.statuses.size(), c.statusSeen ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptedPeers, BrokenConnection,
    ::testing::Values(
        // Closed before a single byte of answer.
        BrokenCase{"", ScriptedPeer::Ending::Close, HttpErrorKind::ConnectionLost, false},
        BrokenCase{"", ScriptedPeer::Ending::Reset, HttpErrorKind::ConnectionLost, false},
        // Reset in the middle of the body.
        BrokenCase{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789", ScriptedPeer::Ending::Reset,
                   HttpErrorKind::ConnectionLost, true},
        // A clean close that leaves the body shorter than announced.
        BrokenCase{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789", ScriptedPeer::Ending::Close,
                   HttpErrorKind::CutShort, true},
        // A chunked body that stops in the middle.
        BrokenCase{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n0123", ScriptedPeer::Ending::Close,
                   HttpErrorKind::CutShort, true}));

TEST_F(HttpFailure, RedirectIsFollowedAndOnlyTheFinalStatusReported) {
    // A ScriptedPeer serves a single connection, so each hop needs its own. The target comes first
    // because its port goes into the Location header.
    ScriptedPeer target("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok",
                        ScriptedPeer::Ending::Close);
    const std::string location = "http://127.0.0.1:" + std::to_string(target.port()) + "/moved";
    ScriptedPeer first("HTTP/1.1 302 Found\r\nLocation: " + location +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                       ScriptedPeer::Ending::Close);
    handle = client.get("http://127.0.0.1:" + std::to_string(first.port()) + "/x", {}, recorder.callbacks());
    ASSERT_TRUE(pump.until([&] { return recorder.finished(); }));
    // A finished request without a response has recorded an error, so the message can dereference
    // it.
    ASSERT_TRUE(recorder.response.has_value()) << recorder.error->message;
    // The 302 of the first hop must not show up here.
    EXPECT_EQ(recorder.statuses, std::vector<int>{200});
    EXPECT_EQ(recorder.response->text(), "ok");
}

class RefusedAddress : public HttpFailure, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedAddress, IsABadAddress) {
    const auto& error = fetchError(GetParam());
    EXPECT_EQ(error.kind, HttpErrorKind::BadAddress) << GetParam() << ": " << error.message;
}

INSTANTIATE_TEST_SUITE_P(Schemes, RefusedAddress,
                         ::testing::Values("ftp://127.0.0.1/QGame2.qpk", "file:///etc/passwd",
                                           "gopher://127.0.0.1/", "", "no scheme at all"));

}  // namespace
}  // namespace qv::net
