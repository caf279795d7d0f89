// Version numbers compare as dotted whole numbers; the offers feed gives its version element's
// `id` and refuses what is no feed, without expanding entities or reading large bodies.
#include <gtest/gtest.h>

#include <string>

#include "services/offers/offers_feed.h"
#include "services/offers/version_number.h"

namespace qv::offers {
namespace {

// Checks two things that work together: version strings compared part by part as numbers, and one
// version read out of an offers feed by element name. The build tag picks the element name,
// readOfferVersion gives that element's id or an error, and isNewerVersion judges the result. The
// last test joins the two: whatever a damaged or hostile feed yields must not count as newer than
// 1.0.0.
TEST(VersionNumber, ComparesAsDottedWholeNumbers) {
    struct Case {
        const char* candidate;
        const char* installed;
        bool newer;
        bool same;
    };
    // Missing parts count as zero, so "1.5" equals "1.5.0" and an empty string equals "0". "1.10"
    // beats "1.9" because 10 > 9, where text order would say the reverse. A malformed string on
    // either side gives false for both questions, as do a part of eleven digits and a version of
    // nine parts.
    const Case cases[] = {
        {"1.5", "1.4", true, false},      {"1.4", "1.5", false, false},   {"1.5", "1.5", false, true},
        {"1.10", "1.9", true, false},     {"1.9", "1.10", false, false},  {"1.2.4", "1.2.3", true, false},
        {"1.3", "1.2.9", true, false},    {"1.2.3", "1.2.3", false, true}, {"1.5", "1.5.0", false, true},
        {"2", "1.99.99", true, false},    {"", "0", false, true},         {"", "1.2.3", false, false},
        {" 1.6 ", "1.5", true, false},    {"1.5a", "1.4", false, false},  {"-1", "0", false, false},
        {"1..5", "1.4", false, false},    {"1.", "1.0", false, false},    {"+2", "1", false, false},
        {"1.5", "x", false, false},       {"99999999999", "1", false, false},
        {"1.1.1.1.1.1.1.1.1", "1", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNewerVersion(c.candidate, c.installed), c.newer) << c.candidate << " vs " << c.installed;
        EXPECT_EQ(isSameVersion(c.candidate, c.installed), c.same) << c.candidate << " vs " << c.installed;
    }
}

TEST(OffersFeed, ReadsTheVersionElementOfTheBuildTag) {
    const std::string feed = R"(<?xml version="1.0"?>
<offers><quorvanev7 id="1.3"/><quorvanev8 id="1.5.0">x</quorvanev8><quorvanev8 id="9"/></offers>)";
    EXPECT_EQ(versionElementFor("-(64)"), "quorvanev8");
    EXPECT_EQ(versionElementFor("-(32)"), "quorvanev7");
    EXPECT_EQ(versionElementFor("-(16)"), "");
    EXPECT_EQ(*readOfferVersion(feed, "quorvanev8"), "1.5.0") << "the first element of the name counts";
    EXPECT_EQ(*readOfferVersion(feed, "quorvanev7"), "1.3");
    // Not finding the element is a success with an empty value, unlike unreadable text, which is
    // an error.
    EXPECT_EQ(*readOfferVersion(feed, "quorvanev9"), "") << "a missing element is an empty version";
    EXPECT_EQ(*readOfferVersion("<offers><quorvanev8/></offers>", "quorvanev8"), "");
    EXPECT_EQ(offersFeedUrl("http://h:1/", 42), "http://h:1/multipleoffers/SeasonalOfferXML.xml?42");
    EXPECT_EQ(offersFeedUrl("http://h:1", 7), "http://h:1/multipleoffers/SeasonalOfferXML.xml?7");
}

TEST(OffersFeed, RefusesWhatIsNoFeedAndNeverExpandsEntities) {
    std::string bomb = R"(<?xml version="1.0"?><!DOCTYPE o [<!ENTITY a "aaaaaaaaaa">)";
    // Entity b holds ten references to a, c ten to b, and so on up to j. As a is 10 characters
    // long, expanding j would give 10^10 characters.
    for (int i = 1; i < 10; ++i) {
        bomb += "<!ENTITY " + std::string(1, char('a' + i)) + " \"";
        for (int k = 0; k < 10; ++k) bomb += "&" + std::string(1, char('a' + i - 1)) + ";";
        bomb += "\">";
    }
    bomb += R"(]><o><quorvanev8 id="&j;"/></o>)";
    const std::string external =
        R"(<!DOCTYPE o [<!ENTITY x SYSTEM "file:///etc/passwd">]><o><quorvanev8 id="&x;"/></o>)";
    // The text is well formed and offers 9.9, so its size is the only reason to refuse it.
    std::string huge = "<o><quorvanev8 id=\"9.9\"/>";
    huge += std::string(5 * 1024 * 1024, ' ');
    huge += "</o>";
    struct Case {
        const char* name;
        std::string text;
        bool isFeed;
        std::string version;
    };
    const Case cases[] = {
        {"empty", "", false, ""},
        {"cut short", "<offers><quorvanev8 id=\"1.", false, ""},
        {"not xml", "<html>404</html", false, ""},
        {"5 MB", huge, false, ""},
        // Entities stay as written: the version is no number, so it is never newer.
        {"entity bomb", bomb, true, "&j;"},
        {"external entity", external, true, "&x;"},
        {"long version", "<o><quorvanev8 id=\"" + std::string(100, '1') + "\"/></o>", true, ""},
    };
    for (const Case& c : cases) {
        const Result<std::string> v = readOfferVersion(c.text, "quorvanev8");
        EXPECT_EQ(static_cast<bool>(v), c.isFeed) << c.name;
        // A refused feed has no value to look at.
        if (v) {
            EXPECT_EQ(*v, c.version) << c.name;
            EXPECT_FALSE(isNewerVersion(*v, "1.0.0")) << c.name;
        }
    }
}

}  // namespace
}  // namespace qv::offers
