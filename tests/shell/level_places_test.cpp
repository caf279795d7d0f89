// Where the shell takes a level's package from, on its level page: level 1 from the app with
// its 55-page animation, a cached level at once, any other level 2 to 30 by download,
// whatever `offlinecount` a stored record carries; and which cached packages the completion
// rule deletes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

// Nothing listens on the discard port: downloads fail at once, without leaving the machine.
const nlohmann::json kNoServer = {{"assetServer", "http://127.0.0.1:9/"},
                                  {"assetServerFallback", "http://127.0.0.1:9/fallback/"},
                                  {"ads", {{"consent", {{"status", "notRequired"}}}}}};

class LevelPage : public ::testing::Test {
protected:
    void launch(int offlinecount) {
        h.prepareRecord([&](record::Map& rec, StateFields&) { rec["offlinecount"] = offlinecount; });
        h.start();
        h.advanceTo(kRouteAt);
        h.shell().gotoAndStop("game page");
    }
    void enter(int level) {
        h.shell().setSsst(level);
        h.shell().CheckFileValidate();
    }
    void cache(int level) { std::ofstream(h.dataDir() / levelFileName(level)) << "cached"; }
    bool cached(int level) { return std::filesystem::exists(h.dataDir() / levelFileName(level)); }
    bool shown(const char* path) { return h.shell().findByPath(path)->visible(); }

    ShellHarness h{StubOptions{}, kNoServer};
};

TEST_F(LevelPage, LevelOnePlaysItsAnimationAndNeverDownloads) {
    launch(0);  // a record that says nothing ships with the app
    enter(1);
    auto bar1 = h.find("LoaderBar1");
    EXPECT_TRUE(shown("LoaderBar1"));
    EXPECT_FALSE(shown("LoaderBar"));
    EXPECT_EQ(bar1->currentFrame(), 2);
    EXPECT_EQ(h.find("bgmc.bg")->currentFrame(), 1);
    h.advanceBy(52 * 1000 / 24 + 1);
    EXPECT_EQ(bar1->currentFrame(), 54);
    h.advanceBy(1000);
    EXPECT_EQ(bar1->currentFrame(), 55);
    EXPECT_FALSE(bar1->isPlaying());
    EXPECT_FALSE(h.shell().levelPackages().downloadStarted());
    EXPECT_TRUE(h.shell().fields().adsshow);
    EXPECT_EQ(h.shell().stateRecord().get("adsshow").asBool(false), true);
}

TEST_F(LevelPage, ARecordsOfflineCountNeverMakesADownloadedLevelPackaged) {
    launch(30);
    enter(3);
    EXPECT_TRUE(shown("LoaderBar"));
    EXPECT_FALSE(shown("LoaderBar1"));
    EXPECT_TRUE(h.shell().levelPackages().downloadStarted());
    // Nothing listens: the failure shows the retry at once.
    for (int i = 0; i < 200 && !shown("refresBtn"); ++i) {
        h.http().waitForActivity(5);
        h.advanceBy(5);
    }
    EXPECT_TRUE(shown("refresBtn"));
    EXPECT_TRUE(shown("homebtn"));
}

TEST_F(LevelPage, ACachedLevelLoadsAtOnce) {
    launch(1);
    cache(9);
    enter(9);
    EXPECT_FALSE(h.shell().levelPackages().downloadStarted());
    EXPECT_EQ(h.shell().strUrl, (h.dataDir() / "QGame9.qpk").string());
    EXPECT_EQ(h.find("bgmc.bg")->currentFrame(), 9);
    EXPECT_TRUE(shown("LoaderBar"));
    EXPECT_FALSE(shown("LoaderBar1"));
    // The load step found it broken: it goes, and the next look downloads afresh.
    h.shell().levelPackages().discardCachedPackage(9);
    EXPECT_FALSE(cached(9));
    enter(9);
    EXPECT_TRUE(h.shell().levelPackages().downloadStarted());
}

TEST_F(LevelPage, NumbersThatAreNoLevelFindNothing) {
    launch(1);
    for (int level : {0, 31, -1}) enter(level);
    EXPECT_FALSE(h.shell().levelPackages().downloadStarted());
}

TEST_F(LevelPage, ACompletionDeletesThePackagesOfTheOtherCompletedLevels) {
    launch(30);
    for (int level : {1, 3, 5, 7, 9, 11}) cache(level);
    record::Array& completed = h.shell().fields().DeleteCheckArray;
    for (record::Value v : {record::Value(3), record::Value(5), record::Value(7), record::Value(7),
                            record::Value("9"), record::Value("eleven"), record::Value(40), record::Value(1), record::Value(2.5)})
        completed.push(v);
    h.shell().DeleteFileCheck(7);
    EXPECT_TRUE(cached(1)) << "level 1 ships with the app and is never deleted";
    EXPECT_FALSE(cached(3));
    EXPECT_FALSE(cached(5));
    EXPECT_TRUE(cached(7)) << "the level just completed keeps its package";
    EXPECT_FALSE(cached(9)) << "a decimal text reads as its number, as everywhere in the record";
    EXPECT_TRUE(cached(11)) << "a word is no level number";
    h.shell().DeleteFile(1);
    h.shell().DeleteFile(0);
    EXPECT_TRUE(cached(1));
}

}  // namespace
}  // namespace qv::shell::test
