// quorvane-games run in-process on a thread (ephemeral loopback port, a fresh database, a
// control file for faults) and "devices": each a private storage folder of its own with the
// desktop client on one shared clock, stage and HTTP client, as two game instances on one
// machine would be. Taps go through the pointer router, as a finger's would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "games_server/games_server.h"
#include "net/request_recorder.h"
#include "platform/display/stage.h"
#include "platform/gameservices/local_game_services.h"
#include "platform/input/pointer_router.h"
#include "platform/net/http_client.h"
#include "storage/temp_dir.h"

namespace qv::testing {

class LocalGamesServer {
public:
    explicit LocalGamesServer(const TempDir& dir, std::vector<std::string> accounts = {"Ada", "Bruno"}) : dir_(dir) {
        gamesserver::GamesServerOptions options;
        options.database = dir / "games.db";
        options.keyFile = dir / "games.key";
        options.controlFile = dir / "games-faults.conf";
        options.accounts = std::move(accounts);
        options.slowChunkBytes = 64;
        options.slowPauseMs = 5;
        std::string error;
        server_ = gamesserver::GamesServer::create(std::move(options), &error);
        EXPECT_TRUE(server_) << error;
        if (!server_) return;
        EXPECT_TRUE(server_->bind(&error)) << error;
        thread_ = std::thread([this] { server_->run(); });
    }
    ~LocalGamesServer() { stop(); }
    void stop() {
        if (!server_) return;
        server_->stop();
        if (thread_.joinable()) thread_.join();
        server_.reset();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_()) + "/"; }
    std::string keyFile() const { return (dir_ / "games.key").string(); }
    gamesserver::GamesStore& store() { return server_->store(); }
    // Replaces the control file in one rename, so the server never reads half of it.
    void setFaults(const std::string& rules) const {
        dir_.write("games-faults.conf.new", rules);
        std::filesystem::rename(dir_ / "games-faults.conf.new", dir_ / "games-faults.conf");
    }

private:
    int port_() const { return server_ ? server_->port() : 0; }
    const TempDir& dir_;
    std::unique_ptr<gamesserver::GamesServer> server_;
    std::thread thread_;
};

class GamesTest : public ::testing::Test {
protected:
    GamesTest() : server(dir), http(scheduler), pump(scheduler, http), router(stage) {}

    struct Device {
        TempDir data;
        std::unique_ptr<storage::PrivateStorage> storage;
        std::unique_ptr<gameservices::LocalGameServices> client;
    };

    gameservices::LocalGameServicesConfig config() const {
        gameservices::LocalGameServicesConfig c;
        c.base = server.base();
        c.keyFile = server.keyFile();
        c.timeoutMs = 2000;
        return c;
    }
    // A device; `same` launches again on the storage of an earlier one.
    Device& device(Device* same = nullptr, gameservices::LocalGameServicesConfig c = {}) {
        if (c.base == gameservices::LocalGameServicesConfig{}.base) c = config();
        Device* d = same;
        if (!d) {
            devices.push_back(std::make_unique<Device>());
            d = devices.back().get();
            d->storage = std::make_unique<storage::PrivateStorage>(d->data.path());
        }
        d->client.reset();
        d->client = std::make_unique<gameservices::LocalGameServices>(scheduler, stage, http, *d->storage, c);
        return *d;
    }

    // Pumps the clock and the network until `done` (bounded in real time).
    bool until(const std::function<bool()>& done) { return pump.until(done); }
    // Taps the centre of the named object.
    bool tap(const std::string& path) {
        const auto object = stage.root().findByPath(path);
        if (!object || !object->visibleOnStage()) return false;
        const display::Rect b = object->stageBounds();
        const display::Point p{b.x + b.width / 2, b.y + b.height / 2};
        router.press(p);
        router.release(p);
        return true;
    }
    // Signs in through the chooser, picking the account row `row` ("account1", ...).
    bool signIn(Device& d, const std::string& row = "account1") {
        std::optional<gameservices::SignInResult> result;
        d.client->signIn([&](gameservices::SignInResult r) { result = r; });
        if (!until([&] { return d.client->chooserShowing() || result.has_value(); })) return false;
        if (!tap(row)) return false;
        return until([&] { return result.has_value(); }) && result->signedIn;
    }

    TempDir dir;
    LocalGamesServer server;
    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    net::HttpClient http;
    NetPump pump;
    input::PointerRouter router;
    std::vector<std::unique_ptr<Device>> devices;
};

}  // namespace qv::testing
