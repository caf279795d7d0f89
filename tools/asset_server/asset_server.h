// The local asset server: serves one directory over HTTP on 127.0.0.1 with the fault modes
// of the shared loopback server. bind() picks the port (0: an ephemeral one), run() serves
// until stop(), which may be called from any thread and also releases stalled requests.
#pragma once

#include <filesystem>

#include "fault_server/loopback_server.h"

namespace qv::assetserver {

struct AssetServerOptions : faultserver::ServerOptions {
    std::filesystem::path root;
};

class AssetServer {
public:
    explicit AssetServer(AssetServerOptions options);

    bool bind(std::string* error = nullptr) { return server_.bind(error); }
    int port() const { return server_.port(); }
    // Serves until stop(); false when it could not serve at all.
    bool run() { return server_.run(); }
    void stop() { server_.stop(); }
    faultserver::LoopbackServer& server() { return server_; }

private:
    void handle(const httplib::Request& req, httplib::Response& res);

    std::filesystem::path root_;
    faultserver::LoopbackServer server_;
};

}  // namespace qv::assetserver
