// quorvane-games at its HTTP edge: sessions and the device key checked on every call,
// bounded bodies, hostile names, the database in WAL mode with an owner-only key, and the
// program's own life.
#include <httplib.h>
#include <sys/stat.h>

#include <sqlite3.h>

#include "gameservices/games_fixture.h"
#include "games_server/command_line.h"
#include "net/child_process.h"

namespace qv::gamesserver {
namespace {

using qv::testing::TempDir;

// Talks plain HTTP to a server running on a thread of the test process, and looks at its files on
// disk while it runs. Each test gets an empty folder, a new server and a client for its port. The
// device key is read from the server's key file and opens the account list and sign-in; the token
// from signing in opens the rest. The last test leaves the fixture aside and starts the real
// program as a child process.
class GamesServerEdge : public ::testing::Test {
protected:
    // The client wants scheme, host and port only, so the slash that ends base() is cut off.
    GamesServerEdge() : server(dir), client(server.base().substr(0, server.base().size() - 1)) {
        key = dir.read("games.key");
        // The key file's last character is not part of the key sent in the header. The server is
        // constructed before this body runs, so the file is there to read.
        key.pop_back();
    }
    httplib::Headers device() const { return {{"X-Device-Key", key}}; }
    // Takes the first account in the list and trades its id for a session token; both calls carry
    // the device key.
    std::string signIn() {
        const auto accounts = client.Get("/v1/accounts", device());
        const auto id = nlohmann::json::parse(accounts->body)["accounts"][0]["id"].get<std::string>();
        const auto session =
            client.Post("/v1/sessions", device(), nlohmann::json{{"account", id}}.dump(), "application/json");
        return nlohmann::json::parse(session->body)["token"].get<std::string>();
    }

    // The server keeps a reference to the folder, so the folder is declared first and outlives it.
    TempDir dir;
    qv::testing::LocalGamesServer server;
    httplib::Client client;
    std::string key;
};

TEST_F(GamesServerEdge, EveryAccountCallNeedsAValidSessionAndSigningInTheDeviceKey) {
    const std::string token = signIn();
    struct Route {
        const char* method;
        const char* path;
    };
    const Route routes[] = {{"GET", "/v1/me"},
                            {"DELETE", "/v1/sessions/current"},
                            {"POST", "/v1/leaderboards/levels/scores"},
                            {"GET", "/v1/leaderboards/levels"},
                            {"GET", "/v1/snapshots"},
                            {"GET", "/v1/snapshots/quorSaveFile"},
                            {"POST", "/v1/snapshots"},
                            {"PUT", "/v1/snapshots/quorSaveFile"}};
    // One body carries the fields of all the writing routes, so a refusal is about the session and
    // not about a missing field.
    const std::string body = R"({"score":1,"name":"quorSaveFile","revision":0,"description":"","data":""})";
    for (const auto& route : routes) {
        // The four cases are no header, an unknown token of 64 zeros, a real token with one
        // character too many, and a real token without the "Bearer " prefix. With eight routes
        // that makes 32 calls.
        for (const std::string& bearer : {std::string(), std::string("Bearer ") + std::string(64, '0'),
                                          std::string("Bearer ") + token + "0", token}) {
            httplib::Headers h;
            if (!bearer.empty()) h.emplace("Authorization", bearer);
            httplib::Result r = std::string(route.method) == "GET"      ? client.Get(route.path, h)
                                : std::string(route.method) == "DELETE" ? client.Delete(route.path, h)
                                : std::string(route.method) == "PUT"
                                    ? client.Put(route.path, h, body, "application/json")
                                    : client.Post(route.path, h, body, "application/json");
            // A call that got no answer has no status to read, so this has to come first.
            ASSERT_TRUE(r) << route.path;
            EXPECT_EQ(r->status, 401) << route.method << " " << route.path << " with '" << bearer << "'";
        }
    }
    // An empty key, a wrong key of the right length, and the real key without its first character.
    // These get 403, while a bad session gets 401.
    for (const std::string& wrong : {std::string(), std::string(key.size(), 'a'), key.substr(1)}) {
        EXPECT_EQ(client.Get("/v1/accounts", {{"X-Device-Key", wrong}})->status, 403);
        EXPECT_EQ(client.Post("/v1/sessions", {{"X-Device-Key", wrong}}, "{}", "application/json")->status, 403);
    }
    EXPECT_EQ(client.Get("/v1/status")->status, 200) << "the availability probe needs nothing";
}

TEST_F(GamesServerEdge, RefusesOversizedAndMalformedBodiesAndHostileNames) {
    const httplib::Headers auth = {{"Authorization", "Bearer " + signIn()}};
    // One byte over the limit. Spaces alone are not valid JSON either, so 413 and not 400 shows
    // that the size is judged before the content.
    const std::string big(GamesServer::kMaxBodyBytes + 1, ' ');
    EXPECT_EQ(client.Post("/v1/snapshots", auth, big, "application/json")->status, 413);
    // In order: no JSON, the wrong top-level type, a name that is not a string, then names with a
    // space, a path, SQL and a non-ASCII letter.
    for (const char* body : {"", "[]", "{\"name\":5}", "{\"name\":\"a b\"}", "{\"name\":\"../x\"}",
                             "{\"name\":\"x'); DROP TABLE snapshots;--\"}", "{\"name\":\"\\u00e9\"}"})
        EXPECT_EQ(client.Post("/v1/snapshots", auth, body, "application/json")->status, 400) << body;
    // The snapshot has to exist, so that the PUT calls below are refused for their bodies and not
    // for an unknown name.
    EXPECT_EQ(client.Post("/v1/snapshots", auth, R"({"name":"quorSaveFile"})", "application/json")->status, 201);
    for (const char* body : {R"({"revision":0,"description":"","data":"!!!!"})",
                             R"({"revision":"0","description":"","data":""})", R"({"description":"","data":""})"})
        EXPECT_EQ(client.Put("/v1/snapshots/quorSaveFile", auth, body, "application/json")->status, 400) << body;
    const std::string longDescription =
        nlohmann::json{{"revision", 0}, {"description", std::string(2000, 'd')}, {"data", ""}}.dump();
    EXPECT_EQ(client.Put("/v1/snapshots/quorSaveFile", auth, longDescription, "application/json")->status, 400);
    // The escaped slash must not let a name reach outside the snapshots.
    EXPECT_EQ(client.Get("/v1/snapshots/..%2Fetc", auth)->status, 404);
    // Nothing of the hostile names reached the tables.
    const auto list = nlohmann::json::parse(client.Get("/v1/snapshots", auth)->body);
    // The one entry is the quorSaveFile created above.
    EXPECT_EQ(list["snapshots"].size(), 1u);
}

TEST_F(GamesServerEdge, KeepsItsDataInWalModeAndOwnerOnly) {
    for (const char* file : {"games.key", "games.db", "games.db-wal"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / file).c_str(), &st), 0) << file;
        // The mask keeps the permission bits alone; 0600 is read and write for the owner and
        // nothing for anyone else.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file << ": the player's data is theirs";
    }
    // A second connection to the live database. WAL mode is stored in the file itself, so this
    // connection reports what the server set.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "games.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    // Prepared before signing in but first stepped afterwards, so the count includes the new
    // session's row.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sessions WHERE token_hash = ?", -1, &stmt, nullptr),
              SQLITE_OK);
    const std::string token = signIn();
    sqlite3_bind_text(stmt, 1, token.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The raw token is looked up in the hash column; a token stored as it is would be found and
    // give 1.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0) << "tokens are not stored as such";
    // SQLite refuses to close a connection that still has unfinalized statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST(GamesServerProgram, ServesAndStopsCleanlyOnSignalAndRefusesBadArguments) {
    TempDir dir;
    qv::testing::ChildProcess program;
    const std::string binary = QV_BINARY_DIR "/tools/games_server/quorvane-games";
    ASSERT_TRUE(program.start({binary, "--db", (dir / "g.db").string(), "--account", "Ada", "--quiet",
                               "--fault", "v1/snapshots*=500"}));
    const std::string line = program.readLine();
    const std::string prefix = "listening on http://127.0.0.1:";
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    // No port was given, so it is read from the program's first line: what follows the prefix,
    // such as "40123", becomes the number.
    httplib::Client client("127.0.0.1", std::stoi(line.substr(prefix.size())));
    EXPECT_EQ(client.Get("/v1/status")->status, 200);
    // This call has no session and would otherwise get 401, so 500 shows that the fault rule is
    // applied before the session check.
    EXPECT_EQ(client.Get("/v1/snapshots")->status, 500) << "the fault comes first";
    // With no key file named on the command line, the key lands beside the database under its name
    // plus ".key".
    EXPECT_TRUE(std::filesystem::exists(dir / "g.db.key"));
    const int status = program.stop(SIGTERM);
    // WIFEXITED tells a normal exit from a death by the signal: the program has to handle SIGTERM
    // and return 0 itself.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // No database, an option without its value, a port above 65535, a name of 50 characters and an
    // unknown option. Each string begins with a space because it is joined straight onto the
    // program's path.
    for (const std::string& args : {std::string(), std::string(" --db"), std::string(" --db x --port 70000"),
                                    std::string(" --db x --account ") + std::string(50, 'a'),
                                    std::string(" --db x --what")}) {
        const int rc = std::system((binary + args + " >/dev/null 2>&1").c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << args;
    }
    const int rc = std::system((binary + " --db /no/such/dir/g.db >/dev/null 2>&1").c_str());
    // Exit code 1 is for a failure at start, kept apart from 2 for bad arguments.
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << "a database it cannot open";
}

}  // namespace
}  // namespace qv::gamesserver
