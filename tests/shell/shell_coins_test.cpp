// The coins and the rewarded videos in the whole shell: the adverts service set up at its
// start-up steps, a video from request to reward saved in the state file, the developers'
// control that clears the coins, and the app's background around a video.
#include <gtest/gtest.h>

#include "platform/display/event.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using ads::ConsentStatus;

// Start-up to the title with consent not required: the gate starts the adverts service.
void toTitle(ShellHarness& h) {
    // The consent service answers only when a test tells it to, so the clock must first reach the
    // preloader, where the gate asks. A failed ASSERT in this helper ends only the helper, and the
    // calling test would carry on.
    h.start();
    h.advanceTo(kPreloaderAt);
    ASSERT_TRUE(h.consent().answerUpdate(true, ConsentStatus::NotRequired, false));
    h.advanceTo(kRouteAt);
}

TEST(ShellCoins, TheAdvertsServiceIsSetUpAtItsStepsAndTheUnitLoadsOnceTheGateSettles) {
    ShellHarness h;
    h.start();
    // One millisecond before the preloader, at 4749 ms, the single call so far shows that
    // initialize and create have not slipped in early.
    h.advanceTo(kPreloaderAt - 1);
    EXPECT_EQ(h.rewarded().calls(), std::vector<std::string>{"setUpPlatform"}) << "frame 3 sets the platform up";
    h.advanceTo(kPreloaderAt);
    EXPECT_EQ(h.rewarded().count("create"), 0) << "no unit before the consent gate settles";
    ASSERT_TRUE(h.consent().answerUpdate(true, ConsentStatus::NotRequired, false));
    h.advanceTo(kRouteAt);
    // The whole list is compared, so an extra call or a changed order fails too. This harness is
    // given an empty configuration, which is why the default unit id appears here.
    EXPECT_EQ(h.rewarded().calls(),
              (std::vector<std::string>{"setUpPlatform", "initialize", "create", "id quorvane-rewarded-coins", "load"}));
    EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(50)) << "a new player's 50, saved at the preloader";
}

TEST(ShellCoins, AVideoPaysTenCoinsIntoTheStateFile) {
    ShellHarness h(StubOptions{}, {{"ads", {{"rewardedUnitId", "unit-7"}}}});
    toTitle(h);
    EXPECT_EQ(h.rewarded().count("id unit-7"), 1) << "the unit id comes from the configuration";
    // The request comes before the load has been answered. The wish is kept in IWantToSeeVideoNow,
    // and the show follows once the load succeeds.
    h.shell().displayIncentivizedAd();
    EXPECT_TRUE(h.shell().rewardedVideos().IWantToSeeVideoNow);
    ASSERT_TRUE(h.rewarded().answerLoad(true));
    h.advanceBy(0);
    EXPECT_EQ(h.rewarded().count("show"), 1);
    h.playVideoThrough();
    // A new player's 50 plus 10 for the video. The field and the saved record are checked
    // separately, because a reward held only in memory would be lost at the next launch.
    EXPECT_EQ(h.shell().fields().totalCoins, 60);
    EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(60));
    EXPECT_EQ(h.rewarded().count("load"), 2) << "the next video loads at the dismissal";
}

TEST(ShellCoins, ADismissalWhileTheAppIsAwayLeavesTheGameToThePausePopup) {
    ShellHarness h;
    toTitle(h);
    ASSERT_TRUE(h.rewarded().answerLoad(true));
    h.advanceBy(0);
    // The order is the reverse of the test above: the video is already loaded, so the request can
    // show it without waiting.
    h.shell().displayIncentivizedAd();
    ASSERT_TRUE(h.rewarded().open());
    h.advanceBy(0);
    // The app goes inactive while the video is still open, so the dismissal below arrives in the
    // background. The showing flag must clear then, without waiting for the app to come back.
    h.game().onDeactivate();
    EXPECT_FALSE(h.shell().appActive());
    ASSERT_TRUE(h.rewarded().dismiss());
    h.advanceBy(0);
    EXPECT_FALSE(h.shell().rewardedVideos().videoShowing());
    h.game().onActivate();
    EXPECT_TRUE(h.shell().appActive());
}

TEST(ShellCoins, TheControlThatClearsTheCoinsIsForDevelopersOnly) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer controls" : "a player's game");
        ShellHarness h(StubOptions{}, {{"shell", {{"developerControls", developer}}}});
        // 70 differs from the new player's 50, so a balance of 70 at the end can only come from
        // the prepared record and not from the defaults.
        h.prepareRecord([](record::Map&, StateFields& f) { f.totalCoins = 70; });
        h.start();
        h.advanceBy(0);
        auto clBtn = h.shell().findByPath("clBtn");
        ASSERT_NE(clBtn, nullptr);
        EXPECT_EQ(clBtn->visible(), developer);
        // The event goes straight to the button, whether it is visible or not. In the player's
        // case this shows that a tap leaves the 70 coins alone even if it reaches the hidden
        // control.
        display::dispatchBubbling(*clBtn, display::EventType::Tap, {0, 0});
        h.advanceTo(kRouteAt);
        EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(developer ? 0 : 70));
    }
}

}  // namespace
}  // namespace qv::shell::test
