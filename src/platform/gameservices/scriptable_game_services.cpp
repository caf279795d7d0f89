// The scriptable game-services client; see scriptable_game_services.h.
#include "platform/gameservices/scriptable_game_services.h"

namespace qv::gameservices {

// Each game call below logs itself in calls_ first. Availability, initialise and sign-out then go
// straight to deliver, which turns the callback into a scheduler event, while sign-in, scores and
// saved games wait in three separate queues until the matching answer method pops the front entry
// and passes it to deliver. A saved-games entry is a closure holding the whole operation, so the
// store is read or changed when the event runs, not when the game calls or the test answers. Some
// scheduled closures capture this, so destruction cancels them through the ids in timers_.
ScriptableGameServices::~ScriptableGameServices() {
    for (time::TimerId id : timers_) scheduler_.cancel(id);
}

void ScriptableGameServices::deliver(std::function<void()> task) {
    timers_.push_back(scheduler_.callAfter(0, std::move(task)));
}

void ScriptableGameServices::checkAvailability(std::function<void(Availability)> done) {
    calls_.push_back("availability");
    // The value is copied at the call, so changing availability before the event runs affects only
    // later checks.
    deliver([done = std::move(done), a = availability] {
        if (done) done(a);
    });
}

// Nothing is drawn: the result depends only on whether the user could resolve the given problem.
bool ScriptableGameServices::showResolutionDialog(Availability a) {
    calls_.push_back("resolve:" + std::string(availabilityName(a)));
    return isUserResolvable(a);
}

void ScriptableGameServices::initialise(bool, std::function<void()> done) {
    calls_.push_back("initialise");
    deliver([done = std::move(done)] {
        if (done) done();
    });
}

void ScriptableGameServices::signIn(std::function<void(SignInResult)> done) {
    calls_.push_back("signIn");
    signIns_.push_back(std::move(done));
}

bool ScriptableGameServices::answerSignIn(std::optional<Player> p) {
    if (signIns_.empty()) return false;
    auto done = std::move(signIns_.front());
    signIns_.pop_front();
    deliver([this, done = std::move(done), p = std::move(p)] {
        SignInResult r;
        // The account changes when the event runs, so isSignedIn still gives the old value right
        // after answerSignIn. A cancelled chooser leaves an account that was already set in place.
        if (p) player_ = p;
        r.signedIn = p.has_value();
        if (!p) r.message = "cancelled";
        if (done) done(r);
    });
    return true;
}

void ScriptableGameServices::signOut(std::function<void()> done) {
    calls_.push_back("signOut");
    // Unlike sign-in, this takes effect inside the call; only the callback waits for the
    // scheduler.
    player_.reset();
    deliver([done = std::move(done)] {
        if (done) done();
    });
}

void ScriptableGameServices::submitScore(const std::string& leaderboardId, std::int64_t score,
                                         std::function<void(bool)> done) {
    calls_.push_back("score:" + leaderboardId + "=" + std::to_string(score));
    scores_.emplace_back(score, std::move(done));
}

bool ScriptableGameServices::answerScore(bool ok) {
    if (scores_.empty()) return false;
    auto done = std::move(scores_.front().second);
    scores_.pop_front();
    deliver([done = std::move(done), ok] {
        if (done) done(ok);
    });
    return true;
}

void ScriptableGameServices::listSavedGames(std::function<void(ListResult)> done) {
    calls_.push_back("list");
    pending_.push_back([this, done = std::move(done)](const std::string& fault) {
        ListResult r;
        r.ok = fault.empty();
        if (!r.ok) r.message = fault;
        for (const auto& name : storeOrder) {
            SavedGame g = store[name];
            // The list carries no contents, so a caller must open a game to get its data. g is a
            // copy, which leaves the stored data intact.
            g.data.clear();
            if (r.ok) r.games.push_back(std::move(g));
        }
        if (done) done(std::move(r));
    });
}

void ScriptableGameServices::openSavedGame(const std::string& name, std::function<void(OpenResult)> done) {
    calls_.push_back("open:" + name);
    pending_.push_back([this, name, done = std::move(done)](const std::string& fault) {
        OpenResult r;
        const auto it = store.find(name);
        // A scripted fault wins over the store: "notFound" hides a game that exists. With no
        // fault, a missing name gives NotFound too, and any other text becomes Error.
        if (fault == "failed") r.status = OpenStatus::Failed;
        else if (fault == "notFound" || (fault.empty() && it == store.end())) r.status = OpenStatus::NotFound;
        else if (!fault.empty()) r.status = OpenStatus::Error;
        else {
            r.status = OpenStatus::Success;
            r.game = it->second;
        }
        if (r.status != OpenStatus::Success) r.message = fault.empty() ? "not found" : fault;
        if (done) done(std::move(r));
    });
}

void ScriptableGameServices::createSavedGame(const std::string& name, std::function<void(CreateResult)> done) {
    calls_.push_back("create:" + name);
    pending_.push_back([this, name, done = std::move(done)](const std::string& fault) {
        CreateResult r;
        // Checked when the answer is delivered, so of two queued creates for one name the second
        // to run fails with "exists".
        r.ok = fault.empty() && !store.count(name);
        if (r.ok) {
            store[name] = SavedGame{name, "", {}, 0};
            storeOrder.push_back(name);
            r.game = store[name];
        } else {
            r.message = fault.empty() ? "exists" : fault;
        }
        if (done) done(std::move(r));
    });
}

void ScriptableGameServices::saveSavedGame(const SavedGame& game, std::function<void(SaveResult)> done) {
    calls_.push_back("save:" + game.name + "@" + std::to_string(game.revision));
    pending_.push_back([this, game, done = std::move(done)](const std::string& fault) {
        SaveResult r;
        const auto it = store.find(game.name);
        if (!fault.empty() || it == store.end()) {
            r.status = SaveStatus::Error;
            r.message = fault.empty() ? "not found" : fault;
        } else if (it->second.revision != game.revision) {
            // The caller's revision must equal the stored one. With 3 stored, a save carrying 3
            // succeeds and returns 4; another still carrying 3 then conflicts, gets 4 back and
            // leaves the stored data unchanged.
            r.status = SaveStatus::Conflict;
            r.revision = it->second.revision;
        } else {
            it->second.description = game.description;
            it->second.data = game.data;
            r.revision = ++it->second.revision;
            r.status = SaveStatus::Success;
        }
        if (done) done(std::move(r));
    });
}

bool ScriptableGameServices::answerSavedGames(const std::string& fault) {
    if (pending_.empty()) return false;
    auto answer = std::move(pending_.front());
    pending_.pop_front();
    deliver([answer = std::move(answer), fault] { answer(fault); });
    return true;
}

}  // namespace qv::gameservices
