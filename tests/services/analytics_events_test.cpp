// The catalogue of analytics events: every operation sends its event with exactly the
// catalogue's name and parameters, and nothing before the service is started or without one.
#include <gtest/gtest.h>

#include <functional>

#include "platform/analytics/analytics_sink.h"
#include "services/analytics/analytics_events.h"

namespace qv::services {
namespace {

using analytics::AnalyticsEvent;

// One row of the table: log runs a single operation on a started AnalyticsEvents, and sent is the
// event the sink must then hold. what names the row in a failure message, since all rows share one
// loop.
struct Case {
    const char* what;
    std::function<void(AnalyticsEvents&)> log;
    AnalyticsEvent sent;
};

TEST(AnalyticsEvents, EveryOperationSendsItsCatalogueEventExactly) {
    // The rows hold the names and parameters as literal text, misspellings such as languge
    // included, so a changed spelling on either side fails its row. Some values are composed:
    // logSpendCoinsEvent with "0" and "3" must give the item_id "0_in_L3".
    const Case cases[] = {
        {"level start", [](auto& a) { a.logLevelStartEvent("1"); },
         {"LEVEL_START", {{"level_name", "1"}, {"content_type", "LEVEL_STARTED"}}}},
        {"level end", [](auto& a) { a.logLevelEndEvent("12"); },
         {"LEVEL_END", {{"level_name", "12"}, {"content_type", "LEVEL_ENDED"}}}},
        {"coins spent", [](auto& a) { a.logSpendCoinsEvent("0", "3"); }, {"COINS_SPENT", {{"item_id", "0_in_L3"}}}},
        {"first source", [](auto& a) { a.logGameZELserver("Level2"); },
         {"ZEL_GAME_SERVER", {{"level_name", "Level2"}, {"content_type", "ZEL_GAME_SERVER"}}}},
        {"fallback source", [](auto& a) { a.logGameCLOUDserver("ingamepromotion"); },
         {"CLOUD_SERVER", {{"level_name", "ingamepromotion"}, {"content_type", "CLOUD_SERVER"}}}},
        {"video", [](auto& a) { a.logRewardVideoClickedEvent(); }, {"REW_AD_CLICK", {{"item_id", "NoCoinShop_Coin"}}}},
        {"bonus", [](auto& a) { a.logLevelBonusEvent(); },
         {"REWARDED_AD-GIFT", {{"item_id", "LVL BONUS"}, {"content_type", "LEVEL BONUS"}}}},
        {"language", [](auto& a) { a.loglangugeEvent("english"); },
         {"languge", {{"item_id", "english"}, {"content_type", "languge_SELECTED"}}}},
        {"rating", [](auto& a) { a.logRatingEvent(); },
         {"RATE", {{"item_id", "RATE"}, {"content_type", "RATING_EVENT"}}}},
        {"new release", [](auto& a) { a.logNewReleaseEvent("Manor II"); },
         {"NEW_RELEASE", {{"item_id", "Manor II"}, {"content_type", "NEW_RELEASE"}}}},
        {"news bar", [](auto& a) { a.logMoreGameNewsEvent("manor2"); },
         {"MOREGAME_NEWS", {{"item_id", "manor2"}, {"content_type", "MOREGAME_NEWS_EVENT"}}}},
        {"new-game bar", [](auto& a) { a.logMoreGameTitlePage("id77"); },
         {"TITLE_MOREGAMESEXIT", {{"item_id", "id77"}}}},
    };
    for (const auto& c : cases) {
        // A new sink and a new AnalyticsEvents for each row keep the count of one below from
        // including events of earlier rows.
        analytics::RecordingAnalyticsSink sink;
        AnalyticsEvents events(&sink);
        // Without this start the operation would send nothing, as the next test shows.
        events.initAnalytics();
        c.log(events);
        // This must be an ASSERT, because the next line reads element 0. A failure here ends the
        // whole test, so the later rows do not run.
        ASSERT_EQ(sink.events().size(), 1u) << c.what;
        EXPECT_EQ(sink.events()[0], c.sent) << c.what;
    }
}

TEST(AnalyticsEvents, NothingIsSentBeforeTheStartOrWithoutAService) {
    analytics::RecordingAnalyticsSink sink;
    AnalyticsEvents events(&sink);
    // An event logged too early is dropped, not kept for later: the final count is 2, from the two
    // calls after the start, where a held event would make it 3.
    events.logLevelStartEvent("1");
    EXPECT_TRUE(sink.events().empty());
    events.initAnalytics();
    events.logLevelStartEvent("1");
    events.logLevelStartEvent("1");  // a restart logs again
    EXPECT_EQ(sink.events().size(), 2u);

    // With a null sink initAnalytics leaves started() false, and the operations stay callable.
    AnalyticsEvents none(nullptr);
    none.initAnalytics();
    EXPECT_FALSE(none.started());
    none.logRatingEvent();  // does nothing, and does not crash
}

}  // namespace
}  // namespace qv::services
