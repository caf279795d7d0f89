// The catalogue of the game's analytics events: one log operation per event, each building
// its event with the catalogue's name and parameters and handing it to the analytics service
// at once. No queue, no retry, no consent gate of its own: delivery is the service's business
// and nothing here ever tells the game whether an event arrived. The shell starts the
// service once at "declaration"; events before that, or without a service, are not sent.
// GameShell offers these operations under the same names.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace qv::analytics {
class AnalyticsSink;
}

namespace qv::services {

class AnalyticsEvents {
public:
    // Event names and fixed texts, exactly as the service expects them.
    static constexpr const char* kLevelStart = "LEVEL_START";
    static constexpr const char* kLevelEnd = "LEVEL_END";
    static constexpr const char* kCoinsSpent = "COINS_SPENT";
    static constexpr const char* kZelGameServer = "ZEL_GAME_SERVER";
    static constexpr const char* kCloudServer = "CLOUD_SERVER";
    static constexpr const char* kRewardedAdClick = "REW_AD_CLICK";
    static constexpr const char* kRewardedAdGift = "REWARDED_AD-GIFT";
    static constexpr const char* kLanguge = "languge";
    static constexpr const char* kRate = "RATE";
    static constexpr const char* kNewRelease = "NEW_RELEASE";
    static constexpr const char* kMoreGameNews = "MOREGAME_NEWS";
    static constexpr const char* kTitleMoreGamesExit = "TITLE_MOREGAMESEXIT";

    // `sink` null: the platform offers no analytics and logging does nothing.
    explicit AnalyticsEvents(analytics::AnalyticsSink* sink) : sink_(sink) {}

    // Starts the service (once; a second start changes nothing).
    void initAnalytics() { started_ = sink_ != nullptr; }
    bool started() const { return started_; }

    // `level`: the level number as decimal text.
    void logLevelStartEvent(const std::string& level);
    void logLevelEndEvent(const std::string& level);
    // "<spent>_in_L<level>", e.g. "0_in_L3".
    void logSpendCoinsEvent(const std::string& spentCoins, const std::string& level);
    // `levelName`: "Level" followed by the level number, or "ingamepromotion".
    void logGameZELserver(const std::string& levelName);
    void logGameCLOUDserver(const std::string& levelName);
    void logRewardVideoClickedEvent();
    void logLevelBonusEvent();
    void loglangugeEvent(const std::string& languge);
    void logRatingEvent();
    void logNewReleaseEvent(const std::string& gameName);
    void logMoreGameNewsEvent(const std::string& gameName);
    void logMoreGameTitlePage(const std::string& NewgameNameId);

private:
    // Only the parameters the catalogue lists for the event are sent.
    void send(const char* name, std::initializer_list<std::pair<const char*, std::string>> params);

    analytics::AnalyticsSink* sink_;
    bool started_ = false;
};

}  // namespace qv::services
