// What quorvane-games keeps, in one SQLite database (WAL mode): accounts, sessions (only the
// SHA-256 of each token is stored), the best score of each account per leaderboard and the
// saved games of each account with their revisions. Every statement is prepared with bound
// parameters. Safe to call from the server's threads: one connection behind a mutex.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qv::gamesserver {

struct Account {
    std::string id;
    std::string name;
};

struct Snapshot {
    std::string name;
    std::string description;
    std::vector<std::uint8_t> data;
    std::int64_t revision = 0;
};

struct ScoreEntry {
    Account account;
    std::int64_t score = 0;
};

enum class SaveOutcome { Saved, Conflict, NotFound, Failed };

class GamesStore {
public:
    static constexpr std::size_t kMaxSnapshotsPerAccount = 100;

    // Opens (creating when missing) the database; nullopt with the reason when it cannot.
    static std::unique_ptr<GamesStore> open(const std::filesystem::path& file, std::string* error);
    ~GamesStore();
    GamesStore(const GamesStore&) = delete;
    GamesStore& operator=(const GamesStore&) = delete;

    // The account of that name, created when there is none.
    std::optional<Account> ensureAccount(const std::string& name);
    std::vector<Account> accounts();
    std::optional<Account> account(const std::string& id);

    // A new session for the account: its token (returned once, never stored as such).
    std::optional<std::string> createSession(const std::string& accountId);
    std::optional<Account> sessionAccount(const std::string& token);
    void endSession(const std::string& token);

    // Keeps the better of the stored and the new score; returns the best.
    std::optional<std::int64_t> submitScore(const std::string& board, const std::string& accountId,
                                            std::int64_t score);
    std::vector<ScoreEntry> topScores(const std::string& board, int limit);

    std::optional<std::vector<Snapshot>> snapshots(const std::string& accountId);  // without data
    std::optional<Snapshot> snapshot(const std::string& accountId, const std::string& name);
    // False when it exists already or the account has too many.
    enum class CreateOutcome { Created, Exists, TooMany, Failed };
    CreateOutcome createSnapshot(const std::string& accountId, const std::string& name);
    // Replaces revision `baseRevision`; `revision` receives the new one, or on a conflict the
    // one stored.
    SaveOutcome saveSnapshot(const std::string& accountId, const std::string& name, std::int64_t baseRevision,
                             const std::string& description, const std::vector<std::uint8_t>& data,
                             std::int64_t* revision);

private:
    explicit GamesStore(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    std::mutex mutex_;
};

// 32 random bytes as 64 hex digits; empty when the system has no randomness to give.
std::string randomToken();
std::string sha256Hex(const std::string& text);

}  // namespace qv::gamesserver
