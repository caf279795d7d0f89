// The coin balance: the level's copy kept in step with it, the refresh's displays by screen
// frame, the spend check, the debug reset, and the spent ledger.
#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace qv::economy::test {
namespace {

TEST(CoinBalance, AndTheLevelsCopyKeepEveryChangeOfEitherSide) {
    // The level is handed 50 coins; then the level changes its copy and the shell its balance,
    // each or both, before the shell next looks at the balance.
    const struct {
        const char* name;
        std::int32_t copyAfterLevel;    // the level's copy before the shell looks
        std::int32_t balanceAfterShell; // the balance set directly by the shell (cloud copy)
        std::int32_t want;
    } rows[] = {
        {"nothing changed", 50, 50, 50},
        {"the level spent 5", 45, 50, 45},
        {"the level's own reward", 60, 50, 60},
        {"the shell adopted 80", 50, 80, 80},
        {"both: the level spent 5, the shell adopted 80", 45, 80, 75},
        {"both, to below zero", 10, 20, 0},
    };
    for (const auto& row : rows) {
        FakeShell shell;
        CoinBalance coins(shell);
        shell.levelLoaded = true;
        shell.totalCoins() = 50;
        shell.commonCode.coins = 50;  // the hand-over
        coins.syncWithLevel();
        shell.commonCode.coins = row.copyAfterLevel;
        shell.totalCoins() = row.balanceAfterShell;
        EXPECT_EQ(coins.totalCoins(), row.want) << row.name;
        EXPECT_EQ(shell.commonCode.coins, row.want) << row.name << ": the copy is written back";
    }
}

TEST(CoinBalance, ShellChangesInALevelStartFromTheLevelsCopyAndGoBackIntoIt) {
    FakeShell shell;
    CoinBalance coins(shell);
    shell.levelLoaded = true;
    shell.totalCoins() = 50;
    shell.commonCode.coins = 50;
    shell.commonCode.coins = 42;  // the level spent 8 of its own
    coins.addCoins(10);           // a video's reward
    EXPECT_EQ(shell.totalCoins(), 52);
    EXPECT_EQ(shell.commonCode.coins, 52);
    EXPECT_TRUE(coins.spendCoins(52)) << "a balance equal to the price pays";
    EXPECT_EQ(shell.commonCode.coins, 0);
    EXPECT_FALSE(coins.spendCoins(1)) << "one below the price does not";
    EXPECT_EQ(shell.totalCoins(), 0);
    shell.commonCode.coins = 7;  // the level earned 7
    coins.takeCoinsBack();       // the level is left
    shell.levelLoaded = false;
    EXPECT_EQ(coins.totalCoins(), 7);
    shell.commonCode.coins = 99;  // no level: the bridge's value is nobody's balance
    EXPECT_EQ(coins.totalCoins(), 7);
}

TEST(CoinBalance, AddingNeverWrapsAndANegativePriceIsNoSpend) {
    FakeShell shell;
    CoinBalance coins(shell);
    shell.totalCoins() = std::numeric_limits<std::int32_t>::max() - 3;
    coins.addCoins(10);
    EXPECT_EQ(shell.totalCoins(), std::numeric_limits<std::int32_t>::max());
    shell.totalCoins() = 5;
    EXPECT_FALSE(coins.spendCoins(-5));
    EXPECT_EQ(shell.totalCoins(), 5);
}

TEST(CoinBalance, TheRefreshWritesTheDisplaysOfItsScreenFrameAndSaves) {
    const struct {
        const char* name;
        int frame;
        bool inLevel, hintVisible;
        const char *title, *earn, *hud, *hint;
        int copy;
    } rows[] = {
        {"title", 9, false, false, "60", "60", "", "", 0},
        {"gallery", 10, false, false, "", "60", "", "", 0},
        {"level page, no level yet", 11, false, false, "", "60", "", "", 0},
        {"in a level", 11, true, false, "", "60", "60", "", 60},
        {"in a level, hint panel open", 11, true, true, "", "60", "60", "60", 60},
        {"start-up", 2, false, false, "", "60", "", "", 0},
    };
    for (const auto& row : rows) {
        FakeShell shell;
        CoinBalance coins(shell);
        shell.frame = row.frame;
        shell.levelLoaded = row.inLevel;
        shell.hintHolder->setVisible(row.hintVisible);
        shell.totalCoins() = 60;
        shell.commonCode.coins = row.inLevel ? 60 : 0;  // handed over, or nobody's
        coins.updateCoins();
        // Writing into an empty field leaves "" where the frame does not show it.
        EXPECT_EQ(coinsShown(shell.title.get()), row.title) << row.name;
        EXPECT_EQ(coinsShown(shell.earn.get()), row.earn) << row.name;
        EXPECT_EQ(coinsShown(shell.hud.get()), row.hud) << row.name;
        EXPECT_EQ(coinsShown(shell.hint.get()), row.hint) << row.name;
        EXPECT_EQ(shell.commonCode.coins, row.copy) << row.name;
        EXPECT_EQ(shell.savedCoins(), std::optional<std::int32_t>(60)) << row.name;
    }
}

TEST(CoinBalance, ARefreshWithNoPanelsYetStillSavesAndClearfunSetsZero) {
    FakeShell shell;
    shell.withPanels = false;
    CoinBalance coins(shell);
    shell.totalCoins() = 0;
    coins.updateCoins();
    EXPECT_EQ(shell.savedCoins(), std::optional<std::int32_t>(0)) << "a restored 0 is kept";
    shell.totalCoins() = 70;
    shell.withPanels = true;
    coins.clearfun();
    EXPECT_EQ(shell.totalCoins(), 0);
    EXPECT_EQ(shell.store.stateRecord().get("tcoin").asInt(-1), 0);
    EXPECT_EQ(shell.savedCoins(), std::optional<std::int32_t>(0));
    EXPECT_EQ(coinsShown(shell.title.get()), "0");
}

TEST(CoinLedger, AddsToTheLevelsEntryGrowingAShortListAndCountingNonNumbersAsZero) {
    const struct {
        const char* name;
        int level;
        record::Array before;  // empty: the default ledger
        std::int32_t add;
        std::int32_t want;     // the entry afterwards (spentIn)
        std::size_t size;      // the list's length afterwards
    } rows[] = {
        {"a hint on level 1", 1, {}, 5, 5, 102},
        {"a video solution on level 1", 1, {}, 20, 20, 102},
        {"level 30", 30, {}, 5, 5, 102},
        {"a list an older file cut short", 12, record::Array{"", 3}, 5, 5, 13},
        {"text in the entry", 2, record::Array{"", 0, "lots"}, 5, 5, 3},
        {"a real in the entry", 2, record::Array{"", 0, 7.9}, 5, 12, 3},
        {"no level: nothing", 0, {}, 5, 0, 102},
        {"past the last level: nothing", 31, {}, 5, 0, 102},
    };
    for (const auto& row : rows) {
        FakeShell shell;
        CoinBalance coins(shell);
        if (!row.before.empty()) shell.store.fields().SpentCount = row.before.clone();
        shell.ssst = row.level;
        coins.CalculateCoinsSpent(row.add);
        EXPECT_EQ(coins.spentIn(row.level), row.want) << row.name;
        EXPECT_EQ(shell.store.fields().SpentCount.size(), row.size) << row.name;
        if (row.want) {
            EXPECT_TRUE(shell.store.stateRecord().get("SpentCount").asArray().sameAs(shell.store.fields().SpentCount))
                << row.name << ": the list is in the record";
        }
    }
}

TEST(CoinLedger, TheFirstCompletionReadsTheEntryLogsItAndResetsItLaterOnesOnlyRead) {
    FakeShell shell;
    CoinBalance coins(shell);
    shell.ssst = 4;
    coins.CalculateCoinsSpent(15);
    EXPECT_EQ(coins.takeSpentAtCompletion(4, true), 15);
    EXPECT_EQ(coins.spentIn(4), 0);
    EXPECT_EQ(shell.events, std::vector<std::string>{"COINS_SPENT 15_in_L4"});
    coins.CalculateCoinsSpent(5);  // help paid on a replay
    EXPECT_EQ(coins.takeSpentAtCompletion(4, false), 5);
    EXPECT_EQ(coins.spentIn(4), 5);
    EXPECT_EQ(shell.events.size(), 1u);
    EXPECT_EQ(coins.takeSpentAtCompletion(0, true), 0);
    EXPECT_EQ(shell.events.size(), 1u) << "no level, no event";
}

}  // namespace
}  // namespace qv::economy::test
