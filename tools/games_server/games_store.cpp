// The SQLite store of quorvane-games; see games_store.h.
#include "games_server/games_store.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <openssl/rand.h>

#include <chrono>
#include <memory>

namespace qv::gamesserver {
namespace {

// Keeps accounts, sessions, best scores and saved games in SQLite tables that refer to accounts by
// id. GamesStore::open prepares the file, the connection and this schema before a GamesStore
// exists. The query methods then hold mutex_ while a local Statement is prepared, bound in the
// order of its question marks and stepped. Sessions are stored and found by the hash of their
// token, and saved games carry a revision that decides whether a save may replace them.
const char* const kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts(id), created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL, account TEXT NOT NULL REFERENCES accounts(id), score INTEGER NOT NULL,
    updated INTEGER NOT NULL, PRIMARY KEY (board, account));
CREATE TABLE IF NOT EXISTS snapshots (
    account TEXT NOT NULL REFERENCES accounts(id), name TEXT NOT NULL, description TEXT NOT NULL,
    data BLOB NOT NULL, revision INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (account, name));
)";

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One prepared statement with its parameters bound in order; finalised when it goes.
class Statement {
public:
    // A failed prepare leaves stmt_ null and ok_ false; bind, row and run then do nothing more and
    // report failure, so callers check once at the end of the chain.
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    // Finalising a null statement does nothing, so this also suits a failed prepare.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& bind(const std::string& text) {
        // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
        // SQLite copy the text, so temporaries such as sha256Hex(token) may be gone before the
        // statement runs.
        ok_ = ok_ && sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement& bind(std::int64_t n) {
        ok_ = ok_ && sqlite3_bind_int64(stmt_, ++index_, n) == SQLITE_OK;
        return *this;
    }
    Statement& bind(const std::vector<std::uint8_t>& bytes) {
        ok_ = ok_ && sqlite3_bind_blob64(stmt_, ++index_, bytes.data(), bytes.size(), SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    // True while there is a row; false at the end or on an error (see ok()).
    bool row() {
        if (!ok_) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        // SQLITE_DONE is the normal end and keeps ok_ true; any other code, such as a lock that
        // outlasted the busy timeout, clears it.
        ok_ = rc == SQLITE_DONE;
        return false;
    }
    // For statements whose rows nobody reads: a single step carries out an INSERT, UPDATE or
    // DELETE completely.
    bool run() {
        row();
        return ok_;
    }
    bool ok() const { return ok_; }
    std::string text(int col) const {
        // The text is fetched before its length, since fetching may convert the value and change
        // the byte count. SQL NULL becomes an empty string.
        const auto* p = sqlite3_column_text(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, col)) : std::string();
    }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::vector<std::uint8_t> blob(int col) const {
        // SQLite returns a null pointer for a zero-length blob, so a game never saved comes out as
        // an empty vector.
        const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, col));
        return p ? std::vector<std::uint8_t>(p, p + sqlite3_column_bytes(stmt_, col)) : std::vector<std::uint8_t>();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
    bool ok_ = false;
};

// High half of the byte first: 0xA7 gives 10, then 7, so "a7".
std::string hex(const unsigned char* bytes, std::size_t n) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::string randomToken() {
    unsigned char bytes[32];
    // RAND_bytes returns 1 only on success. Callers must test for the empty string before using
    // the result as a key, id or token.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    return hex(bytes, sizeof bytes);
}

// The same text always gives the same 64 digits, which lets a presented token be found by its
// hash.
std::string sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr) != 1) return {};
    return hex(digest, n);
}

std::unique_ptr<GamesStore> GamesStore::open(const std::filesystem::path& file, std::string* error) {
    // Owner-only from the start; SQLite gives its -wal and -shm files the same mode.
    if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        if (error) *error = "cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "no memory");
        // A failed open can still leave a handle that has to be closed, and its message must be
        // read before that.
        sqlite3_close(db);
        return nullptr;
    }
    // Set before the schema runs, because that may have to wait for a lock as well.
    sqlite3_busy_timeout(db, 5000);  // another server on the same file may hold a write
    char* message = nullptr;
    // Runs at every open: IF NOT EXISTS leaves existing tables and rows alone, and SQLite wants
    // foreign_keys switched on anew for each connection.
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error) *error = file.string() + ": " + (message ? message : "cannot set up the tables");
        // SQLite allocated the message, so SQLite frees it, after the line above has copied it.
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<GamesStore>(new GamesStore(db));
}

// sqlite3_close refuses while statements are open; each Statement is local to a method and gone by
// now.
GamesStore::~GamesStore() { sqlite3_close(db_); }

// Search and insert share one lock, so two threads cannot both find the name missing. If another
// process adds it in between, the UNIQUE name makes the insert fail.
std::optional<Account> GamesStore::ensureAccount(const std::string& name) {
    std::lock_guard lock(mutex_);
    {
        // The inner block finalises the search before the insert starts.
        Statement find(db_, "SELECT id FROM accounts WHERE name = ?");
        if (find.bind(name).row()) return Account{find.text(0), name};
    }
    // 20 hex digits, 80 random bits. Cutting an empty token gives an empty id, caught on the next
    // line.
    const std::string id = randomToken().substr(0, 20);
    if (id.empty()) return std::nullopt;
    Statement insert(db_, "INSERT INTO accounts (id, name, created) VALUES (?, ?, ?)");
    if (!insert.bind(id).bind(name).bind(nowSeconds()).run()) return std::nullopt;
    return Account{id, name};
}

std::vector<Account> GamesStore::accounts() {
    std::lock_guard lock(mutex_);
    std::vector<Account> out;
    // `created` counts whole seconds, so accounts made in the same second are put in order by
    // name.
    Statement all(db_, "SELECT id, name FROM accounts ORDER BY created, name");
    while (all.row()) out.push_back({all.text(0), all.text(1)});
    return out;
}

std::optional<Account> GamesStore::account(const std::string& id) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT name FROM accounts WHERE id = ?");
    if (find.bind(id).row()) return Account{id, find.text(0)};
    return std::nullopt;
}

std::optional<std::string> GamesStore::createSession(const std::string& accountId) {
    std::string token = randomToken();
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    Statement insert(db_, "INSERT INTO sessions (token_hash, account, created) VALUES (?, ?, ?)");
    // The foreign key makes this fail for an account id that does not exist.
    if (!insert.bind(sha256Hex(token)).bind(accountId).bind(nowSeconds()).run()) return std::nullopt;
    return token;
}

std::optional<Account> GamesStore::sessionAccount(const std::string& token) {
    std::lock_guard lock(mutex_);
    // The join gets the account in the same query; an unknown or ended token simply finds no row.
    Statement find(db_,
                   "SELECT accounts.id, accounts.name FROM sessions JOIN accounts ON accounts.id = sessions.account "
                   "WHERE sessions.token_hash = ?");
    if (find.bind(sha256Hex(token)).row()) return Account{find.text(0), find.text(1)};
    return std::nullopt;
}

void GamesStore::endSession(const std::string& token) {
    std::lock_guard lock(mutex_);
    Statement(db_, "DELETE FROM sessions WHERE token_hash = ?").bind(sha256Hex(token)).run();
}

std::optional<std::int64_t> GamesStore::submitScore(const std::string& board, const std::string& accountId,
                                                    std::int64_t score) {
    std::lock_guard lock(mutex_);
    // Here `score` is the stored value and `excluded.score` the new one: with 500 stored, 300
    // leaves 500 and 700 makes it 700. A first score is inserted as it is.
    Statement upsert(db_,
                     "INSERT INTO scores (board, account, score, updated) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (board, account) DO UPDATE SET score = max(score, excluded.score), "
                     "updated = excluded.updated");
    if (!upsert.bind(board).bind(accountId).bind(score).bind(nowSeconds()).run()) return std::nullopt;
    // Read back under the same lock, as the upsert itself does not return the best.
    Statement best(db_, "SELECT score FROM scores WHERE board = ? AND account = ?");
    if (best.bind(board).bind(accountId).row()) return best.integer(0);
    return std::nullopt;
}

std::vector<ScoreEntry> GamesStore::topScores(const std::string& board, int limit) {
    std::lock_guard lock(mutex_);
    std::vector<ScoreEntry> out;
    // Equal scores are ordered by the time of their last update, earliest first.
    Statement top(db_,
                  "SELECT accounts.id, accounts.name, scores.score FROM scores JOIN accounts ON accounts.id = "
                  "scores.account WHERE scores.board = ? ORDER BY scores.score DESC, scores.updated LIMIT ?");
    top.bind(board).bind(static_cast<std::int64_t>(limit));
    while (top.row()) out.push_back({{top.text(0), top.text(1)}, top.integer(2)});
    return out;
}

std::optional<std::vector<Snapshot>> GamesStore::snapshots(const std::string& accountId) {
    std::lock_guard lock(mutex_);
    std::vector<Snapshot> out;
    // Oldest first: the game takes the first as its cloud copy, and it must stay the same one.
    Statement all(db_, "SELECT name, description, revision FROM snapshots WHERE account = ? ORDER BY rowid");
    all.bind(accountId);
    while (all.row()) out.push_back({all.text(0), all.text(1), {}, all.integer(2)});
    // row() returns false for the end and for an error alike; without this check a list cut short
    // would pass for a complete one.
    if (!all.ok()) return std::nullopt;
    return out;
}

// The account is part of the key, so a name that only another account uses is not found.
std::optional<Snapshot> GamesStore::snapshot(const std::string& accountId, const std::string& name) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT description, data, revision FROM snapshots WHERE account = ? AND name = ?");
    if (find.bind(accountId).bind(name).row()) return Snapshot{name, find.text(0), find.blob(1), find.integer(2)};
    return std::nullopt;
}

GamesStore::CreateOutcome GamesStore::createSnapshot(const std::string& accountId, const std::string& name) {
    std::lock_guard lock(mutex_);
    Statement count(db_, "SELECT count(*) FROM snapshots WHERE account = ?");
    // count(*) yields a row even when nothing matches, so no row means an error.
    if (!count.bind(accountId).row()) return CreateOutcome::Failed;
    // With 99 stored the hundredth may be created; with 100 the answer is TooMany, whatever the
    // name.
    if (static_cast<std::size_t>(count.integer(0)) >= kMaxSnapshotsPerAccount) return CreateOutcome::TooMany;
    // x'' is an empty blob, not NULL, as the data column requires. DO NOTHING lets a duplicate
    // name succeed without inserting.
    Statement insert(db_,
                     "INSERT INTO snapshots (account, name, description, data, revision, updated) "
                     "VALUES (?, ?, '', x'', 0, ?) ON CONFLICT DO NOTHING");
    if (!insert.bind(accountId).bind(name).bind(nowSeconds()).run()) return CreateOutcome::Failed;
    // The change count tells an insert (1) from a skipped duplicate (0). It belongs to the
    // connection, so it must be read before the lock is released.
    return sqlite3_changes(db_) == 1 ? CreateOutcome::Created : CreateOutcome::Exists;
}

// With revision 3 stored, a save based on 3 stores 4. A second save based on 3 matches no row and
// returns Conflict with 4 in `revision`. NotFound and Failed leave `revision` as it was.
SaveOutcome GamesStore::saveSnapshot(const std::string& accountId, const std::string& name, std::int64_t baseRevision,
                                     const std::string& description, const std::vector<std::uint8_t>& data,
                                     std::int64_t* revision) {
    std::lock_guard lock(mutex_);
    // One statement decides: it replaces only the revision the save names, so two servers on
    // the same file cannot both win either.
    Statement update(db_,
                     "UPDATE snapshots SET description = ?, data = ?, revision = revision + 1, updated = ? "
                     "WHERE account = ? AND name = ? AND revision = ?");
    if (!update.bind(description).bind(data).bind(nowSeconds()).bind(accountId).bind(name).bind(baseRevision).run())
        return SaveOutcome::Failed;
    // Account and name are the primary key, so at most one row can change.
    if (sqlite3_changes(db_) == 1) {
        *revision = baseRevision + 1;
        return SaveOutcome::Saved;
    }
    // Only explains why nothing was replaced: no such game, or a different revision.
    Statement find(db_, "SELECT revision FROM snapshots WHERE account = ? AND name = ?");
    if (!find.bind(accountId).bind(name).row()) return find.ok() ? SaveOutcome::NotFound : SaveOutcome::Failed;
    *revision = find.integer(0);
    return SaveOutcome::Conflict;
}

}  // namespace qv::gamesserver
