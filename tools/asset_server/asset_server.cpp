// Request handling of the asset server: files from the directory, or the fault in force.
#include "asset_server/asset_server.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

#include "asset_server/served_path.h"

namespace qv::assetserver {
namespace {

using faultserver::FaultMode;

// Answers GET requests with whole files from the directory or with a fault. The constructor routes
// every path to handle(), which asks the shared server for the fault, checks the path, reads the
// file and hands the bytes back to that server to send. As the fault comes first, a 404 rule
// applies even to a path that would be forbidden.
std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

AssetServer::AssetServer(AssetServerOptions options) : root_(options.root), server_(options) {
    server_.http().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
}

void AssetServer::handle(const httplib::Request& req, httplib::Response& res) {
    const FaultMode fault = server_.faultFor(req.path);
    // Logged before the wait, as answerFault() leaves a stall only once the server stops; status 0
    // means no answer yet.
    if (fault == FaultMode::Stall) server_.log(req, 0, fault);
    if (server_.answerFault(fault, res)) {
        if (fault != FaultMode::Stall) server_.log(req, res.status, fault);
        return;
    }
    if (isForbiddenPath(req.path)) {
        res.status = 403;
        res.set_content("forbidden\n", "text/plain");
        return server_.log(req, 403, fault);
    }
    const auto file = resolveServedPath(root_, req.path);
    std::optional<std::string> body;
    // A file that resolves but cannot be opened leaves body unset, so it ends in the same 404.
    if (file) body = readWhole(*file);
    if (!body) {
        res.status = 404;
        res.set_content("not found\n", "text/plain");
        return server_.log(req, 404, fault);
    }
    res.status = 200;
    server_.log(req, 200, fault);
    server_.sendBody(fault, std::move(*body), std::string(contentTypeFor(*file)), res);
}

}  // namespace qv::assetserver
