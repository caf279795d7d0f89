// The rules of the new-game promotion, with no I/O: the day counter that picks a variant of
// the fetch, the pending notice, the download check, each variant's gate, the reset for a new
// campaign, the version rule and the reminder rule. They work on the promotion's keys of the
// state record; the shell reads them from the record and writes back what changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/promotion/promotion_feed.h"

namespace qv::promotion {

inline constexpr double kDayMs = 86'400'000.0;
// The game's own name: the preloader fetch does nothing more for a campaign of itself.
inline constexpr std::string_view kCurrentGame = "Quorvane";

enum class Variant { Preloader, Day1, Day2, LaterDays, Quit };

// The promotion's keys of the state record, under their own names.
struct PromotionKeys {
    bool stvalue = false;
    double entry = 0;  // ms since the epoch
    std::int32_t FullPromotion = 0;
    std::int32_t PromotionDownloaded = 0;
    double lastVer = 0;
    bool get_now = false;
    bool dont_showN = false;
    bool remindLater = false;
    std::int32_t remind_me = 0;
    std::int32_t promoshowed = 0;
    std::int32_t SessionCheckFull = 0;
    std::string ChangeIdNewCheck;

    bool operator==(const PromotionKeys&) const = default;
};

// What the record says of the player besides the keys.
struct Progress {
    std::int64_t SessionNumber = 1;  // launches
    std::int64_t LearderValue = 0;   // completed levels
};

// Starts the counter at its first call, then picks day 1, day 2 or the later days by the time
// since its start. A clock set back before the start (or a start that is no time) restarts
// the counter at `nowMs`, so that it never stays on one day for good.
Variant dayCounter(PromotionKeys& keys, double nowMs);

// Which feed element holds the package version for a variant; the preloader and quit
// variants read none (0).
std::int32_t packageVersionFor(Variant variant, const PromotionFeed& feed);
// Whether the variant downloads the package, and reads the feed's PromoID.
bool downloads(Variant variant);
bool readsPromoId(Variant variant);

// A notice left pending (promoshowed 1) becomes a reminder.
void pendingNotice(PromotionKeys& keys, const Progress& progress);
// The cached package is older than the feed's version.
bool needsDownload(const PromotionKeys& keys, std::int32_t version);
// The gate of the campaign steps. `promoId` is the last PromoID read; `ownId` the app's.
bool gateHolds(Variant variant, const PromotionFeed& feed, std::string_view promoId, std::string_view ownId,
               const Progress& progress);
// A campaign newer than the one last taken in resets the reminder state.
void resetForNewCampaign(PromotionKeys& keys, const PromotionFeed& feed);
// The app's version as a number for `lastVer`: "a.b.c" is a * 10^6 + b * 10^3 + c (parts
// kept to 999); 0 when it is no version.
double versionAsNumber(std::string_view version);
// Day 1 only: a newer app than at the last rule counts its package as had.
void versionRule(PromotionKeys& keys, std::string_view appVersion);
// The reminder comes due again after MaxsessionId launches; the sum saturates.
void reminderRule(PromotionKeys& keys, Variant variant, const PromotionFeed& feed, const Progress& progress);

}  // namespace qv::promotion
