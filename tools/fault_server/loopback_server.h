// What the local servers share: an HTTP server on 127.0.0.1 (cpp-httplib) whose owner adds
// the routes, with the fault modes of FaultControl applied to any answer. bind() picks the
// port (0: an ephemeral one), run() serves until stop(), which may be called from any thread
// and also releases stalled requests.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "fault_server/fault_control.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qv::faultserver {

struct ServerOptions {
    int port = 0;  // 0: any free port
    std::vector<FaultRule> faults;
    std::optional<std::filesystem::path> controlFile;
    std::size_t slowChunkBytes = 1024;
    int slowPauseMs = 20;
    // One line per request ("GET /levels/QGame2.qpk 200 half"), and warnings; none when empty.
    std::function<void(const std::string&)> log;
};

class LoopbackServer {
public:
    explicit LoopbackServer(const ServerOptions& options);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Where the owner adds its routes, before run().
    httplib::Server& http() { return *server_; }

    bool bind(std::string* error = nullptr);
    int port() const { return port_; }
    // Serves until stop(); false when it could not serve at all.
    bool run();
    void stop();

    FaultMode faultFor(std::string_view path) { return faults_.faultFor(path); }
    // Answers the request when `fault` decides the answer by itself (404, 500, stall);
    // true then. Other faults shape the body and are applied by sendBody().
    bool answerFault(FaultMode fault, httplib::Response& res);
    // Sends `content` as the body, whole or as `fault` says: half, slow or without a length.
    void sendBody(FaultMode fault, std::string content, const std::string& type, httplib::Response& res);
    void log(const httplib::Request& req, int status, FaultMode fault) const;

private:
    void serveStall(httplib::Response& res);
    // Waits up to `ms`, or less when the server is stopping; true when stopping.
    bool pauseOrStop(int ms);

    ServerOptions options_;
    FaultControl faults_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool running_ = false;  // inside run()
};

// The command-line options every local server has: --port, --fault, --control,
// --slow-chunk, --slow-pause, --quiet. Looks at args[i] (and its value, moving i on).
enum class OptionTaken { NotMine, Taken, Bad };
OptionTaken takeServerOption(const std::vector<std::string>& args, std::size_t& i, ServerOptions& options,
                             bool& quiet, std::string* error);
extern const char* const kServerOptionsUsage;

// The program's life: blocks the stop signals, prints "listening on http://127.0.0.1:PORT"
// (flushed) as the first line of stdout, serves until SIGTERM or SIGINT and returns the exit
// code. `program` prefixes error messages.
int serveUntilSignalled(const char* program, LoopbackServer& server);

}  // namespace qv::faultserver
