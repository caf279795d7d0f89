// The scriptable client the game's tests stand on: answers only as the test says and only
// after the call; its saved games keep revisions, so a stale save is a conflict here too.
// And the desktop client's configuration.
#include <gtest/gtest.h>

#include "platform/gameservices/local_game_services.h"
#include "platform/gameservices/scriptable_game_services.h"

namespace qv::gameservices {
namespace {

// Works two pieces without a server: the in-memory client, and the function that turns JSON into
// the desktop client's settings. With the in-memory client a request waits until the test answers
// it, and the callback runs only when clock.runDue() is called, so every step is ask, answer, run.
// Leaving out either of the last two leaves the result variable as it was. The settings test needs
// no clock and reads the returned values directly.
TEST(ScriptableGameServices, AnswersWhenTheTestSaysAndOnlyOnTheNextTurn) {
    time::Scheduler clock;
    ScriptableGameServices gs(clock);
    std::optional<SignInResult> in;
    gs.signIn([&](SignInResult r) { in = r; });
    EXPECT_EQ(gs.waitingSignIns(), 1u);
    // An empty optional plays the player who closes the chooser.
    ASSERT_TRUE(gs.answerSignIn(std::nullopt));
    EXPECT_FALSE(in) << "not inside the answer";
    clock.runDue();
    ASSERT_TRUE(in);
    EXPECT_FALSE(in->signedIn);
    EXPECT_EQ(in->message, "cancelled");

    gs.signIn([&](SignInResult r) { in = r; });
    gs.answerSignIn(Player{"p1", "Ada"});
    clock.runDue();
    EXPECT_TRUE(in->signedIn);
    EXPECT_EQ(gs.player()->displayName, "Ada");
    EXPECT_FALSE(gs.answerSignIn(std::nullopt)) << "none waits";
    // Only the requests made by the code under test are recorded, not the answers given by the
    // test.
    EXPECT_EQ(gs.calls(), (std::vector<std::string>{"signIn", "signIn"}));
}

TEST(ScriptableGameServices, SavedGamesKeepRevisionsAndReportConflicts) {
    time::Scheduler clock;
    ScriptableGameServices gs(clock);
    std::optional<CreateResult> created;
    gs.createSavedGame("quorSaveFile", [&](CreateResult r) { created = r; });
    gs.answerSavedGames();
    clock.runDue();
    ASSERT_TRUE(created && created->ok);

    std::vector<SaveStatus> outcomes;
    SavedGame game = created->game;
    game.setText("{}");
    // The same copy, still at revision 0, is saved twice. The first save matches the stored 0 and
    // raises it to 1; the second offers 0 against 1 and is a conflict, so the store stays at 1.
    for (int i = 0; i < 2; ++i) {
        gs.saveSavedGame(game, [&](SaveResult r) { outcomes.push_back(r.status); });
        gs.answerSavedGames();
        clock.runDue();
    }
    EXPECT_EQ(outcomes, (std::vector<SaveStatus>{SaveStatus::Success, SaveStatus::Conflict}));
    EXPECT_EQ(gs.store["quorSaveFile"].revision, 1);

    std::optional<OpenResult> opened;
    gs.openSavedGame("quorSaveFile", [&](OpenResult r) { opened = r; });
    // The game does exist, so Failed can only come from the outcome named here.
    gs.answerSavedGames("failed");
    clock.runDue();
    EXPECT_EQ(opened->status, OpenStatus::Failed);
    gs.openSavedGame("nothing", [&](OpenResult r) { opened = r; });
    gs.answerSavedGames();
    clock.runDue();
    EXPECT_EQ(opened->status, OpenStatus::NotFound);
}

// A timeout of 5 ms is raised to the minimum of 100, and a base without a final slash gets one.
TEST(LocalGameServicesConfig, ReadsItsValuesAndKeepsDefaultsForMistypedOnes) {
    const auto c = localGameServicesConfig(nlohmann::json::parse(R"({"gameServices": {
        "base": "http://127.0.0.1:9000", "keyFile": "/k", "supported": false, "availability": "updateRequired",
        "savedGames": false, "timeoutMs": 5}})"));
    EXPECT_EQ(c.base, "http://127.0.0.1:9000/") << "a base always ends with /";
    EXPECT_EQ(c.keyFile, "/k");
    EXPECT_FALSE(c.supported);
    EXPECT_FALSE(c.savedGames);
    EXPECT_TRUE(c.leaderboards);
    EXPECT_EQ(c.forcedAvailability, Availability::UpdateRequired);
    EXPECT_EQ(c.timeoutMs, 100) << "no call gives up before it could be answered";

    // Values of the wrong type are passed over one by one, and "auto" forces nothing, so the real
    // check decides.
    const auto d = localGameServicesConfig(nlohmann::json::parse(R"({"gameServices": {
        "base": 7, "supported": "no", "availability": "auto", "timeoutMs": "soon"}})"));
    EXPECT_EQ(d.base, LocalGameServicesConfig{}.base);
    EXPECT_TRUE(d.supported);
    EXPECT_FALSE(d.forcedAvailability);
    EXPECT_EQ(d.timeoutMs, LocalGameServicesConfig{}.timeoutMs);
    EXPECT_FALSE(d.keyFile.empty()) << "the server's key file where scripts/run keeps it";
    // A document that is not an object must give the defaults and not throw.
    EXPECT_FALSE(localGameServicesConfig(nlohmann::json::array()).forcedAvailability);
}

}  // namespace
}  // namespace qv::gameservices
