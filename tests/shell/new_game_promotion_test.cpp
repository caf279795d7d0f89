// The new-game promotion in the whole shell, on the art's packages, with the promotion feed
// and package served by a loopback asset server: a running campaign lighting the badge and
// the news panel's new-release bar, the cached package refreshed from either source, the
// sources failing, and failing or hostile feeds leaving start-up and the record as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "archive_writer.h"
#include "net/local_asset_server.h"
#include "platform/packages/class_space.h"
#include "platform/system/app_descriptor.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

constexpr const char* kFeedPath = "externaloffers/multipleoffers/newGamePromotion.xml";
// Both sources hold the package under one file name in different folders, and the cached copy has
// that name too, so tests tell the source by the bytes of the file.
constexpr const char* kFirstSource = "jorvenhale/ingamepromotion/newGamepromotionsize1new.qpk";
constexpr const char* kSecondSource = "externaloffers/multipleoffers/newGamepromotionsize1new.qpk";
constexpr const char* kPackageFile = "newGamepromotionsize1new.qpk";
// A day in milliseconds, 24 * 60 * 60 * 1000, so kFirstDay + 3 * kDay is a calendar reading three
// days after the first.
constexpr double kDay = 86'400'000.0;
constexpr double kFirstDay = 1.8e12;

// The version goes into both version elements, so a test expects the same number whichever of them
// the fetch reads. The link and launch texts are inserted unescaped, so a bare ampersand or quote
// in them would break the XML.
std::string feedOf(int version, const std::string& link = "https://play.google.com/store/apps/details?id=x.manor",
                   const std::string& launch = "YES") {
    const std::string v = std::to_string(version);
    return "<?xml version=\"1.0\"?><newGamePromotion><NewGameLaunch id=\"" + launch + "\"/><NewGamelink1 id=\"" + link +
           "\"/><ChangeId id=\"1\"/><MaxsessionId id=\"3\"/><NewGameName id=\"Quorvane Manor\"/>"
           "<PromoID id=\"x.manor\"/><Pallowind id=\"" + v + "\"/><Kestravel id=\"" + v + "\"/></newGamePromotion>";
}

// The promotion package as the build makes it, and a second one told apart by an extra class.
std::string builtPackage() {
    // Read in binary, since the bytes are later compared with the cached file. A file that cannot
    // be opened gives an empty string here, not an error.
    std::ifstream in(std::string(QV_SERVER_DIR) + "/" + kPackageFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string otherPackage() {
    // One plain square serves both classes below. The package keeps the name and the "newgame1"
    // class of the built one, so it can stand in its place while its bytes differ.
    const nlohmann::json shape = nlohmann::json::array(
        {{{"name", "art"},
          {"shape", nlohmann::json::array({{{"type", "rect"}, {"x", 0}, {"y", 0}, {"width", 84}, {"height", 84},
                                            {"fill", "#5a2f4a"}}})},
          {"keys", nlohmann::json::array({{{"x", 0}, {"y", 0}}})}}});
    const nlohmann::json manifest = {{"name", "newGamepromotionsize1new"}, {"format", 1}, {"place", "server"},
                                     {"classes", {{"newgame1", {{"placements", shape}}},
                                                  {"newGamepromotionsize1new.second", {{"placements", shape}}}}}};
    const std::string text = manifest.dump();
    packages::ArchiveEntries entries;
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    auto zip = package_builder::writeArchive(entries);
    return zip ? std::string(zip->begin(), zip->end()) : std::string();
}

// A missing file reads as an empty string, which also differs from the "old" marker that prepare()
// writes.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Promotion : public ::testing::Test {
protected:
    // Each source gets a different package, so the bytes that end up in the data folder show which
    // of the two answered.
    void serve(const std::string& feed) {
        server.addFile(kFeedPath, feed);
        server.addFile(kFirstSource, builtPackage());
        server.addFile(kSecondSource, otherPackage());
    }

    // The port is known only once the server exists, so the addresses are put together at run
    // time. Both the promotion base and the maker site lie on this one server and differ by path.
    nlohmann::json config() const {
        const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
        return {{"ads", {{"consent", {{"status", "notRequired"}}}}},
                {"promotion", {{"base", base}, {"makerSite", base + "/"}}}};
    }

    // A player who chose a language before and completed `levels` levels; the cached package
    // at `cached` (none for 0).
    void prepare(int levels, int cached = 0, const std::string& cachedBytes = "old") {
        // Each call replaces the harness, which gives every case of a looped test a new shell,
        // while the server stays the same.
        harness = std::make_unique<ShellHarness>(QV_BUNDLE_DIR, config());
        harness->prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = true;
            record::Map completed;
            // For 3 levels this marks Game1, Game2 and Game3 as completed; for 0 the map stays
            // empty.
            for (int n = 1; n <= levels; ++n) completed["Game" + std::to_string(n)] = true;
            rec["completed"] = completed;
            if (cached > 0) {
                rec["FullPromotion"] = cached;
                rec["PromotionDownloaded"] = 1;
            }
        });
        // The file has to be there before the launch and to match the record keys set above. Its
        // default content, "old", is no package, so a file that was left alone is easy to
        // recognise.
        if (cached > 0) {
            std::ofstream(harness->dataDir() / kPackageFile, std::ios::binary) << cachedBytes;
        }
    }

    // Real time passes for the loopback server while the virtual clock moves in small steps.
    void pumpUntil(const std::function<bool()>& done, int seconds = 20) {
        // The limit is in real time, because the virtual clock moves only when this loop moves it.
        // Reaching the limit is not reported here: the function simply returns, and the caller's
        // next checks have to notice.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            if (h().http().activeCount() > 0) {
                h().http().waitForActivity(5);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            h().advanceBy(5);
        }
    }
    // The HTTP layer and the promotion keep separate accounts of their work, so all three must be
    // clear before a test may take the answers as handled.
    bool idle() {
        NewGamePromotion& p = h().shell().promotion();
        return h().http().activeCount() == 0 && p.fetchesInFlight() == 0 && !p.downloading();
    }

    // Through the preloader's fetch and the title's handler to the title, on `day` of the
    // counter; waits for every answer unless `wait` is false.
    void launchToTitle(double now = kFirstDay, bool wait = true) {
        h().start();
        // The calendar must be set after start() and before the preloader is reached, because the
        // fetch made there already depends on the day.
        h().shell().promotion().setCalendar([now] { return now; });
        h().advanceTo(kPreloaderAt);
        // There are two rounds of fetching, one from the preloader and one from the title's
        // handler, so there are two waits. Without `wait` both are skipped, and requests may still
        // be running when this returns.
        if (wait) pumpUntil([&] { return idle(); });
        ASSERT_TRUE(h().consent().answerUpdate(true, ads::ConsentStatus::NotRequired, false));
        h().advanceBy(200);
        ASSERT_EQ(h().label(), "title1");
        if (wait) pumpUntil([&] { return idle(); });
    }

    ShellHarness& h() { return *harness; }
    bool visible(const char* path) {
        // An object counts as visible only if all its parents are too. A missing object counts as
        // hidden, so a false result does not prove that the path exists.
        auto object = h().shell().findByPath(path);
        if (!object) return false;
        for (auto* o = object.get(); o; o = o->parent()) {
            if (!o->visible()) return false;
        }
        return true;
    }
    void tap(const std::string& path, display::EventType type = display::EventType::Tap) {
        auto object = h().shell().findByPath(path);
        ASSERT_NE(object, nullptr) << path;
        display::dispatchBubbling(*object, type, object->stageBounds().centre());
    }
    int events(const std::string& name) {
        int n = 0;
        for (const auto& e : h().analytics.events()) n += e.name == name ? 1 : 0;
        return n;
    }
    // The record in memory (the state file gets it with the next save).
    bool has(const char* name) { return h().shell().stateRecord().has(name); }
    // The fallback of -1 equals none of the versions used here, so a key without a number cannot
    // pass for a recorded version.
    std::int32_t key(const char* name) { return h().shell().stateRecord().get(name).asInt(-1); }

    // Members are destroyed in reverse order, so the harness goes first and the server is still
    // there while the shell shuts down.
    qv::testing::LocalAssetServer server;
    std::unique_ptr<ShellHarness> harness;
};

TEST_F(Promotion, ARunningCampaignLightsTheBadgeAndShowsItsBarWithTheIcon) {
    serve(feedOf(1));
    prepare(3);
    launchToTitle();
    GameShell& shell = h().shell();
    EXPECT_EQ(shell.newGamelaunch, "YES");
    EXPECT_TRUE(visible("titlemc.news_btn.exm"));
    ASSERT_NE(shell.promotion().iconmc(), nullptr);
    EXPECT_TRUE(h().classes().hasPackage("newGamepromotionsize1new")) << "the icon's own layer";
    // The first day's handler downloaded the package from the maker site.
    EXPECT_EQ(fileText(h().dataDir() / kPackageFile), builtPackage());
    EXPECT_EQ(shell.fields().FullPromotion, 1);
    EXPECT_EQ(shell.fields().PromotionDownloaded, 1);
    EXPECT_EQ(events("ZEL_GAME_SERVER"), 1);

    tap("titlemc.news_btn", display::EventType::Press);
    ASSERT_TRUE(visible("news_panel"));
    EXPECT_TRUE(visible("news_panel.gamebar"));
    EXPECT_FALSE(visible("news_panel.reach")) << "the new-release bar replaces the contact row";
    auto ic = h().find<display::Clip>("news_panel.gamebar.ic");
    ASSERT_NE(ic, nullptr);
    ASSERT_EQ(ic->numChildren(), 1);
    EXPECT_EQ(ic->getChildAt(0), shell.promotion().iconmc());

    // The bar opens the campaign's link with the news parameter, once; the badge goes.
    tap("news_panel.gamebar.N1");
    // The feed's link already has a query, so the news parameter is joined with an ampersand.
    // Comparing the whole list also shows that nothing else was opened.
    EXPECT_EQ(h().opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=x.manor&Quorvane_news"});
    EXPECT_FALSE(visible("titlemc.news_btn.exm"));
    EXPECT_TRUE(visible("news_panel.gamebar")) << "get_now is not changed";
    EXPECT_EQ(events("TITLE_MOREGAMESEXIT"), 1);
}

TEST_F(Promotion, TheCachedPackageFollowsTheFeedsVersionFromEitherSource) {
    struct Case {
        const char* name;
        const char* faults;
        double day;
        bool refreshed;
        bool fromSecond;
    };
    const Case cases[] = {
        {"stale, refreshed from the maker site", "", kFirstDay, true, false},
        {"a 404 there: the promotion base", "jorvenhale/*=404", kFirstDay, true, true},
        {"the later days read their own version", "", kFirstDay + 3 * kDay, true, false},
        {"both sources fail", "jorvenhale/*=404\nexternaloffers/multipleoffers/*.qpk=500", kFirstDay, false, false},
        {"a 500 is no 404: no second try", "jorvenhale/*=500", kFirstDay, false, false},
        {"cut short", "jorvenhale/*=half", kFirstDay, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The feed offers version 2 while prepare() records version 1, so the cached package is
        // out of date in every case and only the day and the faults vary.
        serve(feedOf(2));
        server.setFaults(c.faults);
        prepare(3, 1);
        // The counter started on the first day.
        h().prepareRecord([](record::Map& rec, StateFields&) {
            rec["stvalue"] = true;
            rec["entry"] = kFirstDay;
        });
        launchToTitle(c.day);
        GameShell& shell = h().shell();
        // A refresh changes the file, the version in the fields and the record, and logs one event
        // named for the source that delivered. A failed one must change none of these, so the
        // recorded version still describes the file on disk.
        if (c.refreshed) {
            EXPECT_EQ(fileText(h().dataDir() / kPackageFile), c.fromSecond ? otherPackage() : builtPackage());
            EXPECT_EQ(shell.fields().FullPromotion, 2);
            EXPECT_EQ(key("FullPromotion"), 2);
            EXPECT_EQ(events("CLOUD_SERVER"), c.fromSecond ? 1 : 0);
            EXPECT_EQ(events("ZEL_GAME_SERVER"), c.fromSecond ? 0 : 1);
        } else {
            EXPECT_EQ(fileText(h().dataDir() / kPackageFile), "old") << "nothing written";
            EXPECT_EQ(shell.fields().FullPromotion, 1);
            EXPECT_EQ(shell.fields().PromotionDownloaded, 1);
            EXPECT_EQ(events("CLOUD_SERVER") + events("ZEL_GAME_SERVER"), 0);
        }
        if (c.refreshed) {
            EXPECT_FALSE(shell.promotion().promo_load_error());
        }
        // The server is shared by all cases, so its faults are cleared before the next one.
        server.setFaults("");
    }
}

TEST_F(Promotion, FailingAndHostileFeedsLeaveStartUpAndTheRecordAsTheyWere) {
    // Entity a is ten characters and each of b to j repeats the one before it ten times, so b
    // stands for 100 characters and j for 10 to the power of 10. The text itself stays small; only
    // expanding it would fill the memory.
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE o [<!ENTITY a \"aaaaaaaaaa\">";
    for (char e = 'b'; e <= 'j'; ++e) {
        bomb += std::string("<!ENTITY ") + e + " \"";
        for (int k = 0; k < 10; ++k) bomb += std::string("&") + char(e - 1) + ";";
        bomb += "\">";
    }
    bomb += "]><o><NewGameLaunch id=\"&j;\"/><Pallowind id=\"&j;\"/></o>";
    struct Case {
        const char* name;
        std::string body;
        const char* fault;
        // False for the stalling feed: with a request left hanging, idle() may not come true and
        // each wait could run to its 20-second limit.
        bool wait = true;
    };
    // The spaces after the feed are allowed in XML. They put the end of the markup far before the
    // middle of the cut-short body, so even half of it would parse, and they leave the 5 MB body
    // well-formed, so only its size sets it apart.
    const Case cases[] = {
        {"404", feedOf(2), "externaloffers/multipleoffers/*.xml=404"},
        {"500", feedOf(2), "externaloffers/multipleoffers/*.xml=500"},
        {"stalling", feedOf(2), "externaloffers/multipleoffers/*.xml=stall", false},
        {"cut short", feedOf(2) + std::string(4000, ' '), "externaloffers/multipleoffers/*.xml=half"},
        {"empty", "", ""},
        {"entity bomb", bomb, ""},
        {"5 MB", feedOf(2) + std::string(5 * 1024 * 1024, ' '), ""},
        {"not xml", "<html><body>YES</body>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serve(c.body);
        server.setFaults(c.fault);
        prepare(3);
        launchToTitle(kFirstDay, c.wait);
        EXPECT_EQ(h().label(), "title1");
        EXPECT_NE(h().shell().newGamelaunch, "YES");
        EXPECT_FALSE(visible("titlemc.news_btn.exm"));
        EXPECT_EQ(h().shell().promotion().iconmc(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(h().dataDir() / kPackageFile)) << "nothing written";
        // (A feed that reads as XML still runs the first day's version rule.)
        for (const char* k : {"FullPromotion", "get_now", "remind_me", "remindLater", "dont_showN"}) {
            EXPECT_FALSE(has(k)) << k;
        }
        server.setFaults("");
    }
}

TEST_F(Promotion, LinksOfAFeedThatAreNotHttpsOpenNothing) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "http://example.com/x", ""}) {
        SCOPED_TRACE(link);
        serve(feedOf(1, link));
        prepare(3);
        launchToTitle();
        tap("titlemc.news_btn", display::EventType::Press);
        // The campaign still runs and shows its bar whatever its link is; the link matters only
        // when the bar is tapped.
        ASSERT_TRUE(visible("news_panel.gamebar"));
        tap("news_panel.gamebar.N1");
        EXPECT_TRUE(h().opened.empty());
    }
}

TEST_F(Promotion, ACampaignOfThisGameItselfShowsNoIconButItsPackageIsStillKept) {
    struct Case {
        const char* name;
        std::string promoId;
        std::string gameName;
    };
    const Case cases[] = {{"its own store id", std::string(system::appDescriptor().id), "Quorvane Manor"},
                          {"its own name and id", std::string(system::appDescriptor().id), "Quorvane"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string feed = feedOf(1);
        // "x.manor" also occurs in the link, so the search includes the start of the next element
        // to hit PromoID, and only the 7 characters of the id are replaced. This depends on
        // feedOf() writing Pallowind right after PromoID.
        feed.replace(feed.find("x.manor\"/><Pallowind"), 7, c.promoId);
        feed.replace(feed.find("Quorvane Manor"), 14, c.gameName);
        serve(feed);
        prepare(3);
        // Set beforehand so that a reset would show: the flag must still be true after the launch.
        h().prepareRecord([](record::Map& rec, StateFields&) { rec["get_now"] = true; });
        launchToTitle();
        NewGamePromotion& p = h().shell().promotion();
        if (c.gameName == "Quorvane") {
            EXPECT_EQ(p.iconmc(), nullptr) << "the preloader fetch loads no icon for the game itself";
        }
        EXPECT_EQ(p.PromoAirIDFullProm(), c.promoId);
        EXPECT_TRUE(h().shell().fields().get_now) << "no reset for the game itself";
        EXPECT_EQ(h().shell().fields().FullPromotion, 1) << "the download check still runs";
    }
}

TEST_F(Promotion, TheQuitFetchTakesTheRemindersFromFiveOnWithThreeLevels) {
    struct Case {
        int levels;
        bool stillLater;
    };
    // The two cases differ only in completed levels: with 3 the quit fetch clears remindLater,
    // with 2 it stays true.
    for (const Case c : {Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(c.levels);
        serve(feedOf(1));
        prepare(c.levels);
        // The recorded version equals the feed's, 1, so no newer package is on offer and the
        // reminder values are what this test is about.
        h().prepareRecord([](record::Map& rec, StateFields&) {
            rec["remind_me"] = 5;
            rec["remindLater"] = true;
            rec["PromotionDownloaded"] = 1;
            rec["FullPromotion"] = 1;
            rec["SessionCheckFull"] = 1;
            rec["SessionNumber"] = 40u;
            rec["ChangeIdNewCheck"] = "9";  // no reset: "9" is not below "1"
        });
        launchToTitle();
        EXPECT_TRUE(h().shell().fields().remindLater) << "the day fetches stop below five";
        // This is the quit fetch, called by hand after the launch's own fetches have finished, so
        // a change in remindLater from here on comes from it.
        h().shell().newGamePromotion();
        pumpUntil([&] { return idle(); });
        EXPECT_EQ(h().shell().fields().remindLater, c.stillLater);
    }
}

TEST_F(Promotion, ADownloadRecordsTheVersionItWasStartedFor) {
    serve(feedOf(2));
    server.setFaults("jorvenhale/*=slow");
    prepare(3, 1);
    // Not waiting matters here: launchToTitle would otherwise return only after the slow download
    // had ended, and there would be nothing left to interfere with.
    launchToTitle(kFirstDay, false);
    NewGamePromotion& p = h().shell().promotion();
    pumpUntil([&] { return p.downloading(); });
    ASSERT_TRUE(p.downloading());
    // A newer feed read while the version 2 package arrives starts nothing beside it.
    p.processFeed(promotion::Variant::LaterDays, feedOf(5));
    pumpUntil([&] { return idle(); }, 60);
    // The version must be fixed when the download starts. If it were taken from the latest feed on
    // arrival, this would read 5 for a package that was fetched as version 2.
    EXPECT_EQ(h().shell().fields().FullPromotion, 2);
    EXPECT_EQ(events("ZEL_GAME_SERVER"), 1);
}

TEST_F(Promotion, OneDownloadAtATimeAndTheIconLayerIsReplacedNotDoubled) {
    serve(feedOf(1));
    prepare(3);
    launchToTitle();
    NewGamePromotion& p = h().shell().promotion();
    const auto first = p.iconmc();
    ASSERT_NE(first, nullptr);
    // Another fetch loads the icon again into a fresh layer.
    p.newGamePromotion1();
    // Idle alone is not enough, since the old icon may still be in place at that moment; the wait
    // also needs the icon to have changed.
    pumpUntil([&] { return idle() && p.iconmc() != first; });
    EXPECT_NE(p.iconmc(), first);
    EXPECT_TRUE(h().classes().hasPackage("newGamepromotionsize1new"));
    // A download asked for while one runs does not start a second.
    h().shell().fields().FullPromotion = 0;
    // With the recorded version put back to 0, the feed's version 1 counts as newer, so the check
    // starts a download at once. The second call comes while that one runs and must be ignored, or
    // the count below would be 3.
    p.downloadFullPromotionString();
    EXPECT_TRUE(p.downloading());
    p.downloadFullPromotionString();
    pumpUntil([&] { return idle(); });
    EXPECT_EQ(events("ZEL_GAME_SERVER"), 2) << "the start-up's and one more";
}

}  // namespace
}  // namespace qv::shell::test
