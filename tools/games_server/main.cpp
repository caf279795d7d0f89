// quorvane-games: the local game-services server (accounts, sessions, leaderboards, saved
// games) on 127.0.0.1, with the fault modes of quorvane-assets. Prints "listening on
// http://127.0.0.1:PORT" as its first line; stops on SIGTERM/SIGINT.
#include <iostream>

#include "games_server/command_line.h"
#include "games_server/games_server.h"

int main(int argc, char** argv) {
    using namespace qv::gamesserver;
    std::string error;
    auto cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!cl) {
        std::cerr << "quorvane-games: " << error << "\n" << kUsage << qv::faultserver::kServerOptionsUsage;
        return 2;
    }
    if (cl->help) {
        std::cout << kUsage << qv::faultserver::kServerOptionsUsage;
        return 0;
    }
    if (!cl->quiet) cl->options.log = [](const std::string& line) { std::cerr << line << "\n"; };
    auto server = GamesServer::create(std::move(cl->options), &error);
    if (!server) {
        std::cerr << "quorvane-games: " << error << "\n";
        return 1;
    }
    return qv::faultserver::serveUntilSignalled("quorvane-games", server->server());
}
