// The promotion feed read as outside input: every element, missing ones, checked numbers,
// and feeds that are too large, no XML or hostile.
#include <gtest/gtest.h>

#include <string>

#include "services/promotion/promotion_feed.h"

namespace qv::promotion {
namespace {

// Reads feeds given as strings and checks the fields that come out. kFeed is a complete feed; the
// other tests write short, oversized or broken ones themselves. A missing or unusable value only
// leaves its own field empty or zero, while text that is empty, too long or malformed makes
// readPromotionFeed fail as a whole. The number reader and the address helpers are also tested
// directly.
const char* kFeed = R"(<?xml version="1.0"?>
<newGamePromotion>
  <NewGameLaunch id="YES"/><NewGamelink id="https://a.example/x"/><NewGamelink1 id="https://b.example/y?z=1"/>
  <ChangeId id="7"/><MaxsessionId id="3"/><NewGameName id="Quorvane Manor"/><PromoID id="air.other"/>
  <Pallowind id="2"/><Kestravel id=" 5 "/><OfferEndDate id="31"/><OffMonth id="12"/>
</newGamePromotion>)";

TEST(PromotionFeed, ReadsEveryElementUnderItsName) {
    auto feed = readPromotionFeed(kFeed);
    ASSERT_TRUE(feed) << feed.error();
    EXPECT_TRUE(feed->campaignOn());
    // Elements and fields differ in name: NewGamelink fills newGamelaunchLink, and PromoID fills
    // PromoAirIDFullProm. Distinct values in kFeed make a swapped pair show.
    EXPECT_EQ(feed->newGamelaunchLink, "https://a.example/x");
    EXPECT_EQ(feed->newGamelaunchLink1, "https://b.example/y?z=1");
    EXPECT_EQ(feed->ChangeIdNewgame, "7");
    EXPECT_EQ(feed->MaxsessionIdNewgame, 3);
    EXPECT_EQ(feed->NewgameNameId, "Quorvane Manor");
    EXPECT_EQ(feed->PromoAirIDFullProm, "air.other");
    EXPECT_EQ(feed->Pallowind, 2);
    // Written as " 5 " in kFeed; the spaces around a number are dropped.
    EXPECT_EQ(feed->Kestravel, 5);
}

TEST(PromotionFeed, MissingElementsReadEmptyAndZeroAndTheCampaignIsOff) {
    // The root is named x here and o further down, so its name plays no part. Pallowind is present
    // but has no id, which reads like a missing element.
    auto feed = readPromotionFeed("<x><NewGameLaunch id=\"yes\"/><Pallowind/></x>");
    ASSERT_TRUE(feed);
    EXPECT_FALSE(feed->campaignOn()) << "only exactly YES turns it on";
    EXPECT_EQ(feed->Pallowind, 0);
    EXPECT_EQ(feed->ChangeIdNewgame, "");
    EXPECT_EQ(feed->newGamelaunchLink1, "");
}

// 2147483647 is the largest 32-bit value; one more gives 0 instead of being clamped. A number
// followed by other text, as in "12abc", is also 0, not 12.
TEST(PromotionFeed, NumbersAreWholeAndInRangeOrZero) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {{"0", 0},          {"42", 42},         {" 7 ", 7},        {"2147483647", 2147483647},
                 {"2147483648", 0}, {"99999999999", 0}, {"-1", 0},         {"+3", 0},
                 {"3.5", 0},        {"1e3", 0},         {"0x10", 0},       {"", 0},
                 {"abc", 0},        {"12abc", 0},       {"\xef\xbc\x91", 0}};
    for (const Case& c : cases) EXPECT_EQ(readFeedInteger(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(PromotionFeed, TooLargeBrokenAndHostileFeedsAreRefusedOrHarmless) {
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE o [<!ENTITY a \"aaaaaaaaaa\">";
    // Each entity repeats the one before it ten times. With ten letters in a and nine steps from b
    // to j, a full expansion of j would be 10 * 10^9, or ten billion characters.
    for (char e = 'b'; e <= 'j'; ++e) {
        bomb += std::string("<!ENTITY ") + e + " \"";
        for (int k = 0; k < 10; ++k) bomb += std::string("&") + char(e - 1) + ";";
        bomb += "\">";
    }
    bomb += "]><o><NewGameLaunch id=\"&j;\"/><NewGameName id=\"&j;\"/></o>";
    auto bombed = readPromotionFeed(bomb);
    ASSERT_TRUE(bombed);
    EXPECT_EQ(bombed->NewgameNameId, "&j;") << "entities stay as written";
    EXPECT_FALSE(bombed->campaignOn());

    // Well-formed XML, so that only its length can be the ground for refusal.
    const std::string big = "<o>" + std::string(5 * 1024 * 1024, ' ') + "</o>";
    EXPECT_FALSE(readPromotionFeed(big));
    EXPECT_FALSE(readPromotionFeed(""));
    EXPECT_FALSE(readPromotionFeed("<o><unclosed></o>"));
    EXPECT_FALSE(readPromotionFeed("not xml at all"));

    // One character over the limit empties this field, and the feed around it still loads.
    const std::string longName = "<o><NewGameName id=\"" + std::string(kMaxValueChars + 1, 'n') + "\"/></o>";
    ASSERT_TRUE(readPromotionFeed(longName));
    EXPECT_EQ(readPromotionFeed(longName)->NewgameNameId, "");
}

TEST(PromotionFeed, AddressesJoinWithoutDoubleSlashes) {
    EXPECT_EQ(promotionFeedUrl("http://h:1/", 1234), "http://h:1/externaloffers/multipleoffers/newGamePromotion.xml?1234");
    EXPECT_EQ(promotionFeedUrl("http://h:1", 0), "http://h:1/externaloffers/multipleoffers/newGamePromotion.xml?0");
    // Surplus slashes are dropped only at the joint; the one that ends the path stays.
    EXPECT_EQ(joinBase("http://h/base//", "/a/"), "http://h/base/a/");
    EXPECT_EQ(joinBase("http://h", "a"), "http://h/a");
}

}  // namespace
}  // namespace qv::promotion
