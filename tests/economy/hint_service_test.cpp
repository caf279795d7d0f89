// The hint service against a level of the test's own, on the built hint and earn-coins
// panels: the pay decisions and key forms as tables, a hint charged once by its key, the
// short-of-coins page with its video paying 5, the balance checked again at the pay step, the
// don't-ask box, the level's float, and a level that leaves with a request pending.
#include <gtest/gtest.h>

#include "economy/panel_fixture.h"

namespace qv::economy::test {
namespace {

TEST(HintKey, IsTheLevelThenTheHintIdWithNoSeparatorAndAStoredNumberMatchesByItsDigits) {
    EXPECT_EQ(HintKey(1, 7), "17");
    EXPECT_EQ(HintKey(12, 3), "123");
    EXPECT_EQ(HintKey(1, 23), "123");  // keys of different levels may coincide: one key
    EXPECT_EQ(HintKey(1, 3009), "13009");
    record::Array list{record::Value("17"), record::Value(std::int32_t{123}), record::Value(true)};
    EXPECT_TRUE(hintKeyListed(list, "17"));
    EXPECT_TRUE(hintKeyListed(list, "123"));
    EXPECT_FALSE(hintKeyListed(list, "1"));
    EXPECT_FALSE(hintKeyListed(list, "true"));
}

using HintFlow = PanelGame;

// What one request does, by level, balance, don't-ask box and whether the key is paid.
TEST_F(HintFlow, ThePayDecisionFollowsLevelBalanceBoxAndKey) {
    struct Row {
        const char* name;
        int level, coins;
        bool dontAsk, paidBefore;
        int panelPage;  // 0: no panel, the request answered at once
        int coinsAfter;
        std::vector<bool> answers;
    } rows[] = {
        {"level 1 is free and shows no panel", 1, 0, false, false, 0, 0, {true}},
        {"level 2 with 5 asks on the confirm page", 2, 5, false, false, 1, 5, {}},
        {"level 2 with 4 shows the short page", 2, 4, false, false, 2, 4, {}},
        {"don't-ask with 5 pays without a panel", 2, 5, true, false, 0, 0, {true}},
        {"don't-ask with 4 still shows the short page", 2, 4, true, false, 2, 4, {}},
        {"a paid key is answered at once, free", 2, 0, false, true, 0, 0, {true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        titleVisit();
        level.answers.clear();
        enterLevel(row.level, row.coins);
        shell.store.fields().dontshow_hintvar = row.dontAsk;
        shell.store.fields().SarrShownHint.clear();
        if (row.paidBefore) shell.store.fields().SarrShownHint.push(HintKey(row.level, 4));
        level.askHint(4);
        EXPECT_EQ(hintShown(), row.panelPage != 0);
        if (row.panelPage) {
            EXPECT_EQ(hintPage(), row.panelPage);
        }
        EXPECT_EQ(shell.totalCoins(), row.coinsAfter);
        EXPECT_EQ(shell.commonCode.coins, row.coinsAfter) << "the level's copy";
        EXPECT_EQ(level.answers, row.answers);
    }
}

TEST_F(HintFlow, APaidHintIsChargedOnceByItsKeyAndAskedAgainForFree) {
    enterLevel(2, 50);
    level.askHint(11, 1);
    ASSERT_TRUE(hintShown());
    EXPECT_EQ(coinsShown(hintPanel()), "50");
    touch(hintPanel(), "btnConfirm");
    EXPECT_EQ(level.answers, std::vector<bool>{true});
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(shell.totalCoins(), 45);
    EXPECT_EQ(shell.commonCode.coins, 45);
    EXPECT_EQ(shell.savedCoins(), 45);
    EXPECT_EQ(floatText(), "-5");
    EXPECT_TRUE(hintKeyListed(shell.store.fields().ZSarrShownHint, "211"));
    EXPECT_FALSE(hintKeyListed(shell.store.fields().SarrShownHint, "211"));
    EXPECT_EQ(coins.spentIn(2), 5);

    // Asked again: true at once, no panel, no charge, no float.
    display::setTextOf(shell.coinFloat->findByPath("numtext1.txt").get(), "");
    level.askHint(11, 1);
    EXPECT_EQ(level.answers, (std::vector<bool>{true, true}));
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(shell.totalCoins(), 45);
    EXPECT_EQ(floatText(), "");
    EXPECT_EQ(coins.spentIn(2), 5);
    // A key of the same form from another level counts as paid (level 21 hint 1 = level 2 hint 11).
    shell.ssst = 21;
    level.askHint(1, 3);
    EXPECT_EQ(level.answers.size(), 3u);
    EXPECT_EQ(shell.totalCoins(), 45);
}

TEST_F(HintFlow, LevelOneFilesTheKeyFreeAddsFiveToTheLedgerAndFloatsOnlyOtherKinds) {
    enterLevel(1, 30);
    level.askHint(3, 0);
    EXPECT_FALSE(shell.coinFloat->visible()) << "a main-room glow on level 1 shows no float";
    level.askHint(5, 2);
    EXPECT_TRUE(shell.coinFloat->visible());
    EXPECT_EQ(floatText(), "0");
    EXPECT_EQ(shell.totalCoins(), 30);
    EXPECT_EQ(coins.spentIn(1), 10);
    EXPECT_EQ(shell.store.fields().hintPuzz, 2);
    level.askHint(5, 2);  // asked again: only the count moves
    EXPECT_EQ(coins.spentIn(1), 10);
    EXPECT_EQ(shell.store.fields().hintPuzz, 3);
    EXPECT_EQ(level.answers, (std::vector<bool>{true, true, true}));
}

TEST_F(HintFlow, TheShortPageOffersAVideoPayingFiveAndConfirmThenLeadsToTheEarnPanel) {
    shell.store.fields().consent_showed = true;
    enterLevel(2, 4);
    level.askHint(9);
    ASSERT_EQ(hintPage(), 2);
    touch(hintPanel(), "btnConfirm_ADS");
    EXPECT_TRUE(std::dynamic_pointer_cast<display::Clip>(part(hintPanel(), "pros"))->isPlaying());
    watchVideo();
    EXPECT_EQ(shell.totalCoins(), 9);
    EXPECT_EQ(coinsShown(hintPanel()), "9");
    EXPECT_EQ(hintPage(), 2) << "the panel keeps its page after the video";
    touch(hintPanel(), "btnConfirm");
    EXPECT_FALSE(hintShown());
    EXPECT_TRUE(shell.earn->visible());
    EXPECT_EQ(earn.selectedState, EarnCoinsPanel::HINT_PUZZLE_EARN_COINS_NE);
    EXPECT_TRUE(level.answers.empty()) << "going for coins answers nothing";
    earn.showCoinsPanel(false);
    level.askHint(9);
    EXPECT_EQ(hintPage(), 1) << "asked again with 9 coins: the confirm page";
}

TEST_F(HintFlow, ThePayStepChecksTheBalanceAgainAndShowsTheShortPage) {
    enterLevel(3, 6);
    level.askHint(2);
    ASSERT_EQ(hintPage(), 1);
    shell.commonCode.coins = 2;  // the level spent while the panel was open
    touch(hintPanel(), "btnConfirm");
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(hintPage(), 2);
    EXPECT_EQ(shell.totalCoins(), 2);
    EXPECT_TRUE(level.answers.empty());
    EXPECT_TRUE(shell.store.fields().SarrShownHint.empty());
}

TEST_F(HintFlow, CloseAnswersFalseTheBoxIsStoredAndTheSecondButtonKeepsThePanel) {
    enterLevel(2, 20);
    level.askHint(1);
    touch(hintPanel(), "chk_box");
    EXPECT_TRUE(shell.store.fields().dontshow_hintvar);
    EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(part(hintPanel(), "chk_box"))->currentFrame(), 2);
    touch(hintPanel(), "btnConfirm1");
    EXPECT_TRUE(shell.earn->visible());
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(earn.selectedState, EarnCoinsPanel::hint_Selection);
    earn.showCoinsPanel(false);
    touch(hintPanel(), "btnClose");
    EXPECT_EQ(level.answers, std::vector<bool>{false});
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(shell.totalCoins(), 20);
    // A language chosen since shows at the next opening.
    shell.lang = "german";
    shell.store.fields().dontshow_hintvar = false;
    level.askHint(3);
    EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(part(hintPanel(), "title"))->currentLabel(), "german");
    touch(hintPanel(), "btnClose");
    shell.store.fields().dontshow_hintvar = true;
    // The stored box pays the next hint at once.
    level.askHint(2);
    EXPECT_EQ(level.answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shell.totalCoins(), 15);
}

TEST_F(HintFlow, ClosingCancelsAVideoStillWaitingAndLeavingTheLevelDropsTheRequest) {
    enterLevel(2, 3);
    level.askHint(1);
    service.answerLoad(false);  // the first load fails: the next request waits for its load
    shell.scheduler.runDue();
    touch(hintPanel(), "btnConfirm_ADS");
    touch(hintPanel(), "btnClose");
    ASSERT_TRUE(service.answerLoad(true));
    shell.scheduler.runDue();
    EXPECT_FALSE(videos.videoShowing()) << "no video comes up after the panel closed";

    level.askHint(2);
    earn.earnCoins(0);
    hints.closeLevelPanels();
    EXPECT_FALSE(hintShown());
    EXPECT_FALSE(shell.earn->visible());
    EXPECT_FALSE(hints.HintfunSuccessNE) << "nothing may reach the level that left";
    EXPECT_EQ(level.answers, std::vector<bool>{false});
}

TEST_F(HintFlow, ARequestWithNoLevelANegativeIdOrNoPanelIsAnsweredNoAndTouchesNothing) {
    enterLevel(2, 50);
    shell.ssst = 31;
    level.askHint(1);
    shell.ssst = 2;
    level.askHint(-4);
    shell.withPanels = false;
    level.askHint(5);
    shell.withPanels = true;
    EXPECT_EQ(level.answers, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(shell.totalCoins(), 50);
    EXPECT_TRUE(shell.store.fields().SarrShownHint.empty());
}

}  // namespace
}  // namespace qv::economy::test
