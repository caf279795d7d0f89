// The game-services sign-in against the scriptable client, through a small fake of the
// shell: start-up and the take-over of an account already signed in, sign-in and its
// failures, the switch of accounts, the hand-over to the cloud's first-time check, the
// leaderboard and the toast's way in and out.
#include <gtest/gtest.h>


#include "platform/display/stage.h"
#include "platform/gameservices/scriptable_game_services.h"
#include "platform/storage/private_storage.h"
#include "platform/time/scheduler.h"
#include "services/gameservices/sign_in.h"
#include "shell/state/state_store.h"
#include "storage/temp_dir.h"

namespace qv::services {
namespace {

using gameservices::Availability;
using gameservices::Player;
using gameservices::ScriptableGameServices;
using Calls = std::vector<std::string>;

// Two players with different ids, so a test can tell a repeated sign-in of one account from a
// change to another. The shell is told the id, not the display name, so the expectations compare
// "p-ada" and "p-bruno".
const Player kAda{"p-ada", "Ada"};
const Player kBruno{"p-bruno", "Bruno"};

// Stands in for the host that SignIn works through. It runs delayed tasks on the test's own
// scheduler, keeps the three flags as plain public fields for the tests to read or set, and
// records every other notification as a count or a list.
class FakeShell : public SignInHost {
public:
    explicit FakeShell(time::Scheduler& scheduler, display::Stage& stage) : scheduler_(scheduler) {
        // The store is loaded in the constructor body, after dir, storage and store have been
        // built in that order: storage needs the directory's path and store needs storage, so
        // these members must keep their declaration order.
        store.loadStateFile();
        // The toast starts at its hidden position, so a case in which no toast appears can be
        // checked against kToastHiddenY.
        toast->setY(SignIn::kToastHiddenY);
        stage.root().addChild(toast);
    }
    // The scheduler outlives the shell, both in the fixture and in Device, so tasks still waiting
    // are cancelled here rather than run against objects that are gone. Ids are never removed from
    // the list when their task runs, so cancel is also called for timers that have already fired.
    ~FakeShell() override {
        for (auto id : timers_) scheduler_.cancel(id);
    }

    shell::StateStore& state() override { return store; }
    int screenFrame() const override { return frame; }
    std::string language() const override { return "english"; }
    void btnSoundFun() override { ++sounds; }
    void after(time::Millis delayMs, std::function<void()> task) override {
        timers_.push_back(scheduler_.callAfter(delayMs, std::move(task)));
    }
    bool& isSignInFailed() override { return failed; }
    bool& isConnectedToGames() override { return connected; }
    bool& isAutoCheck() override { return autoCheck; }
    // There are no settings panels in these tests, so SignIn has to work with a null here.
    display::Clip* settingPanels() override { return nullptr; }
    // Only the toast's clip exists; any other overlay name gets null.
    display::Clip* overlay(const char* name) override {
        return std::string(name) == "RS_POP" ? toast.get() : nullptr;
    }
    // Counts the hand-over and does nothing else. The check never completes by itself here: a test
    // that needs it finished has to clear autoCheck and set CloudCheck1 itself.
    void CheckNetBeforeAutoSave() override { ++firstTimeChecks; }
    // Keeps every id in order, repeats included. An empty id is what SignIn reports after a
    // sign-out.
    void gameServicesAccountChanged(const std::string& id) override { accounts.push_back(id); }

    qv::testing::TempDir dir;
    storage::PrivateStorage storage{dir.path()};
    shell::StateStore store{storage};
    std::shared_ptr<display::Clip> toast = std::make_shared<display::Clip>();
    int frame = 4;
    int sounds = 0;
    // As the start-up step sets them.
    bool failed = true;
    bool connected = false;
    bool autoCheck = false;
    int firstTimeChecks = 0;
    std::vector<std::string> accounts;

private:
    time::Scheduler& scheduler_;
    std::vector<time::TimerId> timers_;
};

// A device of its own for one case of a table: the client set up first, then the area.
struct Device {
    // With the default of 0 no time passes, but work already due is run, which is how the scripted
    // client's answers get delivered.
    void advance(time::Millis ms = 0) { clock.advanceBy(ms); }
    // The clock comes first because the stage, the client and the shell are all built on it, and
    // it must be destroyed after them.
    time::Scheduler clock;
    display::Stage st{clock};
    ScriptableGameServices gs{clock};
    FakeShell fake{clock, st};
};

class SignInTest : public ::testing::Test {
protected:
    // A launch: the client as the device has it, the record as stored, then start-up's check.
    void launch(std::uint32_t sessionNumber = 2) {
        // The session number has to be in the record before the check runs, since it decides
        // whether an account already signed in is taken over. The default of 2 is the lowest that
        // allows it.
        shell.store.fields().SessionNumber = sessionNumber;
        signIn.CheckPlayGamesServices();
        settle();
    }
    void settle() { scheduler.advanceBy(0); }
    // Copies the calls made from index from onwards, so a test can leave out those of start-up.
    // The index must not be greater than the number of calls so far.
    Calls callsSince(std::size_t from) const {
        return Calls(client.calls().begin() + static_cast<std::ptrdiff_t>(from), client.calls().end());
    }
    void expectFlags(bool failed, bool connected, bool autoCheck) {
        EXPECT_EQ(shell.failed, failed);
        EXPECT_EQ(shell.connected, connected);
        EXPECT_EQ(shell.autoCheck, autoCheck);
    }

    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    ScriptableGameServices client{scheduler};
    FakeShell shell{scheduler, stage};
    // Declared last so that it is destroyed first, while the shell, client, stage and scheduler it
    // was given still exist.
    SignIn signIn{shell, &client, stage, ""};
};

// Each row scripts a client and a stored record, then runs the start-up check once. In "first
// launch" the client is available and signed in, yet session 1 means it is only initialised: the
// flags, accounts and toast stay as they were. "checked before" is taken over too, but CloudCheck1
// keeps the first-time check from starting.
TEST_F(SignInTest, StartUpInitialisesOnlyAnAvailableClientAndTakesOverFromTheSecondLaunch) {
    const struct {
        const char* name;
        bool supported;
        Availability availability;
        bool signedIn;
        std::uint32_t session;
        bool cloudCheck1;
        Calls calls;
        bool takenOver;
        int firstTimeChecks;
    } cases[] = {
        {"no client", false, Availability::Success, true, 2, false, {}, false, 0},
        {"missing: the dialog", true, Availability::ServiceMissing, true, 2, false,
         {"availability", "resolve:serviceMissing"}, false, 0},
        {"invalid: nothing", true, Availability::ServiceInvalid, true, 2, false, {"availability"}, false, 0},
        {"first launch", true, Availability::Success, true, 1, false, {"availability", "initialise"}, false, 0},
        {"signed out", true, Availability::Success, false, 2, false, {"availability", "initialise"}, false, 0},
        {"second launch", true, Availability::Success, true, 2, false, {"availability", "initialise"}, true, 1},
        {"checked before", true, Availability::Success, true, 5, true, {"availability", "initialise"}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device d;
        ScriptableGameServices& gs = d.gs;
        FakeShell& fake = d.fake;
        // The client and the record are scripted before the area is built and checked, so start-up
        // sees them as a real launch would.
        gs.supported = c.supported;
        gs.availability = c.availability;
        if (c.signedIn) gs.setSignedIn(kAda);
        fake.store.fields().SessionNumber = c.session;
        fake.store.fields().CloudCheck1 = c.cloudCheck1;
        SignIn area{fake, &gs, d.st, ""};
        area.CheckPlayGamesServices();
        d.advance();
        EXPECT_EQ(gs.calls(), c.calls);
        // The shell starts with failed true and connected false, so for rows without a take-over
        // these two lines check that nothing was touched.
        EXPECT_EQ(fake.failed, !c.takenOver);
        EXPECT_EQ(fake.connected, c.takenOver);
        EXPECT_EQ(fake.autoCheck, c.firstTimeChecks == 1);
        EXPECT_EQ(fake.firstTimeChecks, c.firstTimeChecks);
        EXPECT_EQ(fake.accounts, c.takenOver ? std::vector<std::string>{"p-ada"} : std::vector<std::string>{});
        // The toast comes in only for a take-over.
        d.advance(SignIn::kToastSlideMs + 100);
        EXPECT_DOUBLE_EQ(fake.toast->y(), c.takenOver ? SignIn::kToastShownY : SignIn::kToastHiddenY);
    }
}

TEST_F(SignInTest, TheSignInButtonSignsInAndTheFirstSignInHandsOverToTheCloudOnce) {
    launch();
    signIn.login();
    signIn.login();  // a second tap while the chooser is up asks for nothing more
    settle();
    // Both taps play the button sound; only the request to the client is held back for the second.
    EXPECT_EQ(shell.sounds, 2);
    EXPECT_EQ(client.waitingSignIns(), 1u);
    ASSERT_TRUE(client.answerSignIn(kAda));
    settle();
    expectFlags(false, true, true);
    EXPECT_EQ(shell.firstTimeChecks, 1);
    EXPECT_EQ(shell.accounts, std::vector<std::string>{"p-ada"});
    EXPECT_FALSE(shell.store.fields().CloudCheck1) << "the cloud sets it once its check has completed";

    // Signed in again before the check has ended: it is not started twice.
    signIn.login();
    settle();
    ASSERT_TRUE(client.answerSignIn(kAda));
    settle();
    // CloudCheck1 is still false at this point, so the stored record alone would allow another
    // check; autoCheck, still true, is what shows that one is under way.
    EXPECT_EQ(shell.firstTimeChecks, 1);

    // The check completed (the cloud's part): later sign-ins leave it alone.
    shell.autoCheck = false;
    shell.store.fields().CloudCheck1 = true;
    signIn.login();
    settle();
    ASSERT_TRUE(client.answerSignIn(kBruno));
    settle();
    expectFlags(false, true, false);
    EXPECT_EQ(shell.firstTimeChecks, 1);
    // The shell is told of every successful sign-in, even when the account is the same as before,
    // hence "p-ada" twice.
    EXPECT_EQ(shell.accounts, (std::vector<std::string>{"p-ada", "p-ada", "p-bruno"}));
}

TEST_F(SignInTest, ACancelledChooserChangesNothing) {
    for (const bool signedInBefore : {false, true}) {
        SCOPED_TRACE(signedInBefore);
        Device d;
        ScriptableGameServices& gs = d.gs;
        FakeShell& fake = d.fake;
        if (signedInBefore) gs.setSignedIn(kAda);
        fake.store.fields().SessionNumber = 2;
        // With the first-time check marked as done, neither run starts one, and the test sees only
        // what the cancel does.
        fake.store.fields().CloudCheck1 = true;
        SignIn area{fake, &gs, d.st, ""};
        area.CheckPlayGamesServices();
        d.advance();
        area.login();
        d.advance();
        // An empty answer is the player closing the chooser without picking an account.
        ASSERT_TRUE(gs.answerSignIn(std::nullopt));
        d.advance();
        EXPECT_EQ(fake.failed, !signedInBefore);
        EXPECT_EQ(fake.connected, signedInBefore);
        EXPECT_EQ(area.signedIn(), signedInBefore);
        // The button works again after the cancel.
        area.login();
        d.advance();
        // Exactly one request waits: the cancelled one is gone, and the area no longer counts
        // itself as busy.
        EXPECT_EQ(gs.waitingSignIns(), 1u);
    }
}

TEST_F(SignInTest, ASwitchSignsOutTellsTheCloudAndOffersTheChooserAgain) {
    client.setSignedIn(kAda);
    shell.store.fields().CloudCheck1 = true;
    launch();
    ASSERT_TRUE(signIn.signedIn());
    // Start-up has already made two calls, "availability" and "initialise", so before is 2 and the
    // later comparisons begin at the sign-out.
    const std::size_t before = client.calls().size();
    signIn.SwitchBetweenAccounts();
    signIn.SwitchBetweenAccounts();  // a second tap while signing out does nothing more
    settle();
    // A sign-out raises failed but leaves connected true, so connected alone does not say that
    // somebody is signed in.
    expectFlags(true, true, false);
    EXPECT_EQ(shell.accounts, (std::vector<std::string>{"p-ada", ""}));
    // Stops one millisecond short of the delay and then steps over it, which pins the moment the
    // chooser is offered again. settle moves no time, so the full delay still lies ahead here.
    scheduler.advanceBy(SignIn::kResignInDelayMs - 1);
    EXPECT_EQ(callsSince(before), Calls{"signOut"});
    scheduler.advanceBy(1);
    settle();
    // Availability is asked again before the sign-in, but the client is not initialised a second
    // time.
    EXPECT_EQ(callsSince(before), (Calls{"signOut", "availability", "signIn"}));
    EXPECT_EQ(shell.sounds, 0) << "the sign-in after a sign-out plays no button sound";

    // The player cancels the chooser: signed out, the cloud's automatic saves stay off.
    ASSERT_TRUE(client.answerSignIn(std::nullopt));
    settle();
    expectFlags(true, true, false);
    EXPECT_FALSE(signIn.signedIn());

    // Signed out, the switch button is not there; the call shows the prompt and signs nobody out.
    signIn.SwitchBetweenAccounts();
    settle();
    EXPECT_EQ(callsSince(before), (Calls{"signOut", "availability", "signIn"}));

    signIn.login();
    settle();
    ASSERT_TRUE(client.answerSignIn(kBruno));
    settle();
    expectFlags(false, true, false);
    EXPECT_EQ(shell.accounts.back(), "p-bruno");
}

TEST_F(SignInTest, AClientMissingAtStartUpIsInitialisedWhenThePlayerSignsInLater) {
    client.availability = Availability::UpdateRequired;
    launch();
    EXPECT_EQ(client.calls(), (Calls{"availability", "resolve:updateRequired"}));
    signIn.login();
    settle();
    EXPECT_EQ(client.waitingSignIns(), 0u) << "still not available: nothing is asked";
    client.availability = Availability::Success;  // the player fixed the services
    signIn.login();
    settle();
    ASSERT_TRUE(client.answerSignIn(kAda));
    settle();
    // Start-up and the first tap each ask for availability and open the dialog. The second tap
    // finds the services ready, so it initialises the client and then goes on to the sign-in by
    // itself.
    EXPECT_EQ(client.calls(), (Calls{"availability", "resolve:updateRequired", "availability",
                                     "resolve:updateRequired", "availability", "initialise", "signIn"}));
    expectFlags(false, true, true);
}

TEST_F(SignInTest, ATapWhileTheClientInitialisesSignsInOnceWithoutASecondInitialisation) {
    shell.store.fields().SessionNumber = 2;
    // launch() is not used because it would settle. Here the tap must arrive before the answer to
    // the first availability question, so the calls show two questions, then one initialisation
    // and one sign-in.
    signIn.CheckPlayGamesServices();
    signIn.login();
    settle();
    ASSERT_TRUE(client.answerSignIn(kAda));
    settle();
    EXPECT_EQ(client.calls(), (Calls{"availability", "availability", "initialise", "signIn"}));
    expectFlags(false, true, true);
    EXPECT_EQ(shell.firstTimeChecks, 1);
}

TEST_F(SignInTest, TheScoreIsTheCountStoredAsTextAndGoesOnlyToASignedInAccount) {
    const struct {
        const char* name;
        bool signedIn;
        bool leaderboards;
        bool submitted;
        bool storedAsText;
    } cases[] = {
        {"signed in", true, true, true, true},
        {"no leaderboards", true, false, false, true},
        {"signed out", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device d;
        ScriptableGameServices& gs = d.gs;
        FakeShell& fake = d.fake;
        gs.leaderboards = c.leaderboards;
        if (c.signedIn) gs.setSignedIn(kAda);
        SignIn area{fake, &gs, d.st, "rooms_escaped"};
        fake.store.fields().LearderValue = 7;
        // The record is given the number 7 beside the field, so that afterwards its type shows
        // whether submitScore rewrote it: text "7" if it did, the integer 7 if it stopped before
        // that.
        fake.store.stateRecord()["LearderValue"] = 7;
        // The start-up check is not run in this test, so the client's calls hold nothing but the
        // score.
        area.submitScore();
        d.advance();
        // Without leaderboards the count is still stored as text, but nothing is sent.
        EXPECT_EQ(gs.calls(), c.submitted ? Calls{"score:rooms_escaped=7"} : Calls{});
        const record::Value stored = fake.store.stateRecord().get("LearderValue");
        EXPECT_EQ(stored, c.storedAsText ? record::Value(std::string("7")) : record::Value(std::int32_t{7}));
        // A failed submission changes nothing and is not sent again.
        if (c.submitted) {
            ASSERT_TRUE(gs.answerScore(false));
            d.advance(1000);
            EXPECT_EQ(gs.calls().size(), 1u);
        }
    }
}

TEST_F(SignInTest, TheToastComesInHoldsAndGoesAndANewOneTakesOver) {
    signIn.ShowNotiPop();
    scheduler.advanceBy(SignIn::kToastSlideMs + 50);
    EXPECT_DOUBLE_EQ(shell.toast->y(), SignIn::kToastShownY);
    // This ends at slide + hold - 50 ms after the first toast began, just before its hold runs
    // out.
    scheduler.advanceBy(SignIn::kToastHoldMs - 100);
    EXPECT_DOUBLE_EQ(shell.toast->y(), SignIn::kToastShownY);
    // Another toast while this one holds: it stays in for its own full time.
    signIn.ShowNotiPop();
    // The first toast's own way out would have begun about 50 ms into this step. That the clip is
    // still at its shown position means the second toast replaced that exit.
    scheduler.advanceBy(SignIn::kToastSlideMs + 200);
    EXPECT_DOUBLE_EQ(shell.toast->y(), SignIn::kToastShownY);
    // In total slide + hold + slide + 300 ms have now passed since the second toast began, enough
    // for its whole course.
    scheduler.advanceBy(SignIn::kToastHoldMs + SignIn::kToastSlideMs + 100);
    EXPECT_DOUBLE_EQ(shell.toast->y(), SignIn::kToastHiddenY);
}

TEST_F(SignInTest, AnswersAfterTheAreaIsGoneReachNothing) {
    // Held by pointer so that it can be destroyed in mid-test, while its sign-in request is still
    // waiting at the client.
    auto area = std::make_unique<SignIn>(shell, &client, stage, "");
    area->login();
    settle();
    area.reset();
    ASSERT_TRUE(client.answerSignIn(kAda));
    settle();
    // These are the shell's starting values: the client accepted the answer, but it changed no
    // flag.
    expectFlags(true, false, false);
}

}  // namespace
}  // namespace qv::services
