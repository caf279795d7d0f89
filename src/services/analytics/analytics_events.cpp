// The catalogue of analytics events; see analytics_events.h.
#include "services/analytics/analytics_events.h"

#include "platform/analytics/analytics_sink.h"

namespace qv::services {

using analytics::kContentType;
using analytics::kItemId;
using analytics::kLevelName;

// Turns each log call into a named event with text parameters and passes it straight to the sink.
// All the log methods go through send(), which drops the event until initAnalytics() has run with
// a sink present. The methods differ just in the event name and in which of level name, item id
// and content type they fill.
void AnalyticsEvents::send(const char* name, std::initializer_list<std::pair<const char*, std::string>> params) {
    if (!started_) return;
    analytics::AnalyticsEvent e;
    e.name = name;
    for (const auto& [key, value] : params) e.params[key] = value;
    // No null check is needed: started_ becomes true only when sink_ is not null.
    sink_->logEvent(e);
}

void AnalyticsEvents::logLevelStartEvent(const std::string& level) {
    send(kLevelStart, {{kLevelName, level}, {kContentType, "LEVEL_STARTED"}});
}

void AnalyticsEvents::logLevelEndEvent(const std::string& level) {
    send(kLevelEnd, {{kLevelName, level}, {kContentType, "LEVEL_ENDED"}});
}

// Both values are joined into the item id, so "50" and "3" give "50_in_L3"; the level is not sent
// as a parameter of its own.
void AnalyticsEvents::logSpendCoinsEvent(const std::string& spentCoins, const std::string& level) {
    send(kCoinsSpent, {{kItemId, spentCoins + "_in_L" + level}});
}

void AnalyticsEvents::logGameZELserver(const std::string& levelName) {
    send(kZelGameServer, {{kLevelName, levelName}, {kContentType, "ZEL_GAME_SERVER"}});
}

void AnalyticsEvents::logGameCLOUDserver(const std::string& levelName) {
    send(kCloudServer, {{kLevelName, levelName}, {kContentType, "CLOUD_SERVER"}});
}

void AnalyticsEvents::logRewardVideoClickedEvent() { send(kRewardedAdClick, {{kItemId, "NoCoinShop_Coin"}}); }

// The item id and the content type are spelled differently, "LVL" against "LEVEL", and both go out
// as they stand.
void AnalyticsEvents::logLevelBonusEvent() {
    send(kRewardedAdGift, {{kItemId, "LVL BONUS"}, {kContentType, "LEVEL BONUS"}});
}

void AnalyticsEvents::loglangugeEvent(const std::string& languge) {
    send(kLanguge, {{kItemId, languge}, {kContentType, "languge_SELECTED"}});
}

void AnalyticsEvents::logRatingEvent() { send(kRate, {{kItemId, "RATE"}, {kContentType, "RATING_EVENT"}}); }

void AnalyticsEvents::logNewReleaseEvent(const std::string& gameName) {
    send(kNewRelease, {{kItemId, gameName}, {kContentType, "NEW_RELEASE"}});
}

void AnalyticsEvents::logMoreGameNewsEvent(const std::string& gameName) {
    send(kMoreGameNews, {{kItemId, gameName}, {kContentType, "MOREGAME_NEWS_EVENT"}});
}

void AnalyticsEvents::logMoreGameTitlePage(const std::string& NewgameNameId) {
    send(kTitleMoreGamesExit, {{kItemId, NewgameNameId}});
}

}  // namespace qv::services
