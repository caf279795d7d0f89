// Request handling of the asset server: files from the directory, or the fault in force.
#include "asset_server/asset_server.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "asset_server/served_path.h"

namespace qv::assetserver {
namespace {

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

AssetServer::AssetServer(AssetServerOptions options)
    : options_(std::move(options)),
      faults_(options_.faults, options_.controlFile, options_.log),
      server_(std::make_unique<httplib::Server>()) {
    // Stalled requests each hold a worker until the server stops; leave room for many.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Short, because stop() waits for idle keep-alive connections to time out.
    server_->set_keep_alive_timeout(1);
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
}

AssetServer::~AssetServer() { stop(); }

bool AssetServer::bind(std::string* error) {
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", options_.port)) {
        port_ = options_.port;
    } else {
        port_ = -1;
    }
    if (port_ <= 0) {
        if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(options_.port);
        return false;
    }
    return true;
}

bool AssetServer::run() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return true;
        running_ = true;
    }
    const bool served = server_->listen_after_bind();
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    wake_.notify_all();
    return served;
}

void AssetServer::stop() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    // httplib's stop() does nothing until its loop has started, so a stop that races with
    // run() waits for the loop to be up (or run() to have ended) before pulling the plug.
    while (running_ && !server_->is_running()) wake_.wait_for(lock, std::chrono::milliseconds(1));
    lock.unlock();
    server_->stop();
}

bool AssetServer::pauseOrStop(int ms) {
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void AssetServer::serveStall(httplib::Response& res) {
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_; });
    }
    // Only reached while shutting down.
    res.status = 503;
    res.set_header("Connection", "close");
}

void AssetServer::handle(const httplib::Request& req, httplib::Response& res) {
    const FaultMode fault = faults_.faultFor(req.path);
    auto logLine = [&](int status) {
        if (options_.log)
            options_.log(req.method + " " + req.path + " " + std::to_string(status) +
                         (fault == FaultMode::None ? "" : " " + std::string(faultModeName(fault))));
    };
    switch (fault) {
        case FaultMode::NotFound:
            res.status = 404;
            res.set_content("not found\n", "text/plain");
            return logLine(404);
        case FaultMode::ServerError:
            res.status = 500;
            res.set_content("server error\n", "text/plain");
            return logLine(500);
        case FaultMode::Stall:
            logLine(0);
            return serveStall(res);
        default:
            break;
    }

    if (isForbiddenPath(req.path)) {
        res.status = 403;
        res.set_content("forbidden\n", "text/plain");
        return logLine(403);
    }
    const auto file = resolveServedPath(options_.root, req.path);
    std::optional<std::string> body;
    if (file) body = readWhole(*file);
    if (!body) {
        res.status = 404;
        res.set_content("not found\n", "text/plain");
        return logLine(404);
    }
    const std::string type(contentTypeFor(*file));
    auto content = std::make_shared<std::string>(std::move(*body));
    res.status = 200;
    logLine(200);

    switch (fault) {
        case FaultMode::Half:
            // Promise everything, deliver half, then fail the write so the server drops
            // the connection: the client sees a body shorter than its Content-Length.
            res.set_content_provider(content->size(), type,
                                     [content](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         const std::size_t half = content->size() / 2;
                                         if (offset < half) sink.write(content->data() + offset, half - offset);
                                         return false;
                                     });
            return;
        case FaultMode::Slow:
            res.set_content_provider(
                content->size(), type,
                [this, content](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::size_t n = std::min({length, options_.slowChunkBytes, content->size() - offset});
                    sink.write(content->data() + offset, n);
                    return !pauseOrStop(options_.slowPauseMs);
                });
            return;
        case FaultMode::NoLength:
            res.set_chunked_content_provider(
                type, [content](std::size_t offset, httplib::DataSink& sink) {
                    const std::size_t n = std::min<std::size_t>(16384, content->size() - offset);
                    if (n > 0) sink.write(content->data() + offset, n);
                    if (offset + n >= content->size()) sink.done();
                    return true;
                });
            return;
        default:
            res.set_content(*content, type);
            return;
    }
}

}  // namespace qv::assetserver
