// The scriptable client the game's tests stand on: answers only as the test says and only
// after the call; its saved games keep revisions, so a stale save is a conflict here too.
#include <gtest/gtest.h>

#include "platform/gameservices/scriptable_game_services.h"

namespace qv::gameservices {
namespace {

TEST(ScriptableGameServices, AnswersWhenTheTestSaysAndOnlyOnTheNextTurn) {
    time::Scheduler clock;
    ScriptableGameServices gs(clock);
    std::optional<SignInResult> in;
    gs.signIn([&](SignInResult r) { in = r; });
    EXPECT_EQ(gs.waitingSignIns(), 1u);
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
    for (int i = 0; i < 2; ++i) {
        gs.saveSavedGame(game, [&](SaveResult r) { outcomes.push_back(r.status); });
        gs.answerSavedGames();
        clock.runDue();
    }
    EXPECT_EQ(outcomes, (std::vector<SaveStatus>{SaveStatus::Success, SaveStatus::Conflict}));
    EXPECT_EQ(gs.store["quorSaveFile"].revision, 1);

    std::optional<OpenResult> opened;
    gs.openSavedGame("quorSaveFile", [&](OpenResult r) { opened = r; });
    gs.answerSavedGames("failed");
    clock.runDue();
    EXPECT_EQ(opened->status, OpenStatus::Failed);
    gs.openSavedGame("nothing", [&](OpenResult r) { opened = r; });
    gs.answerSavedGames();
    clock.runDue();
    EXPECT_EQ(opened->status, OpenStatus::NotFound);
}

}  // namespace
}  // namespace qv::gameservices
