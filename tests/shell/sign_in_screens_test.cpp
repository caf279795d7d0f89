// Sign-in in the whole shell on the art's packages: the settings' two buttons, the sign-in
// prompt and its pages, the toast; and pictures of the prompt and the toast written to
// out/screens/ of the build tree for people to look at.
#include <gtest/gtest.h>

#include "platform/display/event.h"
#include "shell/screen_shot.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using display::EventType;
using gameservices::Player;

const nlohmann::json kConfig = {{"ads", {{"consent", {{"status", "notRequired"}}}}}};

// The harness is built with the fixture but not started, so a test can still change it, for
// example through setUpGameServices, before it calls launch(). Each test gets its own harness and
// storage.
class SignInScreens : public ::testing::Test {
protected:
    void launch(const char* languge = "english") {
        h.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = true;
            rec["languge"] = languge;
            rec["CloudCheck1"] = true;
        });
        h.start();
        // No consent answer is given here, and the title is still reached at its usual time: the
        // route does not wait for the gate.
        h.advanceTo(kRouteAt);
        ASSERT_EQ(h.label(), "title1");
    }
    // Dispatching does not look at visibility, so the helper checks it first; otherwise a test
    // could press a button that the player cannot see.
    void tap(const std::string& path) {
        auto object = h.shell().findByPath(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->visibleOnStage()) << path;
        display::dispatchBubbling(*object, EventType::Tap, {0, 0});
    }
    // Gives false for an object that does not exist as well as for a hidden one, so a mistyped
    // path would satisfy an EXPECT_FALSE. Pair it with a check that the same path is shown at
    // another moment.
    bool shown(const std::string& path) {
        auto object = h.shell().findByPath(path);
        return object && object->visibleOnStage();
    }

    ShellHarness h{QV_BUNDLE_DIR, kConfig};
};

TEST_F(SignInScreens, TheSettingsButtonsFollowSignInSignOutAndACancelledChooser) {
    launch();
    h.shell().gotoAndStop("settingpanel");
    EXPECT_TRUE(shown("SMmc1.gplayLogin"));
    EXPECT_FALSE(shown("SMmc1.switchAcc"));

    tap("SMmc1.gplayLogin");
    // A pass at the present time lets the request reach the service before it is answered; the
    // pass after the answer lets the result reach the shell.
    h.advanceBy(0);
    ASSERT_TRUE(h.gameServices().answerSignIn(Player{"p1", "Ada"}));
    h.advanceBy(0);
    EXPECT_FALSE(shown("SMmc1.gplayLogin"));
    EXPECT_TRUE(shown("SMmc1.switchAcc"));
    EXPECT_FALSE(h.shell().isSignInFailed);

    // Switching accounts signs the player out first, so the sign-in button is back before any new
    // account has been chosen.
    tap("SMmc1.switchAcc");
    h.advanceBy(0);
    EXPECT_TRUE(shown("SMmc1.gplayLogin"));
    EXPECT_FALSE(shown("SMmc1.switchAcc"));
    // The chooser's request does not have to be there at once, but it must be waiting for an
    // answer by 300 ms after the switch.
    h.advanceBy(300);
    ASSERT_TRUE(h.gameServices().answerSignIn(std::nullopt));  // the chooser cancelled
    h.advanceBy(0);
    EXPECT_TRUE(shown("SMmc1.gplayLogin"));
    // A cancelled chooser counts as a failed sign-in, yet isConnectedToGames stays true: the two
    // flags are separate and must not be merged.
    EXPECT_TRUE(h.shell().isSignInFailed);
    EXPECT_TRUE(h.shell().isConnectedToGames);

    // Built anew, the screen shows the same.
    h.shell().gotoAndStop("title1");
    h.shell().gotoAndStop("settingpanel");
    EXPECT_TRUE(shown("SMmc1.gplayLogin"));
    EXPECT_FALSE(shown("SMmc1.switchAcc"));
}

TEST_F(SignInScreens, ThePromptSignsInClosesAndIsHiddenByItsSecondPage) {
    // Must be set before launch(), because start() makes a new services client and runs this hook
    // on it before the game is built.
    h.setUpGameServices = [](gameservices::ScriptableGameServices& gs) { gs.supported = false; };
    launch("french");
    EXPECT_FALSE(shown("loginpopup"));
    h.shell().gotoAndStop("settingpanel");
    // Without a client neither button shows; the switch call still opens the prompt.
    h.shell().SwitchBetweenAccounts();
    ASSERT_TRUE(shown("loginpopup"));
    for (const char* text : {"loginpopup.txt1", "loginpopup.txt2", "loginpopup.txt3", "loginpopup.txt4"}) {
        EXPECT_EQ(h.find(text)->currentLabel(), "french") << text;
    }
    tap("loginpopup.loginBtn");  // does nothing without a client
    h.advanceBy(0);
    // The list covers the time since launch, so neither start-up, the switch call nor the button
    // has called the service.
    EXPECT_TRUE(h.gameServices().calls().empty());
    tap("loginpopup.clbtn");
    EXPECT_FALSE(shown("loginpopup"));

    h.shell().SwitchBetweenAccounts();
    ASSERT_TRUE(shown("loginpopup"));
    // Going to frame 2 hides the prompt and also puts it back on frame 1, so that it opens on its
    // first page next time.
    h.find("loginpopup")->gotoAndStop(2);  // as the language screen's continue does
    EXPECT_FALSE(shown("loginpopup"));
    EXPECT_EQ(h.find("loginpopup")->currentFrame(), 1);
}

TEST_F(SignInScreens, SigningInFromThePromptHidesIt) {
    launch();
    h.shell().gotoAndStop("settingpanel");
    // Opens the prompt directly, so no sign-out comes first and the only request to answer is the
    // one from the prompt's own button.
    h.shell().gameSignIn().showLoginPopup();
    tap("loginpopup.loginBtn");
    h.advanceBy(0);
    ASSERT_TRUE(h.gameServices().answerSignIn(Player{"p1", "Ada"}));
    h.advanceBy(0);
    EXPECT_FALSE(shown("loginpopup"));
    EXPECT_TRUE(shown("SMmc1.switchAcc"));
}

TEST(SignInPictures, ThePromptAndTheToast) {
    for (const char* languge : {"english", "arabic", "japanese", "russian"}) {
        ShellHarness h(QV_BUNDLE_DIR, kConfig);
        h.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = true;
            rec["languge"] = languge;
        });
        h.start();
        h.advanceTo(kRouteAt);
        h.shell().gotoAndStop("settingpanel");
        h.shell().gameSignIn().showLoginPopup();
        h.advanceBy(100);
        save(h, std::string("signin-prompt-") + languge + ".png");
        // The prompt is hidden so that the toast's picture does not show it as well.
        h.find("loginpopup")->setVisible(false);
        h.shell().ShowNotiPop();
        h.advanceBy(700);
        save(h, std::string("signin-toast-") + languge + ".png");
    }
}

}  // namespace
}  // namespace qv::shell::test
