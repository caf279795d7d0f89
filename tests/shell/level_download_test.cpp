// Level packages downloaded for real from the local asset server on loopback, through the
// whole shell standing on its level page: the server's fault modes in one table, a stalled
// download abandoned, and the version feed deciding which cached packages go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "level/contract/common_code.h"
#include "level/kit/kit_behaviours.h"
#include "level/level_behaviours.h"
#include "net/local_asset_server.h"
#include "platform/packages/file_bytes.h"
#include "shell/level_fixture.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using namespace std::chrono_literals;

// Runs the shell against a local HTTP server and checks what reaches private storage, the level
// page and the stored versions. A test sets the server's files and faults first, then starts the
// shell, enters the level page and pumps: virtual time moves in steps of 5 ms while the transfers
// take real time. Two tables of cases go through this path, one of faults in serving a package and
// one of version feeds. The last test works without the shell and checks the tree of built files
// with a server, an HTTP client and a cache of its own.
constexpr const char* kPrimary = "assets_new/";
// Both paths end in "/" because file names are appended to them as they are.
constexpr const char* kFallback = "jorvenhale/quorvane/androidassets/";

// The elements are inserted without escaping, so a case can pass any markup it wants to see
// parsed.
std::string feedOf(const std::string& elements) {
    return "<?xml version=\"1.0\"?><LevelVersionCheck>" + elements + "</LevelVersionCheck>";
}

class LevelDownloads : public ::testing::Test {
protected:
    // Both servers hold levels 5 and 6, but with different bytes, so the cached file shows which
    // of them it came from. The feed names version 2 for level 5, above the 1 that the shell holds
    // for it at the start.
    void SetUp() override {
        for (int level : {5, 6}) {
            server.addFile(kPrimary + levelFileName(level), asText(primaryCopy(level)));
            server.addFile(kFallback + levelFileName(level), asText(fallbackCopy(level)));
        }
        server.addFile(std::string(kPrimary) + "LevelVersionCheck.xml", feedOf("<L5>2</L5><L6>1</L6>"));
    }

    static std::vector<std::uint8_t> primaryCopy(int level) { return levelPackage(level, 200000); }
    static std::vector<std::uint8_t> fallbackCopy(int level) { return levelPackage(level, 200000, "Fallback"); }

    // The primary's base without its final "/": the configuration mends it.
    nlohmann::json config() const {
        return {{"assetServer", server.url("assets_new")}, {"assetServerFallback", server.url(kFallback)},
                {"ads", {{"consent", {{"status", "notRequired"}}}}}};
    }

    void launch() {
        harness = std::make_unique<ShellHarness>(StubOptions{}, config());
        // The server must have its files and faults by now, since the feed is requested without
        // any further call from the test.
        harness->start();
        harness->advanceTo(kRouteAt);
    }
    GameShell& shell() { return harness->shell(); }
    LevelPackages& levels() { return shell().levelPackages(); }

    // Moves virtual time on in 5 ms steps, letting the network work beside each one, until
    // `done` or (a bound that only keeps a broken build from hanging) 20 s of real time.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = 20s) {
        const auto limit = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            // With a transfer open the wait is spent on the network and ends after a short time at
            // the latest.
            if (harness->http().activeCount() > 0) {
                harness->http().waitForActivity(5);
            } else {
                // Without a transfer there may still be a package being written on another thread;
                // the sleep gives it real time and keeps this loop from spinning.
                std::this_thread::sleep_for(1ms);
            }
            harness->advanceBy(5);
            // Called after the step, so it sees the page as that step left it.
            if (onStep) onStep();
        }
        return true;
    }
    // The condition is never met, so the pump runs for the whole span of real time and its false
    // result means nothing.
    void pumpFor(std::chrono::milliseconds span) {
        pumpUntil([] { return false; }, span);
    }

    // The level page as its entry leaves it, then the package of `level` is looked for.
    void enterPage(int level) {
        shell().gotoAndStop("game page");
        // Hidden by hand first, so that finding them visible later proves that the failure showed
        // them.
        for (const char* hidden : {"refresBtn", "txtInfo2", "homebtn"}) part(hidden)->setVisible(false);
        // The level has to be set before CheckFileValidate(), which takes no argument and works on
        // the current level.
        shell().setSsst(level);
        shell().CheckFileValidate();
    }
    // Also true when no download has begun, so waiting for it makes sense only after enterPage()
    // or a tap on the retry button.
    bool settled() { return !levels().download().inFlight(); }
    std::shared_ptr<display::Clip> part(const std::string& path) { return harness->find(path); }
    // An object that does not exist counts as hidden, and only the object's own flag is looked at,
    // not those of its parents.
    bool shown(const std::string& path) {
        auto object = shell().findByPath(path);
        return object && object->visible();
    }
    // Gives the file's bytes, or an empty string when there is no file; a file of length zero
    // would look the same as none.
    std::string cached(int level) const {
        const auto file = harness->dataDir() / levelFileName(level);
        if (!std::filesystem::exists(file)) return {};
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Temporaries of the atomic write left in private storage.
    int strayFiles() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(harness->dataDir()))
            if (entry.path().filename().string().starts_with(".")) ++n;
        return n;
    }

    // Declared above the harness and therefore destroyed after it, so the server is still there
    // while the shell shuts down.
    qv::testing::LocalAssetServer server{[] {
        assetserver::AssetServerOptions options;
        // A package of about 200000 bytes goes out in about 13 pieces of this size, enough for the
        // slow case to show the bar on more than four pages.
        options.slowChunkBytes = 16384;
        options.slowPauseMs = 5;
        return options;
    }()};
    std::unique_ptr<ShellHarness> harness;
    // Called from pumpUntil() and nowhere else, so it may refer to local variables of the running
    // test.
    std::function<void()> onStep;
};

struct NetCase {
    const char* name;
    std::string faults;  // the server's control file while the first attempt runs
    // Primary and Fallback name the server whose copy must end up in the cache; Failure means that
    // nothing is cached and the retry is offered.
    enum class Outcome { Primary, Fallback, Failure } outcome;
    bool garbage = false;  // the primary serves a page that is no package
};

// Lets GoogleTest print a case by its name in its messages.
std::ostream& operator<<(std::ostream& out, const NetCase& c) { return out << c.name; }

class NetworkCases : public LevelDownloads, public ::testing::WithParamInterface<NetCase> {};

// A failure case does not end with the checks of the failure: it lifts the fault, taps the retry
// button and then has to pass the same final checks as a download that worked at once.
TEST_P(NetworkCases, DownloadsCachesOrOffersTheRetry) {
    const NetCase c = GetParam();
    server.setFaults(c.faults);
    // Replaces the good package from SetUp(). The server answers without any fault, so it is the
    // check of the bytes that has to refuse this page.
    if (c.garbage) server.addFile(kPrimary + levelFileName(5), "<html>Service moved</html>");
    launch();
    // The feed has to be in before the download starts, because the version stored after it is the
    // feed's.
    ASSERT_TRUE(pumpUntil([&] { return levels().LevelVersionCheck().has_value(); })) << "the feed never came";

    std::vector<int> pages;
    onStep = [&] {
        const int page = part("LoaderBar")->currentFrame();
        // Keeps a page only when it differs from the one before, so the list shows the bar's moves
        // and not the number of steps.
        if (pages.empty() || pages.back() != page) pages.push_back(page);
    };
    enterPage(5);
    EXPECT_TRUE(shown("LoaderBar"));
    EXPECT_FALSE(shown("LoaderBar1"));
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    // Leaves time for a late report or an unwanted second download to show itself before the
    // checks.
    pumpFor(50ms);  // nothing else arrives

    if (c.outcome == NetCase::Outcome::Failure) {
        EXPECT_EQ(cached(5), "") << "a failed download cached something";
        EXPECT_EQ(strayFiles(), 0);
        EXPECT_TRUE(shown("refresBtn"));
        EXPECT_TRUE(shown("txtInfo2"));
        EXPECT_EQ(part("txtInfo2")->currentLabel(), "english");
        EXPECT_TRUE(shown("homebtn"));
        EXPECT_EQ(shell().fields().L[5], 1) << "a failed download raised the stored version";
        EXPECT_EQ(harness->http().activeCount(), 0u) << "a failure started another download";

        // The fault is lifted and the player retries: the primary serves the package.
        server.setFaults("");
        // Needed for the case whose package was replaced by a page; for the others it puts the
        // same bytes back.
        server.addFile(kPrimary + levelFileName(5), asText(primaryCopy(5)));
        display::dispatchBubbling(*part("refresBtn"), display::EventType::Tap, {});
        EXPECT_FALSE(shown("refresBtn"));
        EXPECT_FALSE(shown("txtInfo2"));
        ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    }
    // After a failure the retry is served by the primary, so its copy is expected there too.
    const auto expected = c.outcome == NetCase::Outcome::Fallback ? fallbackCopy(5) : primaryCopy(5);
    EXPECT_EQ(cached(5), asText(expected)) << "not cached byte for byte from the right server";
    EXPECT_FALSE(shown("refresBtn"));
    EXPECT_FALSE(shown("txtInfo2"));
    EXPECT_EQ(part("bgmc.bg")->currentFrame(), 5);
    EXPECT_EQ(part("LoaderBar")->currentFrame(), 100);
    EXPECT_EQ(shell().strUrl, (harness->dataDir() / "QGame5.qpk").string());
    EXPECT_EQ(shell().fields().L[5], 2) << "the feed's version was not stored";
    // The version has to reach the saved record as well as the field in memory.
    EXPECT_EQ(shell().stateRecord().get("L5").asInt(), 2);
    EXPECT_FALSE(levels().load_error());
    // A fall back to page 1 is allowed, since an attempt begins there. Pages 1, 40, 1, 30, 100
    // pass, while 1, 40, 30 fail at the last step.
    for (std::size_t i = 1; i < pages.size(); ++i) {
        if (pages[i] != 1) {
            EXPECT_GE(pages[i], pages[i - 1]) << "the bar went back";
        }
    }
    if (std::string(c.name) == "Slowly") {
        EXPECT_GT(pages.size(), 4u) << "no progress shown on the way";
    }
}

// A fault is a path, "=" and a mode, one to a line, and "*" stands for any beginning of the path:
// "*QGame5.qpk=404" hits both servers. Only a 404 leads on to the fallback; a 500, a body cut
// short or a page that is no package ends in failure although the fallback has a good copy.
INSTANTIATE_TEST_SUITE_P(
    FaultModes, NetworkCases,
    ::testing::Values(NetCase{"ServedByThePrimary", "", NetCase::Outcome::Primary},
                      NetCase{"WithoutALength", "assets_new/QGame5.qpk=nolength", NetCase::Outcome::Primary},
                      NetCase{"Slowly", "assets_new/QGame5.qpk=slow", NetCase::Outcome::Primary},
                      NetCase{"NotFoundOnThePrimary", "assets_new/QGame5.qpk=404", NetCase::Outcome::Fallback},
                      NetCase{"ServerError", "assets_new/QGame5.qpk=500", NetCase::Outcome::Failure},
                      NetCase{"CutShort", "assets_new/QGame5.qpk=half", NetCase::Outcome::Failure},
                      NetCase{"NotFoundOnBoth", "*QGame5.qpk=404", NetCase::Outcome::Failure},
                      NetCase{"FallbackCutShort", "assets_new/QGame5.qpk=404\n*/androidassets/QGame5.qpk=half",
                              NetCase::Outcome::Failure},
                      NetCase{"NotAPackage", "", NetCase::Outcome::Failure, true}),
    [](const ::testing::TestParamInfo<NetCase>& info) { return std::string(info.param.name); });

TEST_F(LevelDownloads, AStalledDownloadIsAbandonedAndAnotherLevelDownloads) {
    server.setFaults("assets_new/QGame5.qpk=stall");
    launch();
    enterPage(5);
    // Real time: the transfer stays open, and virtual time moves on beside it without ending it.
    pumpFor(300ms);
    EXPECT_FALSE(settled()) << "a stalled download has no time limit of its own";
    EXPECT_EQ(part("LoaderBar")->currentFrame(), 1);

    levels().abandonDownload();  // the home button
    EXPECT_TRUE(levels().downloadStarted());
    enterPage(6);
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
    EXPECT_EQ(cached(6), asText(primaryCopy(6)));
    // The abandoned level must leave no file, even though another download ran to its end
    // afterwards.
    EXPECT_EQ(cached(5), "");
    EXPECT_EQ(part("bgmc.bg")->currentFrame(), 6);
    EXPECT_FALSE(shown("refresBtn"));
}

struct FeedCase {
    const char* name;
    std::string faults;
    std::string feed;
    // The levels whose files must be gone afterwards; each of the other levels up to 8 must still
    // have its file.
    std::set<int> deleted;
};

std::ostream& operator<<(std::ostream& out, const FeedCase& c) { return out << c.name; }

class FeedCases : public LevelDownloads, public ::testing::WithParamInterface<FeedCase> {};

// Levels 1 to 8 are cached, stored at version 2 (level 8 at 3); the feed then decides.
TEST_P(FeedCases, DeletesExactlyTheCachedPackagesItNamesNewer) {
    const FeedCase c = GetParam();
    server.setFaults(c.faults);
    server.addFile(std::string(kPrimary) + "LevelVersionCheck.xml", c.feed);
    // Built here and not by launch(), because the record and the cached files have to be in place
    // before start().
    harness = std::make_unique<ShellHarness>(StubOptions{}, config());
    harness->prepareRecord([](record::Map& rec, StateFields&) {
        for (int level = 1; level <= 8; ++level) rec["L" + std::to_string(level)] = level == 8 ? 3 : 2;
        rec["offlinecount"] = 9;  // not trusted: only level 1 ships with the app
    });
    for (int level = 1; level <= 8; ++level) {
        // The text is no package, which is enough here: the test asks only whether the file is
        // still there. It must not be empty, or cached() could not tell it from a deleted one.
        std::ofstream(harness->dataDir() / levelFileName(level)) << "cached " << level;
    }
    harness->start();
    harness->advanceTo(kRouteAt);
    // A feed that fails leaves no mark to wait for, so the end of all transfers is the signal.
    ASSERT_TRUE(pumpUntil([&] { return !harness->http().activeCount(); }));
    pumpFor(50ms);
    for (int level = 1; level <= 8; ++level) {
        // Compares both ways: a named level that is kept fails, and so does a level deleted
        // without being named.
        EXPECT_EQ(cached(level).empty(), c.deleted.contains(level)) << "level " << level;
        EXPECT_EQ(shell().fields().L[level], level == 8 ? 3 : 2) << "the feed changed a stored version";
    }
}

// In the first row level 2 goes because 3 is above the stored 2, and level 8 because 4 is above 3.
// Level 3 is equal, 6 is older, 4 and 7 hold no integer, 5 is absent and reads as 0, and level 1
// stays in spite of its 9. A feed that is not served whole, is no XML or is too large deletes
// nothing, whatever versions it contains.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedCases,
    ::testing::Values(
        FeedCase{"NewerEqualTextMissingAndLevelOne", "",
                 feedOf("<L1>9</L1><L2>3</L2><L3>2</L3><L4>new</L4><L6>1</L6><L7>2.5</L7><L8>4</L8>"), {2, 8}},
        FeedCase{"EntitiesAreNeverExpanded", "",
                 "<!DOCTYPE f [<!ENTITY big \"7\">]><f><L2>&big;</L2><L3>&#55;</L3><L4> 5 </L4></f>", {4}},
        FeedCase{"NotFound", "assets_new/LevelVersionCheck.xml=404", feedOf("<L2>9</L2>"), {}},
        FeedCase{"ServerError", "assets_new/LevelVersionCheck.xml=500", feedOf("<L2>9</L2>"), {}},
        FeedCase{"CutShort", "assets_new/LevelVersionCheck.xml=half", feedOf("<L2>9</L2><L3>9</L3>"), {}},
        FeedCase{"NotXml", "", "L2=9", {}},
        FeedCase{"TooLarge", "", feedOf("<L2>9</L2>" + std::string(70000, ' ')), {}}),
    [](const ::testing::TestParamInfo<FeedCase>& info) { return std::string(info.param.name); });

// The tree the build lays out: one server on its root serves the primary's folder and the
// fallback's path, each with the feed and a copy of every level package the build made, and
// every one of them passes the check a download must pass.
TEST(AssetTree, OneServerOnTheBuiltRootServesBothBases) {
    const std::filesystem::path root = QV_SERVER_DIR;
    assetserver::AssetServerOptions options;
    options.root = root;
    assetserver::AssetServer server(options);
    // Bound before the thread starts, so that the port is known when the address is put together
    // below.
    ASSERT_TRUE(server.bind());
    std::thread serving([&] { server.run(); });
    time::Scheduler scheduler;
    net::HttpClient http(scheduler);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    packages::BehaviourRegistry behaviours;
    level::registerLevelBehaviours(behaviours);
    level::kit::registerKitBehaviours(behaviours, level::CommonCode::getInstance());
    qv::testing::TempDir data;
    storage::PrivateStorage storage(data.path());
    LevelCache cache(storage, behaviours);
    for (const char* base : {kPrimary, kFallback}) {
        std::optional<net::HttpResponse> answer;
        net::HttpCallbacks callbacks;
        callbacks.onComplete = [&](net::HttpResponse r) { answer = std::move(r); };
        net::RequestHandle request = http.get(url + base + LevelPackages::kFeedName, {}, std::move(callbacks));
        // At most 2000 steps, or 10 s of virtual time, so a server that does not answer fails the
        // test instead of hanging it.
        for (int i = 0; i < 2000 && !answer; ++i) {
            http.waitForActivity(5);
            scheduler.advanceBy(5);
        }
        ASSERT_TRUE(answer) << base;
        EXPECT_EQ(answer->status, 200) << base;
        const auto feed = VersionFeed::parse(answer->text());
        ASSERT_TRUE(feed) << base << ": " << feed.error();
        // The feed must name each level, level 1 included, whether or not its package was built.
        for (int level = 1; level <= kLevelCount; ++level) EXPECT_EQ(feed->version(level), 1) << base << level;
        // Starts at 2 because the check refuses level 1 as a level that is not downloaded.
        for (int level = 2; level <= kLevelCount; ++level) {
            const auto built = root / levelFileName(level);
            if (!std::filesystem::exists(built)) continue;
            // Read from the folder the server publishes and not over HTTP, with a limit of 256 MiB
            // for a file.
            const auto served = packages::readFileBytes(root / base / levelFileName(level), 256u << 20);
            ASSERT_TRUE(served) << served.error();
            EXPECT_EQ(*served, *packages::readFileBytes(built, 256u << 20)) << base << levelFileName(level);
            // What the game will download passes its check before it is cached.
            const LevelCache::Stored checked = cache.check(level, *served);
            EXPECT_TRUE(checked) << base << levelFileName(level) << ": " << checked.error;
        }
    }
    // Has to come before join(), which waits for run() to return.
    server.stop();
    serving.join();
}

}  // namespace
}  // namespace qv::shell::test
