// `expect analytics`: events are matched in the order they were logged, by name and the
// parameters the line lists.
#include <gtest/gtest.h>

#include "app/analytics_expectation.h"

namespace qv::app {
namespace {

using analytics::AnalyticsEvent;

// Checks expectation lines against one fixed run of four events. An expectation object keeps its
// place in the run between calls: a match moves it past the event found, and a failed check leaves
// it where it was. The check returns nothing when the line holds and a reason when it does not, so
// a false result means success.
const std::vector<AnalyticsEvent> kRun = {
    {"LEVEL_START", {{"level_name", "1"}, {"content_type", "LEVEL_STARTED"}}},
    {"languge", {{"item_id", "english"}, {"content_type", "languge_SELECTED"}}},
    {"LEVEL_END", {{"level_name", "1"}, {"content_type", "LEVEL_ENDED"}}},
    {"REWARDED_AD-GIFT", {{"item_id", "LVL BONUS"}, {"content_type", "LEVEL BONUS"}}},
};

TEST(AnalyticsExpectation, MatchesInOrderByNameAndListedParameters) {
    struct Step {
        const char* line;
        bool holds;
    };
    const Step steps[] = {
        {"LEVEL_START level_name=1", true},
        {"LEVEL_START", false},  // the only one was matched already
        {"LEVEL_END level_name=2", false},
        {"LEVEL_END level_name=1 content_type=LEVEL_ENDED", true},
        {"REWARDED_AD-GIFT item_id=LVL", false},
        {"REWARDED_AD-GIFT  item_id=\"LVL BONUS\"   content_type=\"LEVEL BONUS\" ", true},
    };
    // One object goes through all the steps, so their order matters. The first match passes event
    // 1, the two failures after it leave the place alone, and so LEVEL_END for level 1 is still
    // found. Values are compared whole, so LVL does not match "LVL BONUS", and extra spaces
    // between parameters are ignored.
    AnalyticsExpectation expect;
    for (const auto& step : steps) EXPECT_EQ(!expect.check(step.line, kRun).has_value(), step.holds) << step.line;
}

TEST(AnalyticsExpectation, PassesOverEventsBetweenAndNotBackwards) {
    AnalyticsExpectation expect;
    // This match passes over the languge event, which then lies behind the place and cannot be
    // matched any more. The reason names the next event ahead instead.
    EXPECT_FALSE(expect.check("LEVEL_END", kRun));
    auto why = expect.check("languge item_id=english", kRun);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("next logged: REWARDED_AD-GIFT content_type=\"LEVEL BONUS\""), std::string::npos) << *why;
    EXPECT_FALSE(expect.check("REWARDED_AD-GIFT", kRun));
    // The last event was just matched, so nothing is left to name as the next one.
    why = expect.check("REWARDED_AD-GIFT", kRun);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("none logged since"), std::string::npos) << *why;
}

TEST(AnalyticsExpectation, SaysWhatCameNextAndRefusesMalformedLines) {
    AnalyticsExpectation expect;
    const auto why = expect.check("RATE", kRun);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("next logged: LEVEL_START"), std::string::npos) << *why;
    // Refused for their form, although LEVEL_START is still ahead and would match by name: an
    // empty line, a parameter without a name, one without "=", an unclosed quote, and text right
    // after a closing quote.
    EXPECT_TRUE(expect.check("", kRun));
    EXPECT_TRUE(expect.check("LEVEL_START =1", kRun));
    EXPECT_TRUE(expect.check("LEVEL_START level_name", kRun));
    EXPECT_TRUE(expect.check("LEVEL_START level_name=\"1", kRun));
    EXPECT_TRUE(expect.check("LEVEL_START level_name=\"1\"x", kRun));
}

}  // namespace
}  // namespace qv::app
