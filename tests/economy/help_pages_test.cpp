// The walkthrough and video-solution pages: the address tables from the configured site, the
// pages opening through the link opener with their flag or list entry saved first, level 1's
// ledger entry, and numbers a level package passes that the table does not hold.
#include <gtest/gtest.h>

#include "economy/panel_fixture.h"
#include "shell/state/state_file.h"

namespace qv::economy::test {
namespace {

using HelpPagesTest = PanelGame;

TEST_F(HelpPagesTest, TheTablesHoldOnePagePerLevelAndOnePerPartFromTheSitesSchemeAndHost) {
    // The configured path is dropped and just the scheme and host are kept, so the page addresses
    // below do not contain "walkthroughs".
    EXPECT_EQ(HelpPages::siteOf("https://walk.example/walkthroughs/"), "https://walk.example");
    EXPECT_EQ(HelpPages::siteOf("http://a.example"), "http://a.example");
    // Thirty levels plus an empty slot 0, which lets a level number index the table directly.
    ASSERT_EQ(help.arrWalkthroughUrl.size(), 31u);
    EXPECT_EQ(help.arrWalkthroughUrl[0], "");
    EXPECT_EQ(help.arrWalkthroughUrl[7], "https://walk.example/tovrenna/game/qv-7");
    EXPECT_EQ(help.arrskipvideoUrl[12][3], "https://walk.example/tovrenna/game/qv-l12p3");
    const int parts[31] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 7, 8};
    int pages = 0;
    for (int l = 1; l <= 30; ++l) {
        EXPECT_EQ(HelpPages::partsOf(l), parts[l]) << l;
        // Parts count from 1 as well, hence one extra slot: level 30 has 8 parts and 9 entries.
        EXPECT_EQ(help.arrskipvideoUrl[l].size(), static_cast<std::size_t>(parts[l] + 1)) << l;
        pages += parts[l];
    }
    // Levels 1 to 25 come in fives with 1 to 5 parts, giving 75; levels 26 to 28 add 18, and
    // levels 29 and 30 add 7 and 8.
    EXPECT_EQ(pages, 108);
}

TEST_F(HelpPagesTest, AWalkthroughOpensItsPageAndIsRememberedAcrossARestart) {
    shell.ssst = 4;
    help.GotoWalkthrough();
    help.GotoWalkthrough();
    // Both requests open the page, while the saved list below gains a single entry.
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"https://walk.example/tovrenna/game/qv-4",
                                                      "https://walk.example/tovrenna/game/qv-4"}));
    shell::StateFile file(shell.storage);
    auto read = file.read();
    ASSERT_EQ(read.status, shell::StateFile::Status::Read);
    EXPECT_EQ(read.record.get("arrWalkthroughEnabled").asArray().size(), 1u) << "listed once";
    EXPECT_TRUE(help.walkthroughEnabled(4));
    EXPECT_EQ(shell.totalCoins(), 50);
}

TEST_F(HelpPagesTest, AVideoPageSetsItsFlagSavesAndOpensLevelOneAddsTwentyOncePerPart) {
    shell.ssst = 30;
    help.skippuzzlefun(30, 8);
    EXPECT_EQ(shell.opened.back(), "https://walk.example/tovrenna/game/qv-l30p8");
    shell::StateFile file(shell.storage);
    EXPECT_TRUE(file.read().record.get("puzzlevideo_var_1308").asBool(false));
    EXPECT_EQ(help.REQUIRED_VIDEO_PUZZLE_COINS, 5);
    // The required-coins number is set to 5, yet opening the page takes nothing from the balance.
    EXPECT_EQ(shell.totalCoins(), 50);

    shell.ssst = 1;
    help.skippuzzlefun(1, 1);
    help.skippuzzlefun(1, 1);
    EXPECT_EQ(coins.spentIn(1), 20) << "a repeated request goes straight to the page";
    EXPECT_EQ(help.REQUIRED_VIDEO_PUZZLE_COINS, 0);
    // One opening for level 30 and two for level 1: the repeat skips the ledger but still opens
    // the page.
    EXPECT_EQ(shell.opened.size(), 3u);
    EXPECT_EQ(shell.totalCoins(), 50);
}

TEST_F(HelpPagesTest, NumbersOutsideTheTableTouchNothingAndAStoredNonNumberIsNoLevel) {
    // Covers a part past the level's count (level 3 has one, level 30 has eight), levels on either
    // side of 1 to 30, part 0, whose slot exists but is no page, and negatives that must not be
    // used as an index.
    for (auto [l, p] : {std::pair{3, 2}, {0, 1}, {31, 1}, {30, 9}, {5, 0}, {-1, -1}}) help.skippuzzlefun(l, p);
    shell.ssst = 0;
    help.GotoWalkthrough();
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_FALSE(shell.savedCoins()) << "nothing was saved";
    // Pushes text, not a number: the digits match level 4, but the type does not, so the level
    // does not count as enabled.
    shell.store.fields().arrWalkthroughEnabled.push("4");
    EXPECT_FALSE(help.walkthroughEnabled(4));
}

}  // namespace
}  // namespace qv::economy::test
