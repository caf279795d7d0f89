// Routes of quorvane-games; the API is described in docs/game-services.md.
#include "games_server/games_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "platform/gameservices/base64.h"

namespace qv::gamesserver {
namespace {

using faultserver::FaultMode;
using nlohmann::json;
using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Names of saved games and leaderboards in paths.
const char* const kName = "([A-Za-z0-9._-]{1,100})";

// Differences are gathered with OR over the whole length, so one unequal byte anywhere leaves
// `diff` non-zero. Only a difference in length returns early.
bool sameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;  // no early exit: the time says nothing about where they differ
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// The token after the seven characters of "Bearer ". A missing header, another scheme or a
// lower-case "bearer" gives an empty string, which signedIn answers with 401.
std::string bearer(const httplib::Request& req) {
    const std::string value = req.get_header_value("Authorization");
    return value.starts_with("Bearer ") ? value.substr(7) : std::string();
}

json accountJson(const Account& a) { return {{"id", a.id}, {"name", a.name}}; }

void reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    // Compact output. The replace handler puts U+FFFD in place of invalid UTF-8, where the default
    // would throw; account names come from the command line as raw bytes.
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& why) { reply(res, status, {{"error", why}}); }

// The request's JSON object; nullopt (and a 400 sent) when it is not one.
std::optional<json> bodyObject(const httplib::Request& req, httplib::Response& res) {
    // With exceptions off, a syntax error gives a discarded value, which is not an object either,
    // so broken JSON and a bare array or number end in the same 400.
    json body = json::parse(req.body, nullptr, false);
    if (!body.is_object()) {
        refuse(res, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

}  // namespace

// An existing file is only read: one without a usable key is an error and is never overwritten. A
// file that cannot be opened for reading goes on to the creation below, which fails when the file
// does exist.
std::string loadOrCreateDeviceKey(const std::filesystem::path& file, std::string* error) {
    if (std::ifstream in{file, std::ios::binary}) {
        // One short line; reading is bounded whatever the file is.
        std::string key(257, '\0');
        in.read(key.data(), static_cast<std::streamsize>(key.size()));
        key.resize(static_cast<std::size_t>(in.gcount()));
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
        // The buffer takes one byte more than the longest key, so a 256-byte key with its newline
        // still fits (257 bytes, 256 after trimming), while 257 bytes without a line end are
        // refused. A line break left inside means more than one line.
        if (key.size() >= 32 && key.size() <= 256 && key.find_first_of("\r\n") == std::string::npos) return key;
        *error = file.string() + " holds no device key";
        return {};
    }
    // 64 hex digits, well inside the 32 to 256 that the reading side accepts on the next start.
    const std::string key = randomToken();
    // O_EXCL: never write a key through a link someone else planted.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (key.empty() || fd < 0) {
        if (fd >= 0) ::close(fd);
        *error = "cannot write the device key to " + file.string();
        return {};
    }
    const std::string line = key + "\n";
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    if (!written) {
        *error = "cannot write the device key to " + file.string();
        return {};
    }
    return key;
}

// Sets things up in the order database, key, accounts; the first failure returns and the
// unique_ptr closes the store. A key file written before a later failure stays and is read at the
// next start.
std::unique_ptr<GamesServer> GamesServer::create(GamesServerOptions options, std::string* error) {
    auto store = GamesStore::open(options.database, error);
    if (!store) return nullptr;
    std::string key = loadOrCreateDeviceKey(options.keyFile, error);
    if (key.empty()) return nullptr;
    for (const auto& name : options.accounts) {
        if (!store->ensureAccount(name)) {
            *error = "cannot create the account \"" + name + "\"";
            return nullptr;
        }
    }
    // `options` is moved only here, after its last use above. Plain `new`, because make_unique
    // cannot reach the private constructor.
    return std::unique_ptr<GamesServer>(new GamesServer(std::move(options), std::move(store), std::move(key)));
}

// Members are built in the order the class declares them, so options_ is ready when server_ is
// made from it. Keep server_ declared after options_.
GamesServer::GamesServer(GamesServerOptions options, std::unique_ptr<GamesStore> store, std::string deviceKey)
    : options_(std::move(options)), store_(std::move(store)), deviceKey_(std::move(deviceKey)), server_(options_) {
    server_.http().set_payload_max_length(kMaxBodyBytes);  // larger bodies get a 413 unread
    routes();
}

// Registers the handlers, each wrapped in layers: faulty outermost, then device or signedIn where
// a key or a session is needed, then the route itself. The wrappers copy what they wrap because
// the handlers run long after this method has returned; they also hold `this`, so the object must
// outlive them.
void GamesServer::routes() {
    auto& http = server_.http();
    // Every route goes through the faults first, then its own checks.
    auto faulty = [this](Handler inner) {
        return [this, inner](const httplib::Request& req, httplib::Response& res) {
            const FaultMode fault = server_.faultFor(req.path);
            // A stall is logged before it is carried out, with status 0 because no answer exists
            // yet. The other faults answered here are logged afterwards, with the status they set.
            if (fault == FaultMode::Stall) server_.log(req, 0, fault);
            if (server_.answerFault(fault, res)) {
                if (fault != FaultMode::Stall) server_.log(req, res.status, fault);
                return;
            }
            inner(req, res);
            server_.log(req, res.status, fault);
            // A fault that answerFault left alone is applied to the finished answer: the real body
            // is taken out and sent again through sendBody. Answers without a body, such as the
            // 204 of signing out, stay as they are.
            if (fault != FaultMode::None && !res.body.empty()) {
                std::string body = std::move(res.body);
                // A moved-from string has no guaranteed content, so it is emptied explicitly
                // before sendBody fills the response.
                res.body.clear();
                server_.sendBody(fault, std::move(body), "application/json", res);
            }
        };
    };
    // Wraps a route that needs the device key. The check sits inside faulty, so faults apply to
    // callers without the key too and a 403 is logged like any other answer.
    auto device = [this, faulty](std::function<void(const httplib::Request&, httplib::Response&)> inner) {
        return faulty([this, inner](const httplib::Request& req, httplib::Response& res) {
            if (!sameKey(req.get_header_value("X-Device-Key"), deviceKey_)) return refuse(res, 403, "not this device");
            inner(req, res);
        });
    };
    using Signed = std::function<void(const Account&, const httplib::Request&, httplib::Response&)>;
    // Wraps a route that needs a session and hands it the account found. The token is looked up on
    // every request, so one that was ended gets 401 on the next call. A request without a token is
    // refused without asking the store.
    auto signedIn = [this, faulty](Signed inner) {
        return faulty([this, inner](const httplib::Request& req, httplib::Response& res) {
            const std::string token = bearer(req);
            const auto account = token.empty() ? std::nullopt : store_->sessionAccount(token);
            if (!account) return refuse(res, 401, "not signed in");
            inner(*account, req, res);
        });
    };

    http.Get("/v1/status", faulty([](const httplib::Request&, httplib::Response& res) {
                 reply(res, 200, {{"service", "quorvane-games"}, {"api", kApiVersion}});
             }));
    http.Get("/v1/accounts", device([this](const httplib::Request&, httplib::Response& res) {
                 json list = json::array();
                 for (const auto& a : store_->accounts()) list.push_back(accountJson(a));
                 reply(res, 200, {{"accounts", list}});
             }));
    http.Post("/v1/sessions", device([this](const httplib::Request& req, httplib::Response& res) {
                  const auto body = bodyObject(req, res);
                  if (!body) return;
                  const auto id = body->find("account");
                  if (id == body->end() || !id->is_string()) return refuse(res, 400, "which account?");
                  // Looking the account up first tells an unknown id (404) from a session that
                  // could not be stored (500), and gives the name for the answer.
                  const auto account = store_->account(id->get<std::string>());
                  if (!account) return refuse(res, 404, "no such account");
                  const auto token = store_->createSession(account->id);
                  if (!token) return refuse(res, 500, "cannot start a session");
                  // The only answer that carries the token; the client has to keep it, since the
                  // store cannot give it back.
                  reply(res, 201, {{"token", *token}, {"player", accountJson(*account)}});
              }));
    http.Get("/v1/me", signedIn([](const Account& a, const httplib::Request&, httplib::Response& res) {
                 reply(res, 200, accountJson(a));
             }));
    http.Delete("/v1/sessions/current", signedIn([this](const Account&, const httplib::Request& req,
                                                        httplib::Response& res) {
                    // Ends just the session whose token came with this request; other sessions of
                    // the same account go on.
                    store_->endSession(bearer(req));
                    res.status = 204;
                }));

    // The group in kName becomes req.matches[1]: /v1/leaderboards/weekly-1/scores gives
    // "weekly-1". A name with other characters, or with more than 100, matches no route, so the
    // handlers need not check it again.
    const std::string board = std::string("/v1/leaderboards/") + kName;
    http.Post(board + "/scores", signedIn([this](const Account& a, const httplib::Request& req,
                                                 httplib::Response& res) {
                  const auto body = bodyObject(req, res);
                  if (!body) return;
                  const auto score = body->find("score");
                  // Whole numbers only: 12.5 and the string "12" are both refused.
                  if (score == body->end() || !score->is_number_integer()) return refuse(res, 400, "no score");
                  const auto best = store_->submitScore(req.matches[1], a.id, score->get<std::int64_t>());
                  if (!best) return refuse(res, 500, "cannot keep the score");
                  // Answers the stored best, not the score just sent: after 500, sending 300
                  // returns 500.
                  reply(res, 200, {{"best", *best}});
              }));
    http.Get(board, signedIn([this](const Account&, const httplib::Request& req, httplib::Response& res) {
                 json list = json::array();
                 for (const auto& e : store_->topScores(req.matches[1], 100))
                     list.push_back({{"player", accountJson(e.account)}, {"score", e.score}});
                 reply(res, 200, {{"scores", list}});
             }));

    const std::string snapshot = std::string("/v1/snapshots/") + kName;
    http.Get("/v1/snapshots", signedIn([this](const Account& a, const httplib::Request&, httplib::Response& res) {
                 const auto all = store_->snapshots(a.id);
                 // An account without saved games gets 200 and an empty list; a failed read must
                 // not look the same, so it gets 500.
                 if (!all) return refuse(res, 500, "cannot list the saved games");
                 json list = json::array();
                 for (const auto& s : *all)
                     list.push_back({{"name", s.name}, {"description", s.description}, {"revision", s.revision}});
                 reply(res, 200, {{"snapshots", list}});
             }));
    http.Get(snapshot, signedIn([this](const Account& a, const httplib::Request& req, httplib::Response& res) {
                 const auto s = store_->snapshot(a.id, req.matches[1]);
                 if (!s) return refuse(res, 404, "no such saved game");
                 // JSON strings hold text, so the raw bytes travel as base64. The client names
                 // this revision when it saves.
                 reply(res, 200, {{"name", s->name}, {"description", s->description}, {"revision", s->revision},
                                  {"data", gameservices::toBase64(s->data.data(), s->data.size())}});
             }));
    http.Post("/v1/snapshots", signedIn([this](const Account& a, const httplib::Request& req,
                                               httplib::Response& res) {
                  const auto body = bodyObject(req, res);
                  if (!body) return;
                  const auto name = body->find("name");
                  // This name comes in the body, so no route pattern has checked it. Matching the
                  // whole string against the same kName ensures that whatever is created can be
                  // reached under /v1/snapshots/NAME afterwards.
                  if (name == body->end() || !name->is_string() ||
                      !std::regex_match(name->get<std::string>(), std::regex(kName)))
                      return refuse(res, 400, "a saved game's name is 1 to 100 of A-Z a-z 0-9 . _ -");
                  switch (store_->createSnapshot(a.id, name->get<std::string>())) {
                      case GamesStore::CreateOutcome::Created:
                          // Mirrors the row just inserted, so the client can make its first save
                          // against revision 0 without fetching it.
                          return reply(res, 201, {{"name", *name}, {"description", ""}, {"revision", 0}});
                      case GamesStore::CreateOutcome::Exists: return refuse(res, 409, "it exists already");
                      case GamesStore::CreateOutcome::TooMany: return refuse(res, 403, "too many saved games");
                      case GamesStore::CreateOutcome::Failed: return refuse(res, 500, "cannot create it");
                  }
              }));
    // Saves over an existing game only; a name never created gets 404. The client sends the
    // revision its copy is based on. If two devices both hold revision 3, the first save makes it
    // 4 and the second gets 409 with 4, leaving the stored data untouched.
    http.Put(snapshot, signedIn([this](const Account& a, const httplib::Request& req, httplib::Response& res) {
                 const auto body = bodyObject(req, res);
                 if (!body) return;
                 const auto base = body->find("revision");
                 const auto description = body->find("description");
                 const auto data = body->find("data");
                 // All three are required, even an empty description, because a save replaces
                 // description and data together.
                 if (base == body->end() || !base->is_number_integer() || description == body->end() ||
                     !description->is_string() || data == body->end() || !data->is_string())
                     return refuse(res, 400, "a save needs revision, description and data");
                 // Counts bytes of UTF-8: 1024 pass, 1025 do not.
                 if (description->get<std::string>().size() > kMaxDescriptionBytes)
                     return refuse(res, 400, "the description is too long");
                 // Base64 turns 3 bytes into 4 characters, so the body limit of 1,048,576 bytes
                 // keeps the decoded data below 786,432.
                 const auto bytes = gameservices::fromBase64(data->get<std::string>());
                 if (!bytes) return refuse(res, 400, "data is not base64");
                 // Filled by the store for Saved and Conflict only, the two cases that send it.
                 std::int64_t revision = 0;
                 switch (store_->saveSnapshot(a.id, req.matches[1], base->get<std::int64_t>(),
                                              description->get<std::string>(), *bytes, &revision)) {
                     case SaveOutcome::Saved: return reply(res, 200, {{"revision", revision}});
                     case SaveOutcome::Conflict:
                         return reply(res, 409, {{"error", "a newer revision is stored"}, {"revision", revision}});
                     case SaveOutcome::NotFound: return refuse(res, 404, "no such saved game");
                     case SaveOutcome::Failed: return refuse(res, 500, "cannot save it");
                 }
             }));
}

}  // namespace qv::gamesserver
