// qv-games-snapshot DB ACCOUNT put FILE | get KEY: writes FILE's bytes as the saved game
// "quorSaveFile" of the account named ACCOUNT of a quorvane-games database (created when
// missing, saved over whatever revision is stored), or prints the JSON value of KEY in the
// stored one ("absent" without the key, "unreadable" when it is no JSON object, "none" without
// a saved game; KEY "@revision": the stored revision), for the scenarios that seed and read back the cloud copy. Exit 1 on a
// database fault, 2 for a malformed command line.
#include <fstream>
#include <iostream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "games_server/games_store.h"

namespace {

constexpr const char* kName = "quorSaveFile";

int put(qv::gamesserver::GamesStore& store, const std::string& accountId, const char* file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 1;
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto existing = store.snapshot(accountId, kName);
    if (!existing && store.createSnapshot(accountId, kName) != qv::gamesserver::GamesStore::CreateOutcome::Created)
        return 1;
    std::int64_t revision = existing ? existing->revision : 0;
    return store.saveSnapshot(accountId, kName, revision, "Saved game of quorvane", data, &revision) ==
                   qv::gamesserver::SaveOutcome::Saved
               ? 0
               : 1;
}

int get(qv::gamesserver::GamesStore& store, const std::string& accountId, const std::string& key) {
    auto snap = store.snapshot(accountId, kName);
    if (!snap) {
        std::cout << "none\n";
        return 0;
    }
    if (key == "@revision") {
        std::cout << snap->revision << "\n";
        return 0;
    }
    auto body = nlohmann::json::parse(snap->data.begin(), snap->data.end(), nullptr, false);
    if (!body.is_object()) std::cout << "unreadable\n";
    else if (!body.contains(key)) std::cout << "absent\n";
    else std::cout << body[key].dump() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string verb = argc == 5 ? argv[3] : "";
    if (verb != "put" && verb != "get") {
        std::cerr << "usage: qv-games-snapshot DB ACCOUNT put FILE | get KEY\n";
        return 2;
    }
    std::string error;
    auto store = qv::gamesserver::GamesStore::open(argv[1], &error);
    if (!store) {
        std::cerr << "qv-games-snapshot: " << error << "\n";
        return 1;
    }
    auto account = store->ensureAccount(argv[2]);
    if (!account) return 1;
    return verb == "put" ? put(*store, account->id, argv[4]) : get(*store, account->id, argv[4]);
}
