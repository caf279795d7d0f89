// A game-services client that answers as a test says. Calls that reach an account (sign-in,
// scores, saved games) wait until the test answers them, oldest first; the account chooser
// is the test's answerSignIn. Everything else answers from the state the test set. Every
// answer is delivered as a scheduler event (the next advance of the clock), never inside the
// call. Saved games live in memory with revisions, so conflicts are real here too.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/gameservices/game_services.h"
#include "platform/time/scheduler.h"

namespace qv::gameservices {

class ScriptableGameServices final : public GameServices {
public:
    explicit ScriptableGameServices(time::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~ScriptableGameServices() override;
    ScriptableGameServices(const ScriptableGameServices&) = delete;
    ScriptableGameServices& operator=(const ScriptableGameServices&) = delete;

    bool isSupported() const override { return supported; }
    void checkAvailability(std::function<void(Availability)> done) override;
    bool showResolutionDialog(Availability a) override;
    void initialise(bool savedGames, std::function<void()> done) override;
    bool isSignedIn() const override { return player_.has_value(); }
    std::optional<Player> player() const override { return player_; }
    void signIn(std::function<void(SignInResult)> done) override;
    void signOut(std::function<void()> done) override;
    bool supportsLeaderboards() const override { return leaderboards; }
    void submitScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> done) override;
    bool supportsSavedGames() const override { return savedGames; }
    void listSavedGames(std::function<void(ListResult)> done) override;
    void openSavedGame(const std::string& name, std::function<void(OpenResult)> done) override;
    void createSavedGame(const std::string& name, std::function<void(CreateResult)> done) override;
    void saveSavedGame(const SavedGame& game, std::function<void(SaveResult)> done) override;

    // What the device is like; change before the game asks.
    bool supported = true;
    bool leaderboards = true;
    bool savedGames = true;
    Availability availability = Availability::Success;

    // The account the device is signed in with, as if from an earlier launch.
    void setSignedIn(std::optional<Player> p) { player_ = std::move(p); }
    // The player picks `p` in the chooser, or cancels it (nullopt). False when no sign-in waits.
    bool answerSignIn(std::optional<Player> p);
    // Answers the oldest waiting submission. False when none waits.
    bool answerScore(bool ok);
    // Answers the oldest waiting saved-games call with the in-memory store, or with `fault`:
    // "error" for any call, "failed" or "notFound" for an open. False when none waits.
    bool answerSavedGames(const std::string& fault = {});

    std::size_t waiting() const { return pending_.size(); }
    std::size_t waitingSignIns() const { return signIns_.size(); }
    // The calls the game made, in order: "availability", "resolve:<name>", "initialise",
    // "signIn", "signOut", "score:<board>=<n>", "list", "open:<name>", "create:<name>",
    // "save:<name>@<revision>".
    const std::vector<std::string>& calls() const { return calls_; }
    // The saved games as stored, by name, each with its data and revision.
    std::map<std::string, SavedGame> store;
    std::vector<std::string> storeOrder;  // names in the order they were created

private:
    void deliver(std::function<void()> task);

    time::Scheduler& scheduler_;
    std::optional<Player> player_;
    std::deque<std::function<void(SignInResult)>> signIns_;
    std::deque<std::pair<std::int64_t, std::function<void(bool)>>> scores_;
    std::deque<std::function<void(const std::string& fault)>> pending_;
    std::vector<std::string> calls_;
    std::vector<time::TimerId> timers_;
};

}  // namespace qv::gameservices
