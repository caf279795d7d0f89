// Entering, leaving, restarting and completing a level through the whole shell on the
// virtual clock: level 1 from the app's bundle, others from the cache, each a real level
// package on the stand-in levels' runtime.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "level/contract/common_code.h"
#include "level/contract/level_root.h"
#include "level/contract/level_scene.h"
#include "level_fixture.h"
#include "shell/level_cache.h"
#include "shell/state/state_file.h"
#include "shell_harness.h"

namespace qv::shell::test {
namespace {

// Runs the whole shell on a virtual clock and checks what a level entry leaves behind. Each test
// launches to the gallery, puts packages where the shell looks for them, chooses a level and
// starts it, then moves the clock until the package has loaded. After that it works the scene, the
// bridge object or the page's controls, and compares the shell's fields, the data folder and the
// record read back from disk. The harness exists only after launch(), so every other helper that
// touches the shell or its data folder must follow it.
constexpr time::Millis kLevel1Load = 3000;  // LoaderBar1 reaches its page 54 well before

class LevelEntryTest : public ::testing::Test {
protected:
    LevelEntryTest() {
        EXPECT_TRUE(writeStubPackages(bundle.path(), {}).has_value());
        // Written after the stubs, so this real package is the one left under level 1's file name.
        writeFile(bundle.path() / levelFileName(1), levelPackage(1));
    }

    // Brings the shell to the gallery, the screen a level is entered from. Consent is configured
    // as not required and the update question is answered with false once the clock reaches the
    // routing moment; the next 10 ms let the shell act on that answer before the jump.
    void launch() {
        harness = std::make_unique<ShellHarness>(bundle.path(), nlohmann::json{{"ads", {{"consent", {{"status", "notRequired"}}}}}});
        harness->start();
        harness->advanceTo(kRouteAt);
        harness->consent().answerUpdate(false);
        harness->advanceBy(10);
        shell().gotoAndStop("gameselection1");
    }
    static void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Puts a package in the data folder under the name the shell looks up, replacing one already
    // there. A level entered this way needs no download.
    void cache(int level) { writeFile(harness->dataDir() / levelFileName(level), levelPackage(level)); }
    bool cached(int level) const { return std::filesystem::exists(harness->dataDir() / levelFileName(level)); }

    // Enters `level` as a gallery tap does and lets its package load.
    void enter(int level) {
        // The number must be set before the load starts, because GameLoadfun takes no argument.
        shell().setSsst(level);
        shell().GameLoadfun();
        harness->advanceBy(level == 1 ? kLevel1Load : 100);
    }
    GameShell& shell() { return harness->shell(); }
    // Null until a level is handed over and again after it is left. The pointer is not owning, so
    // fetch it anew after each restart or entry instead of keeping it.
    level::LevelSceneClip* scene() { return shell().MainRefMc() ? shell().MainRefMc()->gameMc.get() : nullptr; }
    // A path that finds nothing counts as not shown, just like an object that is hidden or off the
    // stage.
    bool shown(const char* path) {
        auto object = shell().findByPath(path);
        return object && object->visibleOnStage();
    }
    // Reads the state file through a storage of its own, so it shows what was really written and
    // not what the shell holds in memory.
    record::Map savedRecord() {
        storage::PrivateStorage storage(harness->dataDir());
        StateFile file(storage);
        return file.read().record;
    }
    // The array an entry leaves in arrcurrentLevel: 41 zeros, then the level at index 41, 42
    // elements in all.
    static record::Array marker(int level) {
        record::Array a;
        for (int i = 0; i < 41; ++i) a.push(std::int32_t{0});
        a.push(std::int32_t{level});
        return a;
    }

    // Declared before the harness so that it is destroyed after it: the bundle folder outlives the
    // shell that reads from it.
    qv::testing::TempDir bundle;
    std::unique_ptr<ShellHarness> harness;
};

TEST_F(LevelEntryTest, Level1FromTheBundleIsHandedOverLeftAndResumed) {
    launch();
    enter(1);
    ASSERT_NE(scene(), nullptr) << "level 1 was not handed over";
    EXPECT_EQ(shell().currentLabel(), "game page");
    EXPECT_TRUE(shell().inLevel());
    EXPECT_EQ(scene()->currentLabel(), "main1");
    level::CommonCode& bridge = *shell().commonObj();
    EXPECT_EQ(bridge.rootAccess, &shell());
    EXPECT_TRUE(bridge.isMobilePlatform);
    EXPECT_FALSE(bridge.pausevar);
    EXPECT_EQ(bridge.coins, 50);
    EXPECT_EQ(bridge.REQUIRED_VIDEO_PUZZLE_COINS, 20);
    EXPECT_TRUE(shell().levelEntry().obj().get("ycon").asBool(false));
    EXPECT_TRUE(harness->classes().hasPackage("QGame1"));
    // The page's controls are gone and the home button's timer does not bring it back.
    for (const char* part : {"homebtn", "txtInfo2", "refresBtn"}) EXPECT_FALSE(shown(part)) << part;
    EXPECT_TRUE(record::Value(shell().fields().arrcurrentLevel) == record::Value(marker(1)));

    harness->advanceBy(3000);  // the clock writes the game's progress
    EXPECT_FALSE(shown("homebtn"));
    bridge.coins = 35;  // spent in the level
    // A weak pointer, so the test itself does not keep the level alive. The level must survive
    // funHome, which is called from its own code, and be freed at the next step of the clock.
    std::weak_ptr<display::DisplayObject> left = shell().MainRefMc()->shared_from_this();
    bridge.funHome();  // the kit's home button, from inside the level
    EXPECT_EQ(shell().currentLabel(), "gameselection1");
    EXPECT_EQ(shell().MainRefMc(), nullptr);
    EXPECT_FALSE(harness->classes().hasPackage("QGame1"));
    EXPECT_FALSE(left.expired()) << "freed inside its own handler";
    harness->advanceBy(1);
    EXPECT_TRUE(left.expired()) << "never freed";
    EXPECT_TRUE(bridge.pausevar);
    // Leaving carries the bridge's coins back to the shell: 50 at entry, 35 after the spending.
    EXPECT_EQ(shell().fields().totalCoins, 35);
    const record::Map game1 = savedRecord().get("Game1").asMap();
    EXPECT_TRUE(game1.has("saved"));
    EXPECT_GE(game1.get("timeCount").asInt(0), 2);

    enter(1);
    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(shell().levelRecord(1).has("saved")) << "the progress was not resumed";
    EXPECT_GE(shell().levelRecord(1).get("timeCount").asInt(0), 2);
    // Entering the same level a second time adds no second element.
    EXPECT_EQ(shell().fields().isAllreadyEnterArr.size(), 1u);
}

TEST_F(LevelEntryTest, RestartAndPlayAgainStartAfresh) {
    launch();
    cache(5);
    enter(5);
    ASSERT_NE(scene(), nullptr);
    harness->advanceBy(2500);
    ASSERT_TRUE(shell().levelRecord(5).has("saved"));
    shell().commonObj()->coins = 40;
    shell().commonObj()->ResetGameFun();  // the in-level settings' reset
    // The restart loads the package again, so it gets the same 100 ms as an entry from the cache.
    harness->advanceBy(100);
    ASSERT_NE(scene(), nullptr) << "not entered again";
    EXPECT_EQ(shell().currentLabel(), "game page");
    EXPECT_FALSE(savedRecord().get("Game5").asMap().has("saved"));
    EXPECT_EQ(shell().fields().totalCoins, 40) << "coins spent before the restart stay spent";

    harness->advanceBy(2500);
    scene()->gotoAndStop("cong");  // the level's completion
    EXPECT_FALSE(shell().levelRecord(5).has("saved"));
    shell().playagnfn();
    // 10 ms are enough here because play again reuses the loaded package.
    harness->advanceBy(10);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->currentLabel(), "main1");
    EXPECT_FALSE(shell().levelRecord(5).has("saved"));

    // Analytics: a start per hand-over, the restart's included; play-again keeps the loaded
    // package and starts nothing; a cached level logs no download, leaving logs nothing.
    shell().commonObj()->funHome();
    harness->advanceBy(10);
    std::vector<std::string> logged;
    // Flattens an event to its name and the value of its first parameter, so each event must carry
    // at least one.
    for (const auto& e : harness->analytics.events()) logged.push_back(e.name + " " + e.params.begin()->second);
    EXPECT_EQ(logged, (std::vector<std::string>{"LEVEL_START LEVEL_STARTED", "LEVEL_START LEVEL_STARTED",
                                                "COINS_SPENT 0_in_L5", "LEVEL_END LEVEL_ENDED"}));
}

TEST_F(LevelEntryTest, CompletionKeepsTheBooksAndNextKeepsTheNextSavedGame) {
    launch();
    for (int level : {3, 4, 5, 6}) cache(level);
    StateFields& f = shell().fields();
    // Seeds the books for three cases: level 3 already completed, level 4 never played, level 6
    // with a saved game whose 77 must survive the completion of level 5.
    f.DeleteCheckArray.push(std::int32_t{3});  // level 3 was completed before
    f.CompletedLevels["Game3"] = true;
    shell().levelRecord(6)["saved"] = "saved";
    shell().levelRecord(6)["timeCount"] = std::int32_t{77};
    shell().storeData1();

    enter(5);
    ASSERT_NE(scene(), nullptr);
    harness->advanceBy(2000);
    scene()->gotoAndStop("cong");
    const record::Map rec = savedRecord();
    EXPECT_TRUE(rec.get("completed").asMap().get("Game5").asBool(false));
    // Game3 from the seed and Game5 from this run make 2.
    EXPECT_EQ(rec.get("LearderValue").asInt(0), 2);
    EXPECT_TRUE(record::Value(f.DeleteCheckArray) == record::Value(record::Array{std::int32_t{3}, std::int32_t{5}}));
    // Completing level 5 removes the package of level 3, completed earlier. Level 5's own package
    // stays for play again, and level 4's stays because that level is not completed.
    EXPECT_FALSE(cached(3)) << "an earlier completed level's package stays";
    EXPECT_TRUE(cached(4));
    EXPECT_TRUE(cached(5));
    EXPECT_TRUE(rec.get("Game5").asMap().empty());
    // One element fewer than the 42 an entry writes.
    EXPECT_EQ(f.arrcurrentLevel.size(), 41u);
    EXPECT_EQ(f.fpromo1, 2u);

    // next: leave, raise, enter
    shell().MainMenu();
    shell().setSsst(6);
    shell().GameLoadfun();
    harness->advanceBy(100);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(shell().levelEntry().str(), 6);
    EXPECT_EQ(shell().levelRecord(6).get("timeCount").asInt(0), 77) << "the next level's game was touched";
    EXPECT_TRUE(savedRecord().get("Game5").asMap().empty());
}

// The title music a second after the completion, never over the level entered in that second.
TEST_F(LevelEntryTest, TheCompletionsTitleMusicNeverPlaysOverTheNextLevel) {
    auto playsTitleMusic = [this] {
        for (const std::string& name : harness->soundOut().playingNow()) {
            if (name == "mainBgsound") return true;
        }
        return false;
    };
    launch();
    for (int level : {5, 6}) cache(level);
    enter(5);
    ASSERT_NE(scene(), nullptr);
    scene()->gotoAndStop("cong");
    harness->advanceBy(1000);
    EXPECT_TRUE(playsTitleMusic()) << "no title music after the completion";

    // The first pass goes on to level 6, the second plays level 6 again, so both ways out of a
    // completion are covered.
    for (const bool playAgain : {false, true}) {
        scene()->gotoAndStop("cong");
        // Leaves while the music's one-second delay is still running. The 1000 ms that follow
        // bring the total to 1400 ms, past the moment it would have started.
        harness->advanceBy(400);
        if (playAgain) {
            shell().playagnfn();
        } else {
            shell().MainMenu();  // next
            shell().setSsst(6);
            shell().GameLoadfun();
        }
        harness->advanceBy(1000);
        ASSERT_NE(scene(), nullptr);
        EXPECT_FALSE(playsTitleMusic()) << (playAgain ? "play again" : "next");
    }
}

TEST_F(LevelEntryTest, LoadFailuresOfferTheRetryAndTheWayOut) {
    launch();
    // A number that is no level is refused.
    for (int level : {0, 31}) {
        shell().setSsst(level);
        shell().GameLoadfun();
        EXPECT_EQ(shell().currentLabel(), "gameselection1") << level;
    }
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The first 100 bytes of a genuine package. Its padded image alone is over 4096 bytes, so the
    // rest of the archive is cut off.
    const std::string notALevel = asText(levelPackage(7)).substr(0, 100);
    const Case cases[] = {
        {"damaged", std::vector<std::uint8_t>(notALevel.begin(), notALevel.end())},
        {"another level's package", levelPackage(8)},
    };
    for (const Case& c : cases) {
        // Written anew for each case, since a failed load deletes the file.
        writeFile(harness->dataDir() / levelFileName(7), c.bytes);
        enter(7);
        EXPECT_EQ(scene(), nullptr) << c.what;
        EXPECT_TRUE(shown("refresBtn")) << c.what;
        EXPECT_TRUE(shown("txtInfo2")) << c.what;
        EXPECT_TRUE(shown("homebtn")) << c.what;
        EXPECT_FALSE(cached(7)) << c.what << ": the cached package that does not load must go";
        shell().homefun();
        harness->advanceBy(500);
        EXPECT_EQ(shell().currentLabel(), "gameselection1") << c.what;
    }
}

TEST_F(LevelEntryTest, HomeDuringTheAnimationLeavesAndTheLevelIsNeverShown) {
    launch();
    shell().setSsst(1);
    shell().GameLoadfun();
    // Past the moment the home button appears, but well short of the 3000 ms that level 1 is given
    // to load.
    harness->advanceBy(1600);
    ASSERT_TRUE(shown("homebtn"));
    display::dispatchBubbling(*shell().findByPath("homebtn"), display::EventType::Tap, {});
    harness->advanceBy(500);
    EXPECT_EQ(shell().currentLabel(), "gameselection1");
    // Takes the clock to 5100 ms after the entry, so a load that was still running would have
    // handed its level over by now.
    harness->advanceBy(3000);
    EXPECT_EQ(shell().MainRefMc(), nullptr);
}

TEST_F(LevelEntryTest, ALevelHandedOverWhileThePausePopupIsUpStaysPaused) {
    launch();
    cache(5);
    shell().setSsst(5);
    shell().GameLoadfun();
    // Shown after the load has started and before the hand-over, so the new level has to pick up a
    // pause that began without it.
    shell().findByPath("popupMc")->setVisible(true);  // the app went away meanwhile
    harness->advanceBy(100);
    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(shell().commonObj()->pausevar);
    harness->advanceBy(3000);
    // The same 3000 ms give a running level a count of at least 2.
    EXPECT_EQ(shell().levelRecord(5).get("timeCount").asInt(0), 0) << "the clock ran while paused";
    display::dispatchBubbling(*shell().findByPath("popupMc.continu"), display::EventType::Press, {});
    EXPECT_FALSE(shell().commonObj()->pausevar);
    harness->advanceBy(2000);
    EXPECT_GE(shell().levelRecord(5).get("timeCount").asInt(0), 1) << "continue did not resume the level";
}

TEST_F(LevelEntryTest, TheOfflineNoteComesAndGoesWithTheNetwork) {
    launch();
    cache(5);
    // The network goes before the level is chosen, so the note must already be there when the page
    // opens, with no step of the clock.
    shell().onConnection(false);
    shell().setSsst(5);
    shell().GameLoadfun();
    EXPECT_TRUE(shown("txtInfo2"));
    shell().onConnection(true);
    EXPECT_FALSE(shown("txtInfo2"));
    EXPECT_FALSE(shell().isNetworkFailed);
    harness->advanceBy(100);
    EXPECT_NE(scene(), nullptr) << "the cached package loads offline";
}

TEST_F(LevelEntryTest, ExitInALevelLeavesItForTheTitleAndAsksForTheCloudSaveOnce) {
    launch();
    cache(5);
    enter(5);
    ASSERT_TRUE(shell().inLevel());
    // The count may have risen during the launch, so the test compares the difference.
    const int checksBefore = shell().cloudSaveChecks();
    shell().buttonPressed();
    display::dispatchBubbling(*shell().findByPath("exit_panel.exit_btn"), display::EventType::Tap, {});
    // Inside a level the exit button leads to the title and does not ask the app to quit.
    EXPECT_EQ(harness->quitRequests, 0);
    EXPECT_EQ(shell().currentLabel(), "title1");
    EXPECT_EQ(shell().MainRefMc(), nullptr);
    EXPECT_FALSE(shell().inLevel());
    EXPECT_EQ(shell().cloudSaveChecks() - checksBefore, 1);
}

}  // namespace
}  // namespace qv::shell::test
