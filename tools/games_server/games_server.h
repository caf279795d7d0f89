// The local game-services server: the HTTP API of docs/game-services.md over a GamesStore, on
// the shared loopback server with its fault modes. Listing accounts and signing in need the
// device key (from a file only the same system user can read); every other call needs a
// session token, checked at each call. Bodies are JSON and bounded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fault_server/loopback_server.h"
#include "games_server/games_store.h"

namespace qv::gamesserver {

struct GamesServerOptions : faultserver::ServerOptions {
    std::filesystem::path database;
    std::filesystem::path keyFile;      // read, or created with a new random key (mode 0600)
    std::vector<std::string> accounts;  // created when missing
};

class GamesServer {
public:
    static constexpr int kApiVersion = 1;
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    static constexpr std::size_t kMaxDescriptionBytes = 1024;

    // nullptr, with the reason, when the database or the key file cannot be set up.
    static std::unique_ptr<GamesServer> create(GamesServerOptions options, std::string* error);

    bool bind(std::string* error = nullptr) { return server_.bind(error); }
    int port() const { return server_.port(); }
    bool run() { return server_.run(); }
    void stop() { server_.stop(); }
    faultserver::LoopbackServer& server() { return server_; }
    GamesStore& store() { return *store_; }

private:
    GamesServer(GamesServerOptions options, std::unique_ptr<GamesStore> store, std::string deviceKey);
    void routes();

    GamesServerOptions options_;
    std::unique_ptr<GamesStore> store_;
    std::string deviceKey_;
    faultserver::LoopbackServer server_;
};

// The key in `file`, or a new one written there (owner-only); empty, with the reason, when
// neither works.
std::string loadOrCreateDeviceKey(const std::filesystem::path& file, std::string* error);

}  // namespace qv::gamesserver
