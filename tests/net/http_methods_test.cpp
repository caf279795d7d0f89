// Requests with other methods than GET: what reaches the server (method, body, headers) for
// POST, PUT and DELETE, a large body sent at once without waiting for "100 Continue", and a
// body given to a GET left out.
#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

#include "net/request_recorder.h"
#include "platform/net/http_client.h"

namespace qv::net {
namespace {

// Answers every request with what it received: "METHOD|Content-Type|Expect|body".
class EchoServer {
public:
    EchoServer() {
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("Expect") + "|" + req.body,
                            "text/plain");
        };
        server_.Get("/echo", echo);
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Delete("/echo", echo);
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening already: requests wait in the queue until the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~EchoServer() {
        // A stop before the loop is up would be lost.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct MethodCase {
    HttpMethod method;
    std::string body;
    std::string echoed;
};

TEST(HttpMethods, EachMethodSendsWhatItShould) {
    EchoServer server;
    time::Scheduler scheduler;
    HttpClient client(scheduler);
    qv::testing::NetPump pump(scheduler, client);
    const std::string big(2 << 20, 'b');  // large enough that curl would wait for 100 Continue
    const MethodCase cases[] = {
        {HttpMethod::Post, R"({"score":3})", R"(POST|application/json||{"score":3})"},
        {HttpMethod::Put, "", "PUT|application/json||"},
        {HttpMethod::Put, big, "PUT|application/json||" + big},
        {HttpMethod::Delete, "", "DELETE|||"},
        {HttpMethod::Get, "ignored", "GET|||"},
    };
    for (const auto& c : cases) {
        HttpOptions options;
        options.method = c.method;
        options.body = c.body;
        if (c.method == HttpMethod::Post || c.method == HttpMethod::Put)
            options.headers.push_back("Content-Type: application/json");
        qv::testing::RequestRecorder recorder;
        RequestHandle handle = client.get(server.url(), options, recorder.callbacks());
        ASSERT_TRUE(pump.until([&] { return recorder.finished(); }));
        ASSERT_TRUE(recorder.response) << recorder.error->message;
        EXPECT_EQ(recorder.response->status, 200);
        EXPECT_TRUE(recorder.response->text() == c.echoed) << c.echoed.substr(0, 40);
    }
}

}  // namespace
}  // namespace qv::net
