// The game's rewarded videos over the tests' service: the state table as one table of event
// orders (the reward before `opened`, twice and after the dismissal among them), the pause and
// resume around a video, the amount fixed where the video was asked for, the advert panel,
// the spinners, and a request that nothing could answer.
#include <gtest/gtest.h>

#include <sstream>

#include "economy/economy_fixture.h"
#include "economy/rewarded_videos.h"
#include "platform/ads/scriptable_rewarded_video_service.h"

namespace qv::economy::test {
namespace {

// A game with its videos set up: the unit created, its first load asked for, 50 coins.
struct VideoGame {
    // Set-up asks for a first load but nothing is run or answered here, so each sequence starts
    // with that load still waiting. A "loads" count of 1 in the table below is therefore this load
    // alone.
    VideoGame() {
        videos.setUpAtPurchase("unit-1");
        videos.initializeAdverts();
        shell.totalCoins() = 50;
    }

    // One step of a row: what the player, the app or the service does.
    void step(const std::string& what) {
        // A failed assertion in a branch ends only this step, and run() then goes on with the next
        // word. The service steps assert that the service took the event, so a row that sends one
        // at a moment the service has nothing to apply it to fails at that step.
        if (what == "request") {
            videos.displayIncentivizedAd();
        } else if (what == "cancel") {
            videos.cancelPendingShow();
        } else if (what == "loaded") {
            ASSERT_TRUE(service.answerLoad(true)) << what;
        } else if (what == "loadFails") {
            ASSERT_TRUE(service.answerLoad(false)) << what;
        } else if (what == "opened") {
            ASSERT_TRUE(service.open()) << what;
        } else if (what == "reward") {
            ASSERT_TRUE(service.reward()) << what;
        } else if (what == "dismissed") {
            ASSERT_TRUE(service.dismiss()) << what;
        } else if (what == "showFails") {
            ASSERT_TRUE(service.failShow()) << what;
        } else if (what == "consent") {
            shell.store.fields().consent_showed = true;
        } else if (what == "earnPanel") {
            shell.earn->setVisible(true);
        } else if (what == "earnClosed") {
            shell.earn->setVisible(false);
        } else if (what == "hintPanel") {
            shell.hintHolder->setVisible(true);
        } else if (what == "background") {
            shell.active = false;
        } else {
            FAIL() << "unknown step " << what;
        }
        // Work put on the scheduler by this step is carried out before the next one. Without it a
        // row would test several events piled up together, not the order it spells out.
        shell.scheduler.runDue();
    }
    // Splits at white space, so a row is a plain list of step names; an unknown name fails in
    // step().
    void run(const std::string& steps) {
        std::istringstream in(steps);
        for (std::string s; in >> s;) step(s);
    }

    // Declaration order matters: the service needs the shell's scheduler, and the videos are
    // handed the shell, the balance and the service. They are also destroyed in reverse, so
    // nothing outlives what it was built on.
    FakeShell shell;
    ads::ScriptableRewardedVideoService service{shell.scheduler};
    CoinBalance coins{shell};
    RewardedVideos videos{shell, coins, service};
};

// Inheriting the game lets test bodies use run(), shell and videos directly, and gives each test a
// new game.
class VideoTest : public ::testing::Test, protected VideoGame {};

// The rows also fix the amounts: a request is worth 5 if only the hint panel shows, and 10 with
// the earn panel open, over the hint panel too, or with neither open. Changing panels between the
// request and the reward does not alter it.
TEST_F(VideoTest, TheRequestAndShowCycleAsOrdersOfEvents) {
    const struct {
        const char* name;
        const char* steps;
        // Shows and loads are totals of calls to the service, the set-up's load included. In the
        // row that loads again after a failure, the loads are the set-up's, the one after the
        // dismissal and the one from the request after the failure, which makes 3. The shows are
        // the first request and the final "loaded", 2. Paused and resumed stay at 1 because the
        // second video never opens.
        int coinsGained, shows, loads, paused, resumed;
        bool advertPanel;
    } rows[] = {
        {"a loaded video shows at once; the next load starts at its dismissal",
         "loaded earnPanel request opened reward dismissed", 10, 1, 2, 1, 1, false},
        {"asked while loading: shown once loaded, one load in flight",
         "earnPanel request request loaded opened reward dismissed", 10, 1, 2, 1, 1, false},
        {"the reward before opened", "loaded request reward opened dismissed", 10, 1, 2, 1, 1, false},
        {"the reward twice pays once", "loaded request opened reward reward dismissed", 10, 1, 2, 1, 1, false},
        {"the reward after the dismissal", "loaded request opened dismissed reward", 10, 1, 2, 1, 1, false},
        {"no reward: closed early", "loaded request opened dismissed", 0, 1, 2, 1, 1, false},
        {"asked from the hint panel: 5", "hintPanel loaded request opened reward dismissed", 5, 1, 2, 1, 1, false},
        {"asked from the hint panel, the earn panel opened before the reward: still 5",
         "hintPanel loaded request earnPanel opened reward", 5, 1, 1, 1, 0, false},
        {"asked from the earn panel over the hint panel: 10",
         "hintPanel earnPanel loaded request earnClosed opened reward", 10, 1, 1, 1, 0, false},
        {"a load error after a request, consent given: the advert panel", "consent request loadFails", 0, 0, 1, 0,
         0, true},
        {"a load error after a request, no consent: no advert panel", "request loadFails", 0, 0, 1, 0, 0, false},
        {"a load error nobody asked for: no advert panel", "consent loadFails", 0, 0, 1, 0, 0, false},
        {"after a failed load the next request loads again and shows once loaded",
         "loaded request opened dismissed request loadFails request loaded", 0, 2, 3, 1, 1, false},
        {"the panel closed before the load: no video", "request cancel loaded", 0, 0, 1, 0, 0, false},
        {"a show that fails: the advert panel, and a new load", "consent loaded request showFails", 0, 1, 2, 0, 0,
         true},
        {"dismissed while the app is away: no resume", "loaded request opened background dismissed", 0, 1, 2, 1, 0,
         false},
        {"the dismissal hides the advert panel", "consent request loadFails request loaded opened dismissed", 0, 1,
         3, 1, 1, false},
    };
    for (const auto& row : rows) {
        // Puts the row's name into each failure message, as the checks below are shared by every
        // row.
        SCOPED_TRACE(row.name);
        VideoGame t;  // a fresh game for each row
        t.run(row.steps);
        EXPECT_EQ(t.shell.totalCoins(), 50 + row.coinsGained);
        EXPECT_EQ(t.service.count("show"), row.shows);
        EXPECT_EQ(t.service.count("load"), row.loads);
        EXPECT_EQ(t.shell.paused, row.paused);
        EXPECT_EQ(t.shell.resumed, row.resumed);
        // This is the state after the last step only: a panel that appeared and was hidden again,
        // as in the last row, counts as false.
        EXPECT_EQ(t.shell.ads->visible(), row.advertPanel);
        // A paid reward must also be saved, as 60 or 55, with a single cloud check, even when the
        // service reports the reward twice.
        if (row.coinsGained) {
            EXPECT_EQ(t.shell.savedCoins(), std::optional<std::int32_t>(50 + row.coinsGained));
            EXPECT_EQ(t.shell.cloudChecks, 1);
        }
    }
}

TEST_F(VideoTest, TheSetUpCreatesOneUnitWithItsIdAndStartsAFirstLoad) {
    videos.InitRewarded();  // a second set-up changes nothing
    // The whole call list is compared, so a second unit or a second load from the repeated set-up
    // would show up here.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"setUpPlatform", "initialize", "create", "id unit-1", "load"}));
    // The first load is not a player's request. If these flags were set by it, the video would
    // show by itself as soon as it loaded.
    EXPECT_FALSE(videos.rewardbtnclk);
    EXPECT_FALSE(videos.IWantToSeeVideoNow);
}

TEST_F(VideoTest, TheEarnPanelsSpinnerRunsFromTheRequestToTheVideoAndOnlyItsVideosAreCounted) {
    auto pros1 = shell.earn->child<display::Clip>("pros1");
    // Hidden by hand first, so that finding it visible below can only be the work of the request.
    pros1->setVisible(false);
    shell.earn->setVisible(true);
    // The set-up's load is still unanswered here, so the request has to wait, and the spinner
    // covers that wait.
    run("request");
    EXPECT_TRUE(pros1->visible());
    EXPECT_TRUE(shell.events.empty());
    run("loaded opened");
    EXPECT_FALSE(pros1->visible());
    EXPECT_EQ(shell.events, std::vector<std::string>{"REW_AD_CLICK NoCoinShop_Coin"});
    // The dismissal starts the next load, which this second "loaded" answers. The event list must
    // stay at the one entry from the first video.
    run("reward dismissed earnClosed hintPanel request loaded opened");
    EXPECT_EQ(shell.events.size(), 1u) << "a video asked for from the hint panel is not counted";
}

TEST_F(VideoTest, InALevelTheRewardIsAddedToTheLevelsLatestCopy) {
    // Frame 11 with a loaded level puts the shell in play, where the level spends from its own
    // copy of the coins.
    shell.frame = 11;
    shell.levelLoaded = true;
    shell.commonCode.coins = 50;  // handed over
    run("loaded");
    // The two amounts now differ: the copy says 45 while the shell's balance still says 50.
    shell.commonCode.coins = 45;  // the level's own spend
    run("earnPanel request opened");
    EXPECT_EQ(shell.totalCoins(), 45) << "the copy comes back when the video starts";
    run("reward");
    // 45 + 10 = 55. Paying onto the old balance would give 60 and hand back the 5 coins the level
    // had spent.
    EXPECT_EQ(shell.totalCoins(), 55);
    EXPECT_EQ(shell.commonCode.coins, 55);
    EXPECT_EQ(coinsShown(shell.hud.get()), "55");
    EXPECT_EQ(shell.savedCoins(), std::optional<std::int32_t>(55));
}

// Built by hand because VideoGame's constructor would already have set up a unit, and support has
// to be switched off before that.
TEST(VideoWithoutUnit, ARequestIsAnsweredAsAFailedVideo) {
    FakeShell shell;
    ads::ScriptableRewardedVideoService service(shell.scheduler);
    service.rewardedSupported = false;
    CoinBalance coins(shell);
    RewardedVideos videos(shell, coins, service);
    videos.setUpAtPurchase("unit-1");
    videos.initializeAdverts();
    EXPECT_EQ(videos.rewardedVideoAd, nullptr);
    shell.store.fields().consent_showed = true;
    shell.earn->setVisible(true);
    // The scheduler is not run after this call, so the checks below hold only if the failure is
    // answered within the call itself.
    videos.displayIncentivizedAd();
    EXPECT_FALSE(shell.earn->child<display::Clip>("pros1")->visible()) << "the spinner stops";
    EXPECT_TRUE(shell.ads->visible());
    // A request left standing here would wait for a load that can never come.
    EXPECT_FALSE(videos.IWantToSeeVideoNow);
}

}  // namespace
}  // namespace qv::economy::test
