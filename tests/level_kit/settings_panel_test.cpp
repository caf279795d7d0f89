// The in-level settings panel's own controls: what each asks of the shell and on which
// touch, the restart that waits for the finger to lift, and the close that does not.
#include <gtest/gtest.h>

#include "level_kit/kit_fixture.h"

namespace qv::level::kit::test {
namespace {

// Presses and releases the panel's controls through the fixture's touch helpers and compares what
// the recording host was asked after each half of the touch. handOver() comes before the panel is
// made in the tests that touch a control, because the shell's presence decides which controls
// show. The last tests go round the touch path and notify a control directly, for states in which
// no finger could reach it.
class SettingsPanel : public KitFixture {};

TEST_F(SettingsPanel, EachControlAsksTheShellOnItsTouch) {
    const struct {
        std::string control;
        bool onTap;  // false: the press alone acts
        std::vector<std::string> calls;
    } cases[] = {
        {"rate_btn", false, {"rateusFun"}},
        {"home_btn", false, {"MainMenu"}},
        {"reset_btn", true, {"reset_btnFun", "btnSoundFun"}},
        {"support", false, {"ContactFun2", "btnSoundFun"}},
        {"share_btn", false, {"share_btnFun"}},
        {"walkthroughmc", false, {"GotoWalkthrough"}},
    };
    ASSERT_TRUE(loaded());
    handOver();
    auto panel = make("Settings_panel");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto control = panel->childByPath(c.control);
        ASSERT_TRUE(control);
        ASSERT_TRUE(control->visibleOnStage());
        // Cleared for each control, so the two comparisons below see this touch alone.
        host.calls.clear();
        press(*control);
        EXPECT_EQ(host.calls, c.onTap ? std::vector<std::string>{} : c.calls) << "on the press";
        release(*control);
        // For a control that acts on the press this is the same list as before, which shows that
        // lifting the finger adds no second call.
        EXPECT_EQ(host.calls, c.calls) << "after the release";
    }
}

TEST_F(SettingsPanel, AFingerThatSlidesOffRestartRestartsNothing) {
    ASSERT_TRUE(loaded());
    handOver();
    auto panel = make("Settings_panel");
    // The finger lifts over support, which itself acts on a press, so an empty list covers both
    // controls: restart lost its tap and a mere release does not set off support.
    press(*panel->childByPath("reset_btn"));
    release(*panel->childByPath("support"));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SettingsPanel, CloseTakesThePanelOffAtThePressAndItOpensAgain) {
    ASSERT_TRUE(loaded());
    handOver();
    auto panel = make("Settings_panel");
    auto close = panel->childByPath("close_sound");
    // The second round shows that the close button still works after its panel was taken off and
    // added again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        press(*close);
        EXPECT_EQ(panel->parent(), nullptr) << "before the finger lifts";
        // The panel has already left the scene, so the lift is given to the router as a plain
        // position; it must not reach anything that calls the shell.
        router.release(middle(*close));
        EXPECT_TRUE(host.calls.empty());
        scene->addChild(panel);  // the settings button opens it again
        EXPECT_TRUE(close->visibleOnStage());
    }
    // Closed while not on the screen: nothing to take it from.
    scene->removeChild(panel.get());
    // The event is built by hand because a control off the scene gets no touches.
    display::Event e;
    e.target = e.currentTarget = close.get();
    close->notify(e);
    EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(SettingsPanel, AControlKeptAfterItsPanelWentDoesNothing) {
    ASSERT_TRUE(loaded());
    handOver();
    // Declared outside the block so that the control outlives its panel.
    std::shared_ptr<display::DisplayObject> reset;
    {
        auto panel = make("Settings_panel");
        reset = panel->childByPath("reset_btn");
        scene->removeChild(panel.get());
    }
    // One owner left means that the panel, which also held its child, has been destroyed. Without
    // this check the tap below might reach a living panel and prove nothing.
    ASSERT_EQ(reset.use_count(), 1) << "the panel is gone";
    display::Event e;
    e.type = display::EventType::Tap;
    e.target = e.currentTarget = reset.get();
    reset->notify(e);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SettingsPanel, RateAndHomeShowOnlyInALevelAShellRuns) {
    ASSERT_TRUE(loaded());
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile);
        bridge.isMobilePlatform = mobile;
        // Set in both passes, so isMobilePlatform is the only difference between them. It is read
        // when the panel is made, hence a new panel for each pass.
        bridge.rootAccess = &host;
        auto panel = make("Settings_panel");
        EXPECT_EQ(panel->childByPath("rate_btn")->visible(), mobile);
        EXPECT_EQ(panel->childByPath("home_btn")->visible(), mobile);
        EXPECT_EQ(panel->childByPath("walkthroughmc")->visible(), mobile);
        scene->removeChild(panel.get());
    }
}

}  // namespace
}  // namespace qv::level::kit::test
