// qv-games-scores DB BOARD: prints the leaderboard BOARD of a quorvane-games database, best
// first, as "NAME:SCORE" joined by commas on one line (empty for none), for the scenarios
// that read back what the game submitted. Exit 1 when the database cannot be opened.
#include <iostream>

#include "games_server/games_store.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qv-games-scores DB BOARD\n";
        return 2;
    }
    std::string error;
    auto store = qv::gamesserver::GamesStore::open(argv[1], &error);
    if (!store) {
        std::cerr << "qv-games-scores: " << error << "\n";
        return 1;
    }
    std::string line;
    for (const auto& entry : store->topScores(argv[2], 100)) {
        if (!line.empty()) line += ",";
        line += entry.account.name + ":" + std::to_string(entry.score);
    }
    std::cout << line << "\n";
    return 0;
}
