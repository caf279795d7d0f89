// The UI packages at the preloader: the kit beside the panel chain in its order, the bridge
// from the kit's root, and what a package that cannot be loaded leaves the player with.
#include <gtest/gtest.h>

#include "level/contract/common_code.h"
#include "platform/display/text_field.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

// Drives a whole shell through start-up on its virtual clock and checks which packages got loaded,
// how far the panel chain's index came and what the debug text reports. Package faults go into
// StubOptions before the harness is built; each test then calls start() and moves the clock to the
// preloader or the route. The panels load one after another, so one failure holds start-up at the
// preloader. The kit loads apart from that chain: without it commonObj() stays null and the route
// still goes on.
std::string debugText(ShellHarness& h) { return h.shell().debug().text(); }

TEST(UiPackages, AllLoadInOrderAtThePreloaderAndTheBridgeComesFromTheKit) {
    ShellHarness h;
    h.start();
    // One step short of the preloader nothing may have begun, and -1 is the index before any panel
    // is asked for.
    h.advanceTo(kPreloaderAt - 1);
    EXPECT_EQ(h.shell().SwfNum(), -1);
    EXPECT_FALSE(h.classes().hasPackage("CommonUi1"));
    EXPECT_FALSE(h.classes().hasPackage("BG_panel"));
    h.advanceTo(kPreloaderAt);
    std::vector<std::string> expected(kPanelPackages.begin(), kPanelPackages.end());
    EXPECT_EQ(h.shell().arrSwfUrl(), expected);
    EXPECT_EQ(h.shell().SwfNum(), 13);
    for (const std::string& name : expected) EXPECT_TRUE(h.classes().hasClass(stubPanelClass(name))) << name;
    ASSERT_NE(h.shell().commonObj(), nullptr);
    EXPECT_EQ(h.shell().commonObj(), &level::CommonCode::getInstance());
    EXPECT_TRUE(h.shell().uiPackages().panelsLoaded());
    EXPECT_EQ(debugText(h), "");
}

TEST(UiPackages, CompletionsComeAfterTheCallThatStartedThem) {
    ShellHarness h;
    h.start();
    h.advanceTo(kPreloaderAt);
    // A second chain started by hand: its first package is read now, but its completion
    // (the next load) waits for the scheduler.
    UiPackages& packages = h.shell().uiPackages();
    packages.start();
    EXPECT_EQ(packages.SwfNum(), 0);
    // Moving the clock by zero runs work that is already due, and the whole chain finishes in it:
    // each completion is queued without delay, yet never runs inside start() itself.
    h.advanceBy(0);
    EXPECT_EQ(packages.SwfNum(), 13);
}

TEST(UiPackages, AMissingPanelPackageKeepsStartUpOnThePreloaderAndSaysWhich) {
    StubOptions options;
    options.missing = {"LEVELS_panel"};
    ShellHarness h(options);
    h.start();
    // Well past the time of the route, so a chain that is merely slow can't pass for one that has
    // stopped.
    h.advanceTo(kRouteAt + 10000);
    EXPECT_EQ(h.label(), "preloader");
    // The index counts from zero: BG_panel is 0, EARNCOIN_panel is 3, and the missing LEVELS_panel
    // leaves it at 4.
    EXPECT_EQ(h.shell().SwfNum(), 4) << "the chain stops at the fifth package";
    for (const char* before : {"BG_panel", "TITLE_panel", "STORY_panel", "EARNCOIN_panel"}) {
        EXPECT_TRUE(h.classes().hasPackage(before)) << before;
    }
    EXPECT_FALSE(h.classes().hasPackage("TUTORIAL_panel")) << "one at a time: nothing after the failure";
    EXPECT_NE(debugText(h).find("LEVELS_panel"), std::string::npos) << debugText(h);
    EXPECT_FALSE(h.shell().findByPath("exit_panel")->visible());
}

TEST(UiPackages, AMissingKitLeavesTheBridgeUnsetAndTheRouteGoesOn) {
    StubOptions options;
    options.missing = {"CommonUi1"};
    ShellHarness h(options);
    h.start();
    h.advanceTo(kRouteAt);
    EXPECT_EQ(h.label(), "lang");
    EXPECT_EQ(h.shell().commonObj(), nullptr);
    EXPECT_NE(debugText(h).find("CommonUi1"), std::string::npos) << debugText(h);
}

TEST(UiPackages, AKitWithoutItsRootClassIsReported) {
    StubOptions options;
    // Here the package itself loads but lacks its root class, so the debug text has to name the
    // class CommonUi1_root.
    options.kitRoot = false;
    ShellHarness h(options);
    h.start();
    h.advanceTo(kRouteAt);
    EXPECT_EQ(h.label(), "lang");
    EXPECT_EQ(h.shell().commonObj(), nullptr);
    EXPECT_NE(debugText(h).find("CommonUi1_root"), std::string::npos) << debugText(h);
}

TEST(UiPackages, TheBridgesPageButtonsOpenTheConfiguredSiteOnceTheKitIsIn) {
    ShellHarness h(StubOptions{}, {{"shell", {{"walkthroughSite", "https://example.org/walk/"}}}});
    h.start();
    h.advanceTo(kRouteAt);
    level::CommonCode* bridge = h.shell().commonObj();
    ASSERT_NE(bridge, nullptr);
    bridge->funFeedBack();
    bridge->funMoregame();
    bridge->funZelgame();
    bridge->funMoreBtnAction();
    // Four calls give four equal entries, so a button that opened nothing, or opened the page
    // twice, would change the length.
    EXPECT_EQ(h.opened, std::vector<std::string>(4, "https://example.org/walk/"));
}

}  // namespace
}  // namespace qv::shell::test
