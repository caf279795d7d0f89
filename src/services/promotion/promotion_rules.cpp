// The promotion's rules; see promotion_rules.h.
#include "services/promotion/promotion_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qv::promotion {
namespace {

// Decides the promotion's steps from the stored keys, the feed's values and the player's progress.
// dayCounter picks a day variant from the stored start time, and the variant then selects the
// package version, the gate and the reminder range. pendingNotice, reminderRule and
// resetForNewCampaign work together through the reminder fields of the keys they are given.
// saturatedInt makes a 64-bit count stop at the 32-bit limits when it is stored, where a plain
// cast would wrap.
std::int32_t saturatedInt(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Variant dayCounter(PromotionKeys& keys, double nowMs) {
    // A NaN start compares false with everything, so without the finite check it would fall
    // through to the later days.
    if (!keys.stvalue || !std::isfinite(keys.entry) || nowMs < keys.entry) {
        keys.stvalue = true;
        keys.entry = nowMs;
    }
    // Days are spans of 24 hours from the start, not calendar days: 86,399,999 ms is still day 1,
    // 86,400,000 is day 2 and 172,800,000 is the later days.
    const double elapsed = nowMs - keys.entry;
    if (elapsed < kDayMs) return Variant::Day1;
    if (elapsed < 2 * kDayMs) return Variant::Day2;
    return Variant::LaterDays;
}

std::int32_t packageVersionFor(Variant variant, const PromotionFeed& feed) {
    switch (variant) {
        case Variant::Day1:
        case Variant::Day2: return feed.Pallowind;
        case Variant::LaterDays: return feed.Kestravel;
        default: return 0;
    }
}

bool downloads(Variant variant) {
    return variant == Variant::Day1 || variant == Variant::Day2 || variant == Variant::LaterDays;
}

bool readsPromoId(Variant variant) { return variant != Variant::Day1 && variant != Variant::Day2; }

void pendingNotice(PromotionKeys& keys, const Progress& progress) {
    // Moving from 1 to 2 makes a second call do nothing, so one notice counts as one reminder.
    if (keys.promoshowed != 1) return;
    keys.promoshowed = 2;
    keys.SessionCheckFull = saturatedInt(progress.SessionNumber);
    keys.remindLater = true;
    keys.remind_me = saturatedInt(std::int64_t{keys.remind_me} + 1);
}

// An equal version counts as had. A feed version of 0, which is also what an unreadable number
// gives, asks for nothing while FullPromotion is 0 or more.
bool needsDownload(const PromotionKeys& keys, std::int32_t version) { return keys.FullPromotion < version; }

bool gateHolds(Variant variant, const PromotionFeed& feed, std::string_view promoId, std::string_view ownId,
               const Progress& progress) {
    const bool otherGame = ownId != promoId;
    switch (variant) {
        case Variant::Preloader: return feed.NewgameNameId != kCurrentGame && feed.campaignOn();
        // Either count is enough: 2 levels with 4 launches pass, 2 levels with 3 launches do not.
        case Variant::Day1: return otherGame && (progress.LearderValue >= 3 || progress.SessionNumber >= 4);
        case Variant::Day2:
        case Variant::LaterDays: return otherGame;
        case Variant::Quit: return otherGame && progress.LearderValue >= 3;
    }
    return false;
}

void resetForNewCampaign(PromotionKeys& keys, const PromotionFeed& feed) {
    // The ids are compared as strings; an equal id resets nothing, and an empty ChangeId is never
    // newer.
    if (!feed.campaignOn() || !(keys.ChangeIdNewCheck < feed.ChangeIdNewgame)) return;
    // The day counter restarts only if a reminder was already counted; otherwise the days go on
    // from the old start.
    if (keys.remind_me >= 1) {
        keys.stvalue = false;
        keys.entry = 0;
    }
    keys.dont_showN = false;
    keys.remindLater = false;
    keys.remind_me = 0;
    keys.get_now = false;
}

double versionAsNumber(std::string_view version) {
    double value = 0;
    int parts = 0;
    while (true) {
        const std::size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        std::uint32_t n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || ++parts > 3) return 0;
        // The cap keeps a large part from spilling into the one before it: "1.1500" counts as
        // "1.999".
        value = value * 1000 + std::min<std::uint32_t>(n, 999);
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    for (; parts < 3; ++parts) value *= 1000;
    return value;
}

void versionRule(PromotionKeys& keys, std::string_view appVersion) {
    const double number = versionAsNumber(appVersion);
    if (!(keys.lastVer < number)) return;
    keys.PromotionDownloaded = 1;
    keys.lastVer = number;
}

void reminderRule(PromotionKeys& keys, Variant variant, const PromotionFeed& feed, const Progress& progress) {
    // Reminders 0 to 4 belong to the other variants; from the fifth on only Quit handles them.
    const bool inRange = variant == Variant::Quit ? keys.remind_me >= 5 : keys.remind_me < 5;
    if (!feed.campaignOn() || keys.dont_showN || !keys.remindLater || !inRange || keys.PromotionDownloaded != 1) return;
    // In 64 bits the sum of two 32-bit counts and 1 cannot overflow.
    const std::int64_t due = std::int64_t{keys.SessionCheckFull} + feed.MaxsessionIdNewgame + 1;
    // With SessionCheckFull 10 and MaxsessionId 3, due is 14, so launches up to 13 leave
    // remindLater set and launch 14 clears it.
    if (progress.SessionNumber >= due) keys.remindLater = false;
}

}  // namespace qv::promotion
