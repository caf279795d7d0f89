// The level bonus on the fake shell: the amounts from the coins spent as a table, and the
// claim of a popup without its coin animation, marking the level that made the offer.
#include <gtest/gtest.h>

#include <limits>

#include "economy/earn_coins_panel.h"
#include "economy/economy_fixture.h"
#include "economy/level_bonus.h"
#include "economy/rewarded_videos.h"
#include "platform/ads/scriptable_rewarded_video_service.h"

namespace qv::economy::test {
namespace {

// Integer division drops the remainder, so 59 spent gives 5 and 125 gives 12; a smaller or
// negative result is raised to 5. The rows for levels 0, 31 and 60 show that 70 spent gives 7
// whatever the level, and the last row that the largest amount does not overflow.
TEST(LevelBonusAmount, IsATenthOfTheCoinsSpentAndAtLeastFive) {
    const struct {
        int level;
        std::int32_t spent, bonus;
    } rows[] = {
        {1, 0, 5},    {1, 49, 5},     {2, 59, 5},   {3, 60, 6},    {12, 65, 6},   {20, 125, 12},
        {30, 999, 99}, {26, 100, 10}, {7, -40, 5},  {31, 70, 7},   {60, 70, 7},   {0, 70, 7},
        {5, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max() / 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << row.level << ", " << row.spent << " spent");
        EXPECT_EQ(LevelBonus::bonusFor(row.level, row.spent), row.bonus);
    }
}

class LevelBonusClaim : public ::testing::Test {
protected:
    // Gives the popup a coin field and a claim button but no coin animation, so hiding it has to
    // rest on the timer instead of an animation's end.
    LevelBonusClaim() {
        shell.bonusPopup = panelWithCoins("levelBonus");
        auto claim = std::make_shared<display::Clip>();
        claim->setName("claim");
        shell.bonusPopup->addChild(claim);
        shell.stage.root().addChild(shell.bonusPopup);
        shell.bonusPopup->setVisible(false);
        shell.totalCoins() = 50;
    }

    // Declared before the balance, which holds on to the shell and so must be built after it and
    // destroyed before it.
    FakeShell shell;
    CoinBalance coins{shell};
};

TEST_F(LevelBonusClaim, WithoutItsAnimationThePopupHidesAfterThePaymentAndTheOfferedLevelIsMarked) {
    ads::ScriptableRewardedVideoService service{shell.scheduler};
    RewardedVideos videos{shell, coins, service};
    EarnCoinsPanel earn{shell, coins, videos};
    LevelBonus bonus{shell, coins, earn};
    // Starts from another state so that the check for JUST_EARN_COINS below proves the claim set
    // it.
    earn.selectedState = EarnCoinsPanel::HINT_PUZZLE_EARN_COINS_NE;
    shell.ssst = 7;
    // 120 spent makes a bonus of 12, which takes the balance from 50 to 62.
    bonus.offerLevelBonus(7, 120);
    ASSERT_TRUE(shell.bonusPopup->visible());
    shell.ssst = 8;  // the next button raised the level before the tap
    bonus.ClaimBonus();
    EXPECT_EQ(shell.totalCoins(), 62);
    EXPECT_EQ(shell.savedCoins(), std::optional<std::int32_t>(62));
    // The claim belongs to the level remembered from the offer; marking the current number would
    // block level 8 and let level 7 pay again.
    EXPECT_TRUE(bonus.claimed(7));
    EXPECT_FALSE(bonus.claimed(8));
    EXPECT_EQ(earn.selectedState, EarnCoinsPanel::JUST_EARN_COINS);
    EXPECT_EQ(coinsShown(shell.bonusPopup.get()), "62");
    EXPECT_EQ(coinsShown(shell.hud.get()), "62") << "the heads-up counter";
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"finish"});
    // Steps to either side of the delay: still visible at 99, hidden at 100.
    shell.scheduler.advanceBy(99);
    EXPECT_TRUE(shell.bonusPopup->visible());
    shell.scheduler.advanceBy(1);
    EXPECT_FALSE(shell.bonusPopup->visible());

    // The balance must stay at 62: neither the late tap nor a repeated offer for the claimed level
    // may pay a second 12.
    bonus.ClaimBonus();  // a late second tap
    bonus.offerLevelBonus(7, 120);
    EXPECT_EQ(shell.totalCoins(), 62);
    EXPECT_FALSE(shell.bonusPopup->visible()) << "a claimed level offers nothing";
}

}  // namespace
}  // namespace qv::economy::test
