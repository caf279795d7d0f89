// The level bonus through the whole shell on the virtual clock: a level package entered from
// the cache and completed, the popup over its level-complete screen, the claim paid at the
// tap, the player leaving during the coin animation, and the app launched again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "level/contract/common_code.h"
#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "level_fixture.h"
#include "platform/display/text_field.h"
#include "shell/level_cache.h"
#include "shell/state/state_file.h"
#include "shell_harness.h"

namespace qv::shell::test {
namespace {

class LevelBonusTest : public ::testing::Test {
protected:
    // Started (again, on the same storage) and through the chain to the gallery.
    void launch(bool again = false) {
        const time::Millis startedAt = harness.now();
        again ? harness.relaunch() : harness.start();
        harness.advanceTo(startedAt + kRouteAt);
        harness.consent().answerUpdate(false);
        harness.advanceBy(10);
        shell().gotoAndStop("gameselection1");
    }
    void cache(int level) {
        const auto bytes = levelPackage(level);
        std::ofstream out(harness.dataDir() / levelFileName(level), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Enters `level` from the cache as a gallery tap does and plays it to its completion.
    void complete(int level) {
        cache(level);
        shell().setSsst(level);
        shell().GameLoadfun();
        harness.advanceBy(100);
        ASSERT_NE(scene(), nullptr) << "level " << level << " did not load";
        harness.advanceBy(2000);
        scene()->gotoAndStop("cong");
        harness.advanceBy(0);
    }
    void setSpent(int level, record::Value spent) {
        record::Array& ledger = shell().fields().SpentCount;
        ledger[static_cast<std::size_t>(level)] = std::move(spent);
        shell().stateRecord()["SpentCount"] = ledger;
    }
    GameShell& shell() { return harness.shell(); }
    level::LevelSceneClip* scene() { return shell().MainRefMc() ? shell().MainRefMc()->gameMc.get() : nullptr; }
    std::shared_ptr<display::Clip> popup() { return harness.find("levelBonus"); }
    bool popupShown() {
        auto p = popup();
        return p && p->visibleOnStage();
    }
    std::string text(const char* path) {
        auto field = harness.find<display::TextField>(std::string("levelBonus.") + path);
        return field ? field->text() : "(none)";
    }
    void tapClaim() {
        auto claim = harness.find<display::DisplayObject>("levelBonus.claim");
        ASSERT_TRUE(claim && claim->visibleOnStage());
        harness.tapAt(claim->stageBounds().centre());
        harness.advanceBy(0);
    }
    record::Map saved() {
        storage::PrivateStorage storage(harness.dataDir());
        StateFile file(storage);
        return file.read().record;
    }
    int savedClaim(int level) {
        const record::Array list = saved().get("_LevelBonusClaimed").asArray();
        return list.at(static_cast<std::size_t>(level)).asInt(-1);
    }
    int bonusEvents() {
        const auto& events = harness.analytics.events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const analytics::AnalyticsEvent& e) {
            const auto item = e.params.find(analytics::kItemId);
            return e.name == "REWARDED_AD-GIFT" && item != e.params.end() && item->second == "LVL BONUS";
        }));
    }

    ShellHarness harness{StubOptions{}, nlohmann::json{{"ads", {{"consent", {{"status", "notRequired"}}}}}}};
};

// The amount, from the ledger entry read at the completion, for levels inside and outside a
// new record's list; the claim pays it at the tap, marks the level and saves both at once.
TEST_F(LevelBonusTest, TheBonusFollowsTheLedgerAndIsPaidAndSavedAtTheTap) {
    struct Case {
        const char* what;
        int level;
        record::Value spent;
        int bonus;
    };
    const Case cases[] = {
        {"a first completion without hints", 5, std::int32_t{0}, 5},
        {"59 coins spent", 3, std::int32_t{59}, 5},
        {"13 paid hints on level 12", 12, std::int32_t{65}, 6},
        {"125 coins spent", 20, std::int32_t{125}, 12},
        {"level 27, beyond a new record's list", 27, std::int32_t{30}, 5},
        {"a ledger entry that is no number", 8, record::Value("lots"), 5},
        {"a real in the ledger", 9, 99.9, 9},
    };
    launch();
    std::int32_t balance = shell().coins().totalCoins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSpent(c.level, c.spent);
        complete(c.level);
        ASSERT_TRUE(popupShown());
        EXPECT_EQ(text("bhh"), std::to_string(c.bonus));
        EXPECT_EQ(text("txtCoins"), std::to_string(balance));

        tapClaim();
        balance += c.bonus;
        EXPECT_EQ(shell().fields().totalCoins, balance) << "paid at the tap, before the coins have flown";
        EXPECT_EQ(shell().commonObj()->coins, balance) << "the level's copy holds the bonus";
        EXPECT_EQ(text("txtCoins"), std::to_string(balance));
        EXPECT_EQ(saved().get("tcoin").asInt(0), balance);
        EXPECT_EQ(savedClaim(c.level), 1);
        EXPECT_EQ(shell().selectedState(), 0);
        EXPECT_TRUE(popupShown()) << "the coins are still flying";

        tapClaim();  // a second tap while the coins fly
        EXPECT_EQ(shell().fields().totalCoins, balance);
        harness.advanceBy(28 * 1000 / 24 + 150);
        EXPECT_FALSE(popupShown()) << "hidden after the animation";
        shell().MainMenu();
        harness.advanceBy(600);
    }
    EXPECT_EQ(bonusEvents(), static_cast<int>(std::size(cases)));
    const record::Array list = saved().get("_LevelBonusClaimed").asArray();
    EXPECT_EQ(list.size(), 28u) << "the list grew to level 27";
    EXPECT_EQ(list.at(26).asInt(-1), 0) << "a level between stays unclaimed";
}

// Leaving during the animation keeps the bonus; a relaunch finds it in the balance, and the
// level's later completions offer nothing. A level completed again while unclaimed offers
// the bonus again, from the coins spent since.
TEST_F(LevelBonusTest, ABonusClaimedOnceIsKeptAcrossLeavingAndARelaunch) {
    launch();
    const std::int32_t start = shell().coins().totalCoins();
    complete(4);
    ASSERT_TRUE(popupShown());
    shell().MainMenu();  // left without claiming
    harness.advanceBy(600);
    EXPECT_NE(savedClaim(4), 1);

    setSpent(4, std::int32_t{80});  // spent on the replay
    complete(4);
    ASSERT_TRUE(popupShown()) << "an unclaimed bonus is offered again";
    EXPECT_EQ(text("bhh"), "8");
    tapClaim();
    harness.advanceBy(200);  // the coins are flying
    shell().MainMenu();
    harness.advanceBy(2000);
    EXPECT_EQ(shell().coins().totalCoins(), start + 8);

    launch(true);
    EXPECT_EQ(shell().coins().totalCoins(), start + 8);
    EXPECT_EQ(saved().get("tcoin").asInt(0), start + 8);
    complete(4);
    EXPECT_FALSE(popupShown()) << "a claimed level offers nothing";
    EXPECT_EQ(shell().coins().totalCoins(), start + 8);
    EXPECT_EQ(bonusEvents(), 1) << "logged once, at the claim";
}

// The bonus goes on top of what the level spent of its copy before the claim.
TEST_F(LevelBonusTest, TheClaimKeepsTheLevelsOwnSpends) {
    launch();
    const std::int32_t start = shell().coins().totalCoins();
    complete(6);
    shell().commonObj()->coins -= 20;  // the level spent on its completion screen
    tapClaim();
    EXPECT_EQ(shell().coins().totalCoins(), start - 20 + 5);
    EXPECT_EQ(shell().commonObj()->coins, start - 20 + 5);
}

// Level numbers from outside are checked before anything is touched.
TEST_F(LevelBonusTest, ANumberThatIsNoLevelOffersNothingAndTouchesNothing) {
    launch();
    complete(2);
    popup()->setVisible(false);
    const record::Array before = shell().fields().LevelBonusClaimed.clone();
    for (int level : {0, -1, 31, 1000}) {
        SCOPED_TRACE(level);
        shell().offerLevelBonus(level, 50);
        EXPECT_FALSE(popupShown());
        shell().levelBonus().CheckLevelBonusStatus(level);
        EXPECT_TRUE(record::Value(shell().fields().LevelBonusClaimed) == record::Value(before));
    }
}

}  // namespace
}  // namespace qv::shell::test
