// The asset server run in-process on a thread, serving a fresh temporary directory on an
// ephemeral loopback port, with a control file the test writes to switch faults.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "asset_server/asset_server.h"
#include "storage/temp_dir.h"

namespace qv::testing {

class LocalAssetServer {
public:
    explicit LocalAssetServer(assetserver::AssetServerOptions options = {}) {
        std::filesystem::create_directories(dir_ / "root");
        options.root = dir_ / "root";
        options.controlFile = dir_ / "faults.conf";
        server_ = std::make_unique<assetserver::AssetServer>(std::move(options));
        std::string error;
        bound_ = server_->bind(&error);
        EXPECT_TRUE(bound_) << error;
        if (bound_) thread_ = std::thread([this] { server_->run(); });
    }
    ~LocalAssetServer() { stop(); }

    void stop() {
        if (!server_) return;
        server_->stop();
        if (thread_.joinable()) thread_.join();
        server_.reset();
    }

    int port() const { return server_ ? server_->port() : 0; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + "/" + path;
    }
    std::filesystem::path rootDirectory() const { return dir_ / "root"; }
    void addFile(const std::string& name, const std::string& content) const {
        dir_.write("root/" + name, content);
    }
    // Replaces the control file in one rename, so the server never reads half of it.
    void setFaults(const std::string& rules) const {
        dir_.write("faults.conf.new", rules);
        std::filesystem::rename(dir_ / "faults.conf.new", dir_ / "faults.conf");
    }

private:
    TempDir dir_;
    std::unique_ptr<assetserver::AssetServer> server_;
    std::thread thread_;
    bool bound_ = false;
};

}  // namespace qv::testing
