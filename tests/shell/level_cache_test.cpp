// The pieces of the level packages that need no network: the version feed, the progress
// page, the names and places of level packages, the cache's check, and the level servers'
// bases from the configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/packages/behaviour_registry.h"
#include "platform/storage/private_storage.h"
#include "shell/level_cache.h"
#include "shell/level_download.h"
#include "shell/level_fixture.h"
#include "shell/shell_config.h"
#include "shell/version_feed.h"
#include "storage/temp_dir.h"

namespace qv::shell {
namespace {

// Checks the parts of the level packages that need no network, mostly with small tables: a row
// holds an input and the result expected for it, and a loop runs the function under test on each
// row. Feed text goes through VersionFeed::parse, and the parsed feed is then asked for versions
// by level number. The progress page, the names and the server bases are computed from their
// arguments alone. The cache test alone writes files, in a temporary folder of its own, so the
// tests share no state and can run in any order.
TEST(VersionFeed, ReadsWholeIntegersOnly) {
    const auto feed = VersionFeed::parse(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE v [<!ENTITY nine \"9\">]>\n"
        "<LevelVersionCheck><L1>4</L1><L2> 3 </L2><L3>abc</L3><L4>2.5</L4><L6>&#55;</L6>"
        "<L7>&nine;</L7><L8></L8><L9>-2</L9><L10>99999999999</L10><L11>0x5</L11><Other>8</Other>"
        "<L12>5</L12><L12>9</L12><L13>+4</L13></LevelVersionCheck>");
    // Stops the test here on a failed parse, because the lines below dereference the feed.
    ASSERT_TRUE(feed) << feed.error();
    struct Case {
        int level;
        // nullopt stands for an element that holds no plain integer and for a level outside 1 to
        // 30; an absent element of a real level is 0 instead.
        std::optional<int> version;
    };
    // Blanks around a number are dropped, so " 3 " reads as 3, but a plus sign, a hexadecimal
    // prefix, a fraction or a value too large for an int such as 99999999999 makes the element
    // unreadable. Level 30 has no element and gives 0, while 0 and 31 are no levels and give
    // nothing.
    for (const Case& c : {Case{1, 4}, Case{2, 3}, Case{3, std::nullopt}, Case{4, std::nullopt},
                          Case{5, 0},  // missing
                          Case{6, std::nullopt}, Case{7, std::nullopt},  // never expanded
                          Case{8, std::nullopt}, Case{9, -2}, Case{10, std::nullopt}, Case{11, std::nullopt},
                          Case{12, 5},  // the first element of a name counts
                          Case{13, std::nullopt}, Case{30, 0}, Case{0, std::nullopt}, Case{31, std::nullopt}}) {
        EXPECT_EQ(feed->version(c.level), c.version) << "L" << c.level;
    }
    EXPECT_TRUE(feed->newerThan(2, 1));
    EXPECT_FALSE(feed->newerThan(2, 3)) << "equal is not newer";
    // The smallest int is used because nearly any number put in place of "abc" would compare as
    // newer than it.
    EXPECT_FALSE(feed->newerThan(3, std::numeric_limits<int>::min())) << "a text is never newer";
    EXPECT_FALSE(feed->newerThan(5, 1)) << "a missing element reads as 0";
}

TEST(VersionFeed, RefusesWhatIsNoFeed) {
    // The last text is well-formed XML. Its blanks alone fill kMaxBytes and the two tags add 7
    // bytes, so its size is what gets it refused.
    for (const std::string& text : {std::string(""), std::string("not xml at all"), std::string("<a><b></a>"),
                                   std::string("<!-- only a comment -->"),
                                   "<r>" + std::string(VersionFeed::kMaxBytes, ' ') + "</r>"}) {
        EXPECT_FALSE(VersionFeed::parse(text)) << text.substr(0, 40);
    }
}

TEST(ProgressPage, StaysWithinThePagesWhateverTheCounts) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t loaded, total;
        int lastPage, page;
    };
    // The page is the whole percentage loaded, raised to at least 1 and cut off at lastPage; it is
    // not scaled to lastPage. So 700 of 1000 is 70 and becomes 55 on a bar of 55 pages, and 999 of
    // 1000 stays at 99. The rows with kMax catch arithmetic that overflows 64 bits or rounds the
    // last missing byte away.
    for (const Case& c : {Case{0, 1000, 100, 1}, Case{5, 1000, 100, 1}, Case{10, 1000, 100, 1},
                          Case{500, 1000, 100, 50}, Case{999, 1000, 100, 99}, Case{1000, 1000, 100, 100},
                          Case{1, 0, 100, 100},        // no length: the last page once data arrives
                          Case{0, 0, 100, 1}, Case{5000, 1000, 100, 100},  // more than announced
                          Case{kMax - 1, kMax, 100, 99}, Case{kMax, kMax, 100, 100}, Case{kMax, 1, 100, 100},
                          Case{700, 1000, 55, 55}, Case{300, 1000, 0, 1}}) {
        EXPECT_EQ(progressPage(c.loaded, c.total, c.lastPage), c.page)
            << c.loaded << " of " << c.total << ", " << c.lastPage << " pages";
    }
}

TEST(LevelPlaces, NamesComeFromLevelNumbersAndOnlyLevelOneIsPackaged) {
    EXPECT_EQ(levelFileName(7), "QGame7.qpk");
    EXPECT_EQ(levelPackageName(30), "QGame30");
    // Numbers outside 1 to 30 give an empty file name instead of one built from a bad number.
    for (int notALevel : {0, -1, 31, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(levelFileName(notALevel), "") << notALevel;
        EXPECT_FALSE(isDownloadedLevel(notALevel));
    }
    EXPECT_TRUE(isPackagedLevel(1));
    EXPECT_FALSE(isDownloadedLevel(1));
    for (int level = 2; level <= 30; ++level) EXPECT_TRUE(isDownloadedLevel(level)) << level;
}

TEST(LevelCache, AcceptsOnlyWholePackagesOfTheLevel) {
    qv::testing::TempDir dir;
    storage::PrivateStorage storage(dir.path());
    test::LevelBehaviours behaviours;
    LevelCache cache(storage, behaviours);
    const auto good = test::levelPackage(5);

    EXPECT_TRUE(cache.check(5, good));
    // Written past the cache, straight into the folder, which shows that has() finds the package
    // by its file name in private storage.
    dir.write("QGame5.qpk", test::asText(good));
    EXPECT_TRUE(cache.has(5));

    struct Case {
        const char* what;
        int level;
        std::vector<std::uint8_t> bytes;
        LevelCache::Fault fault;
    };
    std::vector<std::uint8_t> cutShort(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // Refused is about the bytes, NotALevel about the number. The last two rows pass packages
    // built for the very level asked about, so the number is the one thing left to object to.
    for (const Case& c : {Case{"cut short", 5, cutShort, LevelCache::Fault::Refused},
                          Case{"another level's package", 5, test::levelPackage(6), LevelCache::Fault::Refused},
                          Case{"not a zip", 5, {'<', 'h', 't', 'm', 'l', '>'}, LevelCache::Fault::Refused},
                          Case{"empty", 5, {}, LevelCache::Fault::Refused},
                          Case{"level 1 ships with the app", 1, test::levelPackage(1), LevelCache::Fault::NotALevel},
                          Case{"no level", 31, test::levelPackage(31), LevelCache::Fault::NotALevel}}) {
        const LevelCache::Stored checked = cache.check(c.level, c.bytes);
        EXPECT_EQ(checked.fault, c.fault) << c.what;
        EXPECT_FALSE(checked.error.empty()) << c.what;
    }

    cache.remove(1);  // never level 1's, even if a file of that name is there
    dir.write("QGame1.qpk", "kept");
    cache.remove(1);
    EXPECT_TRUE(std::filesystem::exists(dir / "QGame1.qpk"));
    cache.remove(5);
    cache.remove(5);  // already gone: nothing
    EXPECT_FALSE(cache.has(5));
}

TEST(ShellConfig, LevelServerBasesGetTheirFinalSlash) {
    const ShellConfig mended = shellConfig({{"assetServer", "http://host/assets_new"},
                                            {"assetServerFallback", "https://web.host/jorvenhale/quorvane/androidassets"}});
    EXPECT_EQ(mended.srcUrl, "http://host/assets_new/");
    EXPECT_EQ(mended.newSrcUrl, "https://web.host/jorvenhale/quorvane/androidassets/");
    EXPECT_EQ(mended.networkProbe, "http://host/assets_new/");
    // A base that already ends in a slash must not get a second one.
    const ShellConfig kept = shellConfig({{"assetServer", "http://host/a/"}});
    EXPECT_EQ(kept.srcUrl, "http://host/a/");
    // Without any settings newSrcUrl still has to hold a usable base; back() needs it to be
    // non-empty.
    EXPECT_EQ(shellConfig(nlohmann::json::object()).newSrcUrl.back(), '/');
}

}  // namespace
}  // namespace qv::shell
