// The local asset server: serves one directory over HTTP on 127.0.0.1 with the fault
// modes of FaultControl. bind() picks the port (0: an ephemeral one), run() serves until
// stop(), which may be called from any thread and also releases stalled requests.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "asset_server/fault_control.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qv::assetserver {

struct AssetServerOptions {
    std::filesystem::path root;
    int port = 0;  // 0: any free port
    std::vector<FaultRule> faults;
    std::optional<std::filesystem::path> controlFile;
    std::size_t slowChunkBytes = 1024;
    int slowPauseMs = 20;
    // One line per request ("GET /levels/QGame2.qpk 200 half"), and warnings; none when empty.
    std::function<void(const std::string&)> log;
};

class AssetServer {
public:
    explicit AssetServer(AssetServerOptions options);
    ~AssetServer();
    AssetServer(const AssetServer&) = delete;
    AssetServer& operator=(const AssetServer&) = delete;

    bool bind(std::string* error = nullptr);
    int port() const { return port_; }
    // Serves until stop(); false when it could not serve at all.
    bool run();
    void stop();

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    void serveStall(httplib::Response& res);
    // Waits up to `ms`, or less when the server is stopping; true when stopping.
    bool pauseOrStop(int ms);

    AssetServerOptions options_;
    FaultControl faults_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool running_ = false;  // inside run()
};

}  // namespace qv::assetserver
