// The desktop client against a real quorvane-games on loopback: answers always after the
// call, sign-in through the drawn chooser (and its cancel), the session kept across launches
// and ended by sign-out, the leaderboard, saved games with real conflicts between two
// devices, availability with its resolution dialog, and every fault mode of the server.
#include <sys/stat.h>

#include "gameservices/games_fixture.h"

namespace qv::gameservices {
namespace {

using qv::testing::GamesTest;

// Runs the desktop client through whole user journeys and checks both ends: what the callbacks
// report, and what the device's folder and the server's store hold afterwards. A test takes a
// device from the fixture, makes a call whose callback fills a local variable, and turns the loop
// with until() until that variable shows the answer. An optional that is still empty therefore
// means "not answered yet", and it must be reset before it is waited on again. Passing an existing
// device back to device() stands for the next launch over the same data. This helper reads the
// token from the session file, so a test can ask the server about the same session.
std::string sessionToken(const qv::testing::TempDir& data) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is not
    // an object, so the caller gets an empty token instead of a throw.
    const auto doc = nlohmann::json::parse(data.read(LocalGameServices::kSessionFile), nullptr, false);
    return doc.is_object() && doc["token"].is_string() ? doc["token"].get<std::string>() : std::string();
}

// The first round runs with nobody signed in, so calls that need an account must also hold back
// their refusal until a later turn of the loop. A caller can then rely on one order of events,
// whether the answer is a success or an error.
TEST_F(GamesTest, EveryAnswerComesAfterTheCallNeverInsideIt) {
    auto& d = device();
    int answered = 0;
    // All the callbacks count into one variable, so the calls must run one at a time. The second
    // openSavedGame passes a name that looks like a path, to show that an odd name is answered
    // late too.
    const std::vector<std::function<void()>> calls = {
        [&] { d.client->checkAvailability([&](Availability) { ++answered; }); },
        [&] { d.client->initialise(true, [&] { ++answered; }); },
        [&] { d.client->submitScore("levels", 3, [&](bool) { ++answered; }); },
        [&] { d.client->listSavedGames([&](ListResult) { ++answered; }); },
        [&] { d.client->openSavedGame("quorSaveFile", [&](OpenResult) { ++answered; }); },
        [&] { d.client->createSavedGame("quorSaveFile", [&](CreateResult) { ++answered; }); },
        [&] { d.client->saveSavedGame({"quorSaveFile", "", {}, 0}, [&](SaveResult) { ++answered; }); },
        [&] { d.client->openSavedGame("../etc", [&](OpenResult) { ++answered; }); },
        [&] { d.client->signOut([&] { ++answered; }); },
    };
    // The index doubles as the expected count. Before call 3 answers, calls 0 to 2 have answered,
    // so the count must still be 3 right after the call and become 4 only once the loop has
    // turned.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        calls[i]();
        EXPECT_EQ(answered, static_cast<int>(i)) << "call " << i << " answered inside the call";
        // This is an ASSERT because one missing answer would put every later count off by one.
        ASSERT_TRUE(until([&] { return answered == static_cast<int>(i) + 1; })) << "call " << i;
    }
    // Signed in, the calls go over the network: still never inside the call.
    ASSERT_TRUE(signIn(d));
    bool listed = false;
    // The flag takes r.ok and not just true, so the wait below passes only if the list also
    // succeeded.
    d.client->listSavedGames([&](ListResult r) { listed = r.ok; });
    EXPECT_FALSE(listed);
    EXPECT_TRUE(until([&] { return listed; }));
}

// Follows one session through three launches: signed in by the chooser, still signed in after a
// restart, and signed out after the restart that follows signOut. The token is copied early
// because sign-out deletes the file it is read from.
TEST_F(GamesTest, SignInThroughTheChooserLastsAcrossLaunchesUntilSignOut) {
    auto& d = device();
    EXPECT_FALSE(d.client->isSignedIn());
    ASSERT_TRUE(signIn(d, "account2"));
    EXPECT_EQ(d.client->player()->displayName, "Bruno");
    // The sign-in answer may come before the chooser has left the stage, so its removal is waited
    // for separately.
    EXPECT_TRUE(until([&] { return !d.client->chooserShowing(); }));
    EXPECT_EQ(stage.root().findByPath("accountChooser"), nullptr) << "the chooser is gone";

    struct stat st {};
    ASSERT_EQ(::stat((d.data / LocalGameServices::kSessionFile).c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the session token is a secret";
    const std::string token = sessionToken(d.data);
    // Stops the test here if no token was read, since the store lookups below would mean nothing
    // with an empty one.
    ASSERT_EQ(token.size(), 64u);

    // The next launch is signed in already, and the server agrees.
    device(&d);
    // Checked before the test calls initialise, so the state must come from what the earlier
    // launch left on disk.
    EXPECT_TRUE(d.client->isSignedIn());
    bool ready = false;
    d.client->initialise(true, [&] { ready = true; });
    ASSERT_TRUE(until([&] { return ready; }));
    EXPECT_TRUE(d.client->isSignedIn());
    // Looks the account up by the token of the first launch, which shows that the restart went on
    // with the same session and did not open a new one.
    EXPECT_EQ(d.client->player()->id, server.store().sessionAccount(token)->id);

    bool out = false;
    d.client->signOut([&] { out = true; });
    // The loop has not turned since signOut was called, so this holds whether or not the server
    // ever answers.
    EXPECT_FALSE(d.client->isSignedIn()) << "the device forgets the account at once";
    ASSERT_TRUE(until([&] { return out; }));
    EXPECT_FALSE(server.store().sessionAccount(token)) << "the server ended the session too";
    EXPECT_FALSE(std::filesystem::exists(d.data / LocalGameServices::kSessionFile));
    // Launches once more to show that nothing left in the folder brings the account back.
    device(&d);
    EXPECT_FALSE(d.client->isSignedIn());
}

// Whatever the session file holds, the client must start, count as signed out, and be able to
// replace the file through a normal sign-in.
TEST_F(GamesTest, ADamagedSessionFileMeansSignedOut) {
    // The \r\n stands in a raw string, so it is a JSON escape and becomes a real line break only
    // when the file is parsed. The token is then 62 letters, the break and "X: y", 68 characters
    // in all. The player part is well formed, so only the token can be the reason to refuse it.
    const std::string injected = R"({"token":")" + std::string(62, 'a') + R"(\r\nX: y","player":{"id":"a","name":"Ada"}})";
    // The cases are an empty file, JSON that is not an object, an empty token, a token of the
    // wrong type, a token without a player, bytes that are not UTF-8, and the token with a line
    // break.
    for (const std::string& text : {std::string(), std::string("[]"), std::string(R"({"token":""})"),
                                    std::string(R"({"token":7,"player":{}})"), std::string(R"({"token":"x"})"),
                                    std::string("\xff\xfe"), injected}) {
        auto& d = device();
        d.data.write(LocalGameServices::kSessionFile, text);
        // The first launch came before the damaged file was written, so a second one is needed to
        // read it.
        device(&d);
        EXPECT_FALSE(d.client->isSignedIn()) << text;
        EXPECT_TRUE(signIn(d)) << "and signing in still works after " << text;
    }
}

// Closing the chooser must still answer the waiting callback, because a caller left without an
// answer could not tell a cancel from a slow sign-in.
TEST_F(GamesTest, ACancelledChooserIsAFailureAndSignsNobodyIn) {
    auto& d = device();
    std::optional<SignInResult> result;
    d.client->signIn([&](SignInResult r) { result = r; });
    ASSERT_TRUE(until([&] { return d.client->chooserShowing(); }));
    EXPECT_TRUE(stage.root().findByPath("accountChooser.account1"));
    EXPECT_TRUE(stage.root().findByPath("accountChooser.account2"));
    ASSERT_TRUE(tap("closeBtn"));
    // Waits for both the answer and the chooser's removal, so the test does not depend on which
    // comes first.
    ASSERT_TRUE(until([&] { return result.has_value() && !d.client->chooserShowing(); }));
    EXPECT_FALSE(result->signedIn);
    EXPECT_EQ(result->message, "cancelled");
    EXPECT_FALSE(d.client->isSignedIn());
    EXPECT_FALSE(std::filesystem::exists(d.data / LocalGameServices::kSessionFile));
    // And the player can sign in afterwards.
    EXPECT_TRUE(signIn(d));
}

// The session is ended directly in the server's store, so the client learns of it only when its
// next call is refused. That refusal must fail the call and also clear the local sign-in, or the
// device would go on using a dead token.
TEST_F(GamesTest, ASessionTheServerForgotSignsTheDeviceOut) {
    auto& d = device();
    ASSERT_TRUE(signIn(d));
    server.store().endSession(sessionToken(d.data));
    std::optional<ListResult> list;
    d.client->listSavedGames([&](ListResult r) { list = r; });
    ASSERT_TRUE(until([&] { return list.has_value(); }));
    EXPECT_FALSE(list->ok);
    EXPECT_FALSE(d.client->isSignedIn());
    EXPECT_FALSE(std::filesystem::exists(d.data / LocalGameServices::kSessionFile));
}

// Each key file is tried on a new device, so no session or key from an earlier pass can help the
// next one.
TEST_F(GamesTest, WithoutTheDeviceKeyNobodySignsIn) {
    dir.write("other.key", std::string(64, 'f') + "\n");
    // Another key, no key file, and files that are no key (read bounded, never hanging).
    for (const std::string& keyFile : {(dir / "other.key").string(), (dir / "missing.key").string(),
                                       std::string("/dev/zero"), (dir / "games.db").string()}) {
        auto c = config();
        c.keyFile = keyFile;
        auto& d = device(nullptr, c);
        std::optional<SignInResult> result;
        d.client->signIn([&](SignInResult r) { result = r; });
        ASSERT_TRUE(until([&] { return result.has_value(); })) << keyFile;
        EXPECT_FALSE(result->signedIn) << keyFile;
        // The refusal comes before any account is offered, so the player is not asked to choose
        // for a sign-in that cannot work.
        EXPECT_FALSE(d.client->chooserShowing()) << keyFile;
        // The status 403 is expected for the missing and unreadable keys too, so in these cases as
        // well the message carries the refusal as an HTTP status and not a local file error.
        EXPECT_NE(result->message.find("403"), std::string::npos) << result->message;
    }
}

TEST_F(GamesTest, TheLeaderboardKeepsEachPlayersBestScore) {
    auto& d = device();
    ASSERT_TRUE(signIn(d));
    // The lower score goes last on purpose: a board that kept the latest score would end with 3,
    // while one that keeps the best ends with 5.
    for (std::int64_t score : {5, 3}) {
        std::optional<bool> ok;
        d.client->submitScore("completed_levels", score, [&](bool r) { ok = r; });
        ASSERT_TRUE(until([&] { return ok.has_value(); }));
        // A score that does not beat the best is still accepted, so the caller sees success for 3
        // as well.
        EXPECT_TRUE(*ok);
    }
    const auto top = server.store().topScores("completed_levels", 10);
    // One row for two submissions shows that scores are kept per player. The check also guards the
    // index below.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].score, 5);
    EXPECT_EQ(top[0].account.name, "Ada");
}

// The revision in a SavedGame is the one the device last read, and a save succeeds only if it
// matches the stored one. Here it goes from 0 on create to 1 after the first save and 2 after the
// phone's second. The tablet's save, still based on 1, is then refused.
TEST_F(GamesTest, TwoDevicesOfOneAccountSeeARealConflictAndLoseNothing) {
    auto& phone = device();
    auto& tablet = device();
    ASSERT_TRUE(signIn(phone));
    ASSERT_TRUE(signIn(tablet));

    std::optional<ListResult> list;
    phone.client->listSavedGames([&](ListResult r) { list = r; });
    ASSERT_TRUE(until([&] { return list.has_value(); }));
    ASSERT_TRUE(list->ok);
    EXPECT_TRUE(list->games.empty());

    std::optional<CreateResult> created;
    phone.client->createSavedGame("quorSaveFile", [&](CreateResult r) { created = r; });
    ASSERT_TRUE(until([&] { return created.has_value(); }));
    ASSERT_TRUE(created->ok);
    EXPECT_EQ(created->game.revision, 0);

    // Takes the game by value and leaves the caller's copy at its old revision, so the new number
    // is found only in the result. If no answer comes, the wait fails the test and a default
    // result is returned.
    auto save = [&](auto& dev, SavedGame game) {
        std::optional<SaveResult> r;
        dev.client->saveSavedGame(game, [&](SaveResult s) { r = s; });
        EXPECT_TRUE(until([&] { return r.has_value(); }));
        return r.value_or(SaveResult{});
    };
    auto open = [&](auto& dev) {
        std::optional<OpenResult> r;
        dev.client->openSavedGame("quorSaveFile", [&](OpenResult o) { r = o; });
        EXPECT_TRUE(until([&] { return r.has_value(); }));
        return r.value_or(OpenResult{});
    };

    SavedGame first = created->game;
    first.description = "Saved game of quorvane";
    first.setText(R"({"tcoin":50,"LearderValue":1})");
    const SaveResult saved = save(phone, first);
    ASSERT_EQ(saved.status, SaveStatus::Success);
    EXPECT_EQ(saved.revision, 1);

    // Both devices read revision 1 and both save.
    SavedGame onPhone = open(phone).game, onTablet = open(tablet).game;
    // Confirms that the tablet starts from revision 1; without that, the conflict below would not
    // show what it is meant to.
    ASSERT_EQ(onTablet.revision, 1);
    EXPECT_EQ(onTablet.text(), first.text());
    EXPECT_EQ(onTablet.description, "Saved game of quorvane");
    onPhone.setText(R"({"tcoin":60,"LearderValue":2})");
    onTablet.setText(R"({"tcoin":70,"LearderValue":1})");
    EXPECT_EQ(save(phone, onPhone).status, SaveStatus::Success);
    // The tablet still offers revision 1 while the phone's save has moved the store to 2.
    const SaveResult late = save(tablet, onTablet);
    EXPECT_EQ(late.status, SaveStatus::Conflict);
    EXPECT_EQ(late.revision, 2) << "the conflict names the revision stored";

    // The conflict wrote nothing: the phone's save stands, for both.
    EXPECT_EQ(open(tablet).game.text(), onPhone.text());
    // The optional still holds the phone's first answer, so without the reset the wait would end
    // at once on old data.
    list.reset();
    tablet.client->listSavedGames([&](ListResult r) { list = r; });
    ASSERT_TRUE(until([&] { return list.has_value(); }));
    ASSERT_EQ(list->games.size(), 1u);
    EXPECT_EQ(list->games[0].revision, 2);

    // A second create of the same name is an error; a name nobody saved is not found.
    created.reset();
    // The name was created on the phone, so the refusal to the tablet shows that names belong to
    // the account and not to the device.
    tablet.client->createSavedGame("quorSaveFile", [&](CreateResult r) { created = r; });
    ASSERT_TRUE(until([&] { return created.has_value(); }));
    EXPECT_FALSE(created->ok);
    std::optional<OpenResult> missing;
    tablet.client->openSavedGame("another", [&](OpenResult r) { missing = r; });
    ASSERT_TRUE(until([&] { return missing.has_value(); }));
    EXPECT_EQ(missing->status, OpenStatus::NotFound);
}

TEST_F(GamesTest, AvailabilityAndTheResolutionDialog) {
    auto& d = device();
    std::optional<Availability> a;
    d.client->checkAvailability([&](Availability r) { a = r; });
    ASSERT_TRUE(until([&] { return a.has_value(); }));
    EXPECT_EQ(*a, Availability::Success);

    auto forced = config();
    // The server is still running and has just answered Success, so the different result can only
    // come from the forced value.
    forced.forcedAvailability = Availability::ServiceInvalid;
    auto& broken = device(nullptr, forced);
    a.reset();
    broken.client->checkAvailability([&](Availability r) { a = r; });
    ASSERT_TRUE(until([&] { return a.has_value(); }));
    EXPECT_EQ(*a, Availability::ServiceInvalid);
    EXPECT_FALSE(broken.client->showResolutionDialog(*a)) << "nothing the player can do";

    // From here on nothing answers at the server's address, which the client must report as a
    // missing service.
    server.stop();
    a.reset();
    d.client->checkAvailability([&](Availability r) { a = r; });
    ASSERT_TRUE(until([&] { return a.has_value(); }));
    EXPECT_EQ(*a, Availability::ServiceMissing);
    ASSERT_TRUE(d.client->showResolutionDialog(*a));
    EXPECT_TRUE(stage.root().findByPath("resolutionDialog.retryBtn"));
    ASSERT_TRUE(tap("resolutionDialog.retryBtn"));
    // The expected result is that nothing changes, so there is no condition to wait for. The loop
    // simply runs for 100 ms to give the retry time to finish.
    pump.idle(std::chrono::milliseconds(100));
    EXPECT_TRUE(d.client->dialogShowing()) << "still missing: the dialog stays";
    ASSERT_TRUE(tap("resolutionDialog.closeBtn"));
    EXPECT_TRUE(until([&] { return !d.client->dialogShowing(); }));
}

// One server fault and what the client must report under it. The rule is a path pattern, an equals
// sign and the way to fail; open and listOk are the outcomes of the two calls made while it is in
// force.
struct FaultCase {
    const char* rule;
    OpenStatus open;
    bool listOk;
};

class GamesFaults : public GamesTest, public ::testing::WithParamInterface<FaultCase> {};

// Creates and saves a game while the server is healthy, then switches the fault on, so only the
// open and the list can meet it.
TEST_P(GamesFaults, EverySavedGamesCallEndsAndSaysWhatHappened) {
    auto& d = device();
    ASSERT_TRUE(signIn(d));
    std::optional<CreateResult> created;
    d.client->createSavedGame("quorSaveFile", [&](CreateResult r) { created = r; });
    ASSERT_TRUE(until([&] { return created.has_value() && created->ok; }));
    SavedGame game = created->game;
    // A body of 3000 bytes gives the modes that deliver the answer in an unusual way something to
    // get wrong; the open compares it in full.
    game.setText(std::string(3000, 'x'));
    std::optional<SaveResult> saved;
    d.client->saveSavedGame(game, [&](SaveResult r) { saved = r; });
    ASSERT_TRUE(until([&] { return saved.has_value() && saved->status == SaveStatus::Success; }));

    server.setFaults(GetParam().rule);
    std::optional<OpenResult> opened;
    d.client->openSavedGame("quorSaveFile", [&](OpenResult r) { opened = r; });
    ASSERT_TRUE(until([&] { return opened.has_value(); })) << "the open never ended";
    EXPECT_EQ(opened->status, GetParam().open) << opened->message;
    // Only the slow and nolength cases get here. Late or unmeasured data must still arrive
    // complete.
    if (opened->status == OpenStatus::Success) {
        EXPECT_EQ(opened->game.data, game.data);
    }
    std::optional<ListResult> list;
    d.client->listSavedGames([&](ListResult r) { list = r; });
    ASSERT_TRUE(until([&] { return list.has_value(); })) << "the list never ended";
    EXPECT_EQ(list->ok, GetParam().listOk) << list->message;
    server.setFaults("");
}

// A 500 is a full answer and gives Failed, while an answer that stalls or breaks off gives Error.
// The pattern without a slash before the star catches both calls. In the last case the slash
// limits the fault to paths below v1/snapshots/, so the open fails and the list still works.
INSTANTIATE_TEST_SUITE_P(
    Modes, GamesFaults,
    ::testing::Values(FaultCase{"v1/snapshots*=404", OpenStatus::NotFound, false},
                      FaultCase{"v1/snapshots*=500", OpenStatus::Failed, false},
                      FaultCase{"v1/snapshots*=stall", OpenStatus::Error, false},  // ends at the time limit
                      FaultCase{"v1/snapshots*=half", OpenStatus::Error, false},
                      FaultCase{"v1/snapshots*=slow", OpenStatus::Success, true},
                      FaultCase{"v1/snapshots*=nolength", OpenStatus::Success, true},
                      FaultCase{"v1/snapshots/*=500", OpenStatus::Failed, true}));

}  // namespace
}  // namespace qv::gameservices
