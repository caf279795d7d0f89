// The desktop's game-services client; see local_game_services.h.
#include "platform/gameservices/local_game_services.h"

#include <fstream>

#include "platform/display/stage.h"
#include "platform/gameservices/account_chooser_panel.h"
#include "platform/gameservices/base64.h"
#include "platform/gameservices/resolution_dialog.h"

namespace qv::gameservices {
namespace {

using nlohmann::json;

// Turns each game-services call into one HTTP exchange with the server and hands the outcome to
// the caller's callback. Calls go through `request`, which picks the credentials, keeps the handle
// in `requests_` and boils success or failure down to a `Reply` that the caller's lambda checks.
// Answers known without the server go through `later`, so those callbacks also run after the call
// has returned. Sign-in is a chain: `signIn` fetches accounts, `showChooser` draws them, `chosen`
// trades one for a token, and `finishSignIn` reports. The session those steps set up is shared by
// the leaderboard and saved-game calls, and a 401 on any of them clears it.
constexpr std::size_t kMaxAnswerBytes = 4 << 20;

// The `contains` checks must come before `[]`: on a const json, `[]` with a missing key is
// undefined behaviour, not null. An id sent as a number gives no player, just as a missing one
// does.
std::optional<Player> playerFrom(const json& j) {
    if (!j.is_object() || !j.contains("id") || !j["id"].is_string() || !j.contains("name") || !j["name"].is_string())
        return std::nullopt;
    return Player{j["id"].get<std::string>(), j["name"].get<std::string>()};
}

// A value such as 3.0 or "3" is no integer here and gives nullopt, so callers can tell a missing
// revision from revision 0.
std::optional<std::int64_t> integerAt(const json& j, const char* key) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
    return j[key].get<std::int64_t>();
}

// A missing key, a value of another type and a body that was not JSON all read as the empty
// string, so callers need no check of their own before asking.
std::string textAt(const json& j, const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// A session token as the server makes them: 64 hex digits. Anything else (a damaged file, a
// strange answer) is no token, and never reaches a request header.
bool isToken(const std::string& t) {
    // Upper-case digits are refused too: the match is on exactly 0-9 and a-f.
    return t.size() == 64 && t.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string why(const char* what, int status) { return std::string(what) + " (HTTP " + std::to_string(status) + ")"; }

}  // namespace

// Names are placed in URL paths as they are, and none of these characters needs percent-encoding
// there. "slot-1.bak" passes; "my slot" stops at the space.
bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > 100) return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

LocalGameServicesConfig localGameServicesConfig(const json& config) {
    LocalGameServicesConfig c;
    // Static, because `gs` below is a reference: it points either into `config` or at this empty
    // object, and neither is copied.
    static const json kNone = json::object();
    const json& gs = config.is_object() && config.contains("gameServices") && config["gameServices"].is_object()
                         ? config["gameServices"]
                         : kNone;
    auto flag = [&](const char* key, bool& out) {
        if (gs.contains(key) && gs[key].is_boolean()) out = gs[key].get<bool>();
    };
    auto text = [&](const char* key, std::string& out) {
        if (gs.contains(key) && gs[key].is_string()) out = gs[key].get<std::string>();
    };
    flag("supported", c.supported);
    flag("leaderboards", c.leaderboards);
    flag("savedGames", c.savedGames);
    text("base", c.base);
    text("keyFile", c.keyFile);
    if (!c.base.empty() && c.base.back() != '/') c.base += '/';
    // Where scripts/run keeps the server's data: the key file its server wrote.
    if (c.keyFile.empty())
        c.keyFile = (storage::PrivateStorage::defaultDirectory().parent_path() / "quorvane-games" / "games.db.key").string();
    // Holds no value until `parseAvailability` has returned true, so it is read only after that
    // test.
    Availability forced;
    if (gs.contains("availability") && gs["availability"].is_string() &&
        parseAvailability(gs["availability"].get<std::string>(), forced))
        c.forcedAvailability = forced;
    // Out-of-range numbers are pulled to the nearest limit: 50 becomes 100 and 300000 becomes
    // 120000. A text or a fraction is ignored and the default stays.
    if (gs.contains("timeoutMs") && gs["timeoutMs"].is_number_integer())
        c.timeoutMs = std::clamp<time::Millis>(gs["timeoutMs"].get<time::Millis>(), 100, 120000);
    return c;
}

LocalGameServices::LocalGameServices(time::Scheduler& scheduler, display::Stage& stage, net::HttpService& http,
                                     const storage::PrivateStorage& storage, LocalGameServicesConfig config,
                                     TextsProvider texts)
    : scheduler_(scheduler), stage_(stage), http_(http), storage_(storage), config_(std::move(config)),
      texts_(std::move(texts)) {
    // A stored session counts as signed in from here on, before the server has been asked;
    // `initialise` does the asking.
    loadSession();
}

LocalGameServices::~LocalGameServices() {
    requests_.clear();  // silences every request in flight
    // Queued tasks hold `this`, so none may outlive the client. The panels' callbacks hold it as
    // well, which is why both panels leave the stage here.
    for (time::TimerId id : pending_) scheduler_.cancel(id);
    removePanel(chooser_);
    removePanel(dialog_);
}

// Asked anew for each panel, so a dialog gets the texts that are current when it opens.
DialogTexts LocalGameServices::texts() const { return texts_ ? texts_() : DialogTexts{}; }

void LocalGameServices::later(std::function<void()> task) {
    // The task must know its own timer id to take it out of `pending_`, but the id exists only
    // once `callAfter` has returned. The shared cell is captured first and filled afterwards.
    auto id = std::make_shared<time::TimerId>(0);
    *id = scheduler_.callAfter(0, [this, id, task = std::move(task)] {
        pending_.erase(*id);
        task();
    });
    pending_.insert(*id);
}

// Sends one call and runs `done` with the reply, whether or not the server was reached. `body` is
// used for Post and Put only; the other methods pass an empty one. Nothing here judges the status
// except the 401 rule below, so each caller decides which codes mean success.
void LocalGameServices::request(net::HttpMethod method, const std::string& path, const json& body, Auth auth,
                                std::function<void(Reply)> done) {
    net::HttpOptions options;
    options.method = method;
    options.maxBytes = kMaxAnswerBytes;
    options.timeoutMs = config_.timeoutMs;  // every call ends within this
    // Connecting gets at most 5 seconds of the whole: a timeout of 10000 gives 5000 here, one of
    // 2000 gives 2000.
    options.connectTimeoutMs = std::min<time::Millis>(config_.timeoutMs, 5000);
    options.followRedirects = false;  // a token goes to this server and nowhere else
    options.headers.push_back("Accept: application/json");
    if (method == net::HttpMethod::Post || method == net::HttpMethod::Put) {
        options.headers.push_back("Content-Type: application/json");
        // `replace` puts U+FFFD in place of invalid UTF-8, for instance in a description; the
        // default handler would throw.
        options.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    if (auth == Auth::Session && session_) options.headers.push_back("Authorization: Bearer " + session_->token);
    if (auth == Auth::Device) {
        // The key is one short line; a file that is anything else gives no key.
        std::string key(257, '\0');
        std::ifstream in(config_.keyFile, std::ios::binary);
        in.read(key.data(), static_cast<std::streamsize>(key.size()));
        // A read that meets the end of the file early sets the fail state, and `gcount` tells how
        // much came: a 65-byte file leaves 65 bytes. If all 257 bytes were filled the stream is
        // still good, the file is too long, and the key becomes empty. A file that cannot be
        // opened also ends with zero bytes.
        key.resize(in ? 0 : static_cast<std::size_t>(in.gcount()));
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
        // A line break left inside the key would split the header into two.
        if (key.find_first_of("\r\n") != std::string::npos) key.clear();
        options.headers.push_back("X-Device-Key: " + key);
    }
    const std::uint64_t id = nextRequest_++;
    // Both callbacks end here, so the bookkeeping is the same for an answer and for a failure. The
    // session is dropped before `done` runs, so a caller that looks at `isSignedIn` after a 401
    // already sees false.
    auto finish = [this, id, auth, done = std::move(done)](Reply reply) {
        requests_.erase(id);
        // The server no longer knows the session: this device is signed out.
        if (auth == Auth::Session && reply.reached && reply.status == 401) dropSession();
        if (done) done(std::move(reply));
    };
    net::HttpCallbacks callbacks;
    callbacks.onComplete = [finish](net::HttpResponse response) {
        Reply r;
        r.reached = true;
        r.status = response.status;
        // The last argument turns exceptions off: a body that is not JSON becomes a discarded
        // value, which is no object, so the helpers above find nothing in it.
        r.body = json::parse(response.body.begin(), response.body.end(), nullptr, false);
        finish(std::move(r));
    };
    callbacks.onError = [finish](const net::HttpError& error) {
        Reply r;
        r.error = std::string(net::errorKindName(error.kind));
        finish(std::move(r));
    };
    // The handle is kept for as long as the request runs; `finish` erases it by id. The verb
    // travels in `options.method`, so `get` serves the other methods too.
    requests_.emplace(id, http_.get(config_.base + path, std::move(options), std::move(callbacks)));
}

// ---- availability, initialisation, session --------------------------------------------

void LocalGameServices::checkAvailability(std::function<void(Availability)> done) {
    if (config_.forcedAvailability) {
        later([done = std::move(done), a = *config_.forcedAvailability] { done(a); });
        return;
    }
    request(net::HttpMethod::Get, "v1/status", {}, Auth::None, [done = std::move(done)](Reply r) {
        // Another program may be answering on this port, so a 200 alone is not enough: the answer
        // must also name the service.
        if (!r.reached || r.status != 200 || textAt(r.body, "service") != "quorvane-games")
            return done(Availability::ServiceMissing);
        // A missing `api` compares unequal to 1, so it counts as UpdateRequired just as an `api`
        // of 2 does.
        done(integerAt(r.body, "api") == 1 ? Availability::Success : Availability::UpdateRequired);
    });
}

bool LocalGameServices::showResolutionDialog(Availability a) {
    // One dialog at a time: false means nothing was drawn, either because the player cannot
    // resolve this problem or because a dialog is already up.
    if (!isUserResolvable(a) || dialog_) return false;
    dialog_ = std::make_shared<ResolutionDialog>(
        a, texts(),
        [this] {
            // Retry asks again and closes the dialog only on Success; with any other answer it
            // stays up for another try.
            checkAvailability([this](Availability now) {
                if (now == Availability::Success) removePanel(dialog_);
            });
        },
        [this] { later([this] { removePanel(dialog_); }); });
    stage_.root().addChild(dialog_);
    return true;
}

void LocalGameServices::initialise(bool, std::function<void()> done) {
    if (!session_) {
        later(std::move(done));
        return;
    }
    // Still signed in? Only the server's own "no" (a 401) signs the device out; without an
    // answer the account stays, as on a device that is offline.
    request(net::HttpMethod::Get, "v1/me", {}, Auth::Session, [this, done = std::move(done)](Reply r) {
        // `session_` is tested again because the player may have signed out while the request was
        // in flight. The fresh player is kept in memory only; the session file is not rewritten.
        if (r.reached && r.status == 200 && session_) {
            if (auto p = playerFrom(r.body)) session_->player = *p;
        }
        if (done) done();
    });
}

std::optional<Player> LocalGameServices::player() const {
    if (!session_) return std::nullopt;
    return session_->player;
}

// All or nothing: a file that is missing, not JSON, or lacking a proper token or player leaves the
// client signed out. The file itself is left in place.
void LocalGameServices::loadSession() {
    const auto bytes = storage_.readFile(kSessionFile, 4096);
    if (!bytes) return;
    const json doc = json::parse(bytes->begin(), bytes->end(), nullptr, false);
    const std::string token = textAt(doc, "token");
    const auto p = doc.is_object() && doc.contains("player") ? playerFrom(doc["player"]) : std::nullopt;
    if (!isToken(token) || !p) return;
    session_ = Session{token, *p};
}

void LocalGameServices::keepSession(Session session) {
    // Built before `session` is moved from at the end.
    const json doc = {{"token", session.token}, {"player", {{"id", session.player.id}, {"name", session.player.displayName}}}};
    // The atomic write makes the file owner-only. Unsaved, the session lasts this launch.
    (void)storage_.writeFileAtomic(kSessionFile, doc.dump(-1, ' ', false, json::error_handler_t::replace));
    session_ = std::move(session);
}

// The file goes together with the memory copy; otherwise the next launch would load the session
// again.
void LocalGameServices::dropSession() {
    session_.reset();
    (void)storage_.remove(kSessionFile);
}

// On false the refusal is already queued, so the caller must simply return. Callers pass a copy of
// `done` in `refuse`, since they still need their own for the request when there is a session.
bool LocalGameServices::needSession(std::function<void()> refuse) {
    if (session_) return true;
    later(std::move(refuse));
    return false;
}

// ---- sign-in and sign-out ----------------------------------------------------------------

void LocalGameServices::signIn(std::function<void(SignInResult)> done) {
    // `signingIn_` stays set from here through the chooser until `finishSignIn`, so a second call
    // in that time is refused and the first is undisturbed.
    if (signingIn_) {
        later([done = std::move(done)] { done({false, "a sign-in is under way"}); });
        return;
    }
    signingIn_ = std::move(done);
    request(net::HttpMethod::Get, "v1/accounts", {}, Auth::Device, [this](Reply r) {
        if (!r.reached) return finishSignIn({false, "game services cannot be reached (" + r.error + ")"});
        // `r.body` is not const, so `[]` on a missing key adds a null, which then fails
        // `is_array`.
        if (r.status != 200 || !r.body.is_object() || !r.body["accounts"].is_array())
            return finishSignIn({false, why("game services refused the device", r.status)});
        std::vector<Player> accounts;
        // Malformed entries are skipped, not treated as a failure. The chooser opens even when no
        // account is left.
        for (const auto& a : r.body["accounts"])
            if (auto p = playerFrom(a)) accounts.push_back(*p);
        showChooser(accounts);
    });
}

void LocalGameServices::showChooser(const std::vector<Player>& accounts) {
    chooser_ = std::make_shared<AccountChooserPanel>(accounts, texts(),
                                                     [this](std::optional<Player> p) { chosen(std::move(p)); });
    stage_.root().addChild(chooser_);
}

void LocalGameServices::chosen(std::optional<Player> player) {
    // The panel goes after the tap's handlers have run: it is still being dispatched to.
    later([this, cancelled = !player] {
        removePanel(chooser_);
        if (cancelled) finishSignIn({false, "cancelled"});
    });
    if (!player) return;
    // There is no session yet, so the device key vouches for this call too. The sign-in stays open
    // until the reply comes, though the chooser is gone by then.
    request(net::HttpMethod::Post, "v1/sessions", {{"account", player->id}}, Auth::Device, [this](Reply r) {
        const auto p = r.body.is_object() && r.body.contains("player") ? playerFrom(r.body["player"]) : std::nullopt;
        const std::string token = textAt(r.body, "token");
        if (!r.reached) return finishSignIn({false, "game services cannot be reached (" + r.error + ")"});
        // Success needs all three: status 201, a player and a well-formed token. A 201 with a bad
        // token is reported as refused and nothing is stored.
        if (r.status != 201 || !p || !isToken(token)) return finishSignIn({false, why("sign-in refused", r.status)});
        // Kept before the result is reported, so the caller's callback already finds the player
        // signed in.
        keepSession({token, *p});
        finishSignIn({true, {}});
    });
}

// The callback is taken out and the member cleared before the call, so `done` may start a new
// sign-in at once. The explicit null is needed because a moved-from `std::function` has no
// specified content.
void LocalGameServices::finishSignIn(SignInResult result) {
    auto done = std::move(signingIn_);
    signingIn_ = nullptr;
    if (done) done(std::move(result));
}

void LocalGameServices::signOut(std::function<void()> done) {
    if (!session_) {
        later(std::move(done));
        return;
    }
    // The device forgets the account at once; telling the server is a courtesy that ends
    // the session there too.
    request(net::HttpMethod::Delete, "v1/sessions/current", {}, Auth::Session, [done = std::move(done)](Reply) {
        if (done) done();
    });
    dropSession();  // the request above has its header already
}

// Takes the member itself by reference, so the reset also turns `chooserShowing` or
// `dialogShowing` false. An empty pointer is fine, and so is a panel that is on no parent.
void LocalGameServices::removePanel(std::shared_ptr<display::Clip>& panel) {
    if (panel && panel->parent()) panel->parent()->removeChild(panel.get());
    panel.reset();
}

// ---- leaderboards ------------------------------------------------------------------------

void LocalGameServices::submitScore(const std::string& leaderboardId, std::int64_t score,
                                    std::function<void(bool)> done) {
    // The name is checked before the session because it becomes part of the path.
    if (!isValidName(leaderboardId)) return later([done = std::move(done)] { done(false); });
    if (!needSession([done] { done(false); })) return;
    request(net::HttpMethod::Post, "v1/leaderboards/" + leaderboardId + "/scores", {{"score", score}}, Auth::Session,
            [done = std::move(done)](Reply r) { done(r.reached && r.status == 200); });
}

// ---- saved games -------------------------------------------------------------------------

void LocalGameServices::listSavedGames(std::function<void(ListResult)> done) {
    if (!needSession([done] { done({false, {}, "not signed in"}); })) return;
    request(net::HttpMethod::Get, "v1/snapshots", {}, Auth::Session, [done = std::move(done)](Reply r) {
        ListResult result;
        // As with the accounts, a missing "snapshots" reads as null here and ends in the failure
        // branch.
        if (!r.reached || r.status != 200 || !r.body.is_object() || !r.body["snapshots"].is_array()) {
            result.message = r.reached ? why("cannot list the saved games", r.status) : r.error;
            return done(std::move(result));
        }
        for (const auto& s : r.body["snapshots"]) {
            const auto revision = integerAt(s, "revision");
            // An entry without a name or an integer revision could not be opened or saved later,
            // so it is left out while the rest of the list stands.
            if (textAt(s, "name").empty() || !revision) continue;
            // The data stays empty in a listing; `openSavedGame` fetches it.
            result.games.push_back({textAt(s, "name"), textAt(s, "description"), {}, *revision});
        }
        result.ok = true;
        done(std::move(result));
    });
}

void LocalGameServices::openSavedGame(const std::string& name, std::function<void(OpenResult)> done) {
    if (!isValidName(name)) return later([done = std::move(done)] { done({OpenStatus::Failed, {}, "bad name"}); });
    if (!needSession([done] { done({OpenStatus::Error, {}, "not signed in"}); })) return;
    request(net::HttpMethod::Get, "v1/snapshots/" + name, {}, Auth::Session, [name, done = std::move(done)](Reply r) {
        OpenResult result;
        if (!r.reached) {
            result.message = r.error;
            return done(std::move(result));
        }
        // Told apart from other failures so that the caller can go on to create the game.
        if (r.status == 404) {
            result.status = OpenStatus::NotFound;
            result.message = "no saved game " + name;
            return done(std::move(result));
        }
        const auto revision = integerAt(r.body, "revision");
        const auto data = fromBase64(textAt(r.body, "data"));
        // Set ahead of the checks, so an answer with a bad status, no revision or undecodable data
        // leaves as Failed. Being unreachable returned earlier with the default status.
        result.status = OpenStatus::Failed;
        if (r.status != 200 || !revision || !data) {
            result.message = why("cannot open the saved game", r.status);
            return done(std::move(result));
        }
        result.status = OpenStatus::Success;
        result.game = {name, textAt(r.body, "description"), std::move(*data), *revision};
        done(std::move(result));
    });
}

void LocalGameServices::createSavedGame(const std::string& name, std::function<void(CreateResult)> done) {
    if (!isValidName(name)) return later([done = std::move(done)] { done({false, {}, "bad name"}); });
    if (!needSession([done] { done({false, {}, "not signed in"}); })) return;
    request(net::HttpMethod::Post, "v1/snapshots", {{"name", name}}, Auth::Session,
            [name, done = std::move(done)](Reply r) {
                CreateResult result;
                const auto revision = integerAt(r.body, "revision");
                // The revision is required even with a 201, because a later save has to send it
                // back.
                if (!r.reached || r.status != 201 || !revision) {
                    result.message = r.reached ? why("cannot create the saved game", r.status) : r.error;
                    return done(std::move(result));
                }
                result.ok = true;
                result.game = {name, textAt(r.body, "description"), {}, *revision};
                done(std::move(result));
            });
}

void LocalGameServices::saveSavedGame(const SavedGame& game, std::function<void(SaveResult)> done) {
    if (!isValidName(game.name))
        return later([done = std::move(done)] { done({SaveStatus::Error, 0, "bad name"}); });
    if (!needSession([done] { done({SaveStatus::Error, 0, "not signed in"}); })) return;
    // `revision` is the one the caller's copy is based on; the server compares it with what it
    // holds. The bytes travel as base64, since JSON text cannot carry raw binary.
    const json body = {{"revision", game.revision},
                       {"description", game.description},
                       {"data", toBase64(game.data.data(), game.data.size())}};
    request(net::HttpMethod::Put, "v1/snapshots/" + game.name, body, Auth::Session, [done = std::move(done)](Reply r) {
        SaveResult result;
        const auto revision = integerAt(r.body, "revision");
        // A conflict is a proper answer and brings a revision too. Saving from revision 3 may give
        // 200 with 4, a Success, or 409 with 5, a Conflict carrying 5. A 200 or 409 without a
        // revision falls through to the error below.
        if (r.reached && (r.status == 200 || r.status == 409) && revision) {
            result.status = r.status == 200 ? SaveStatus::Success : SaveStatus::Conflict;
            result.revision = *revision;
            if (r.status == 409) result.message = "a newer revision is stored";
            return done(std::move(result));
        }
        result.message = r.reached ? why("cannot save the saved game", r.status) : r.error;
        done(std::move(result));
    });
}

}  // namespace qv::gameservices
