// The promotion feed "newGamePromotion.xml": a campaign for a newly released game of the
// maker. Every value sits in the attribute `id` of a child element of the root. The feed is
// outside input: it is read with a size bound, without a DTD and without entity expansion,
// and its numbers are read with checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace qv::promotion {

// The path under the configured promotion base, and the promotion package's file name.
inline constexpr std::string_view kPromotionFeedPath = "/externaloffers/multipleoffers/newGamePromotion.xml";
inline constexpr std::string_view kPromotionFolder = "/externaloffers/multipleoffers/";
inline constexpr std::string_view kMakerSiteFolder = "/jorvenhale/ingamepromotion/";
inline constexpr std::string_view kPromotionPackageName = "newGamepromotionsize1new";
inline constexpr std::string_view kPromotionPackageFile = "newGamepromotionsize1new.qpk";
// The class of the package that the news panel shows.
inline constexpr std::string_view kIconClass = "newgame1";

// Larger feeds are refused: a dozen elements need far less.
inline constexpr std::size_t kPromotionFeedMaxBytes = 64 * 1024;
// Longer values read as empty: no id, name or link of a campaign needs more.
inline constexpr std::size_t kMaxValueChars = 2048;

// What a feed says, each under the name the shell keeps it by.
struct PromotionFeed {
    std::string newGamelaunch;       // NewGameLaunch: "YES" turns the campaign on
    std::string newGamelaunchLink;   // NewGamelink
    std::string newGamelaunchLink1;  // NewGamelink1: opened by the news panel's new-release bar
    std::string ChangeIdNewgame;     // ChangeId
    std::int32_t MaxsessionIdNewgame = 0;  // MaxsessionId
    std::string NewgameNameId;       // NewGameName
    std::string PromoAirIDFullProm;  // PromoID
    std::int32_t Pallowind = 0;      // the package version the first two days read
    std::int32_t Kestravel = 0;      // the package version the later days read

    bool campaignOn() const { return newGamelaunch == "YES"; }
};

// A whole number of the feed: optional spaces around ASCII digits only, within 0 and
// 2^31 - 1. Anything else (signs, letters, fractions, empty, too large) is 0.
std::int32_t readFeedInteger(std::string_view text);

// The feed's values. A feed that is too large, is not XML or has no root element is an
// error (and changes nothing); a missing element reads as empty or 0.
Result<PromotionFeed> readPromotionFeed(std::string_view feed);

// base + path, with no double slash when the base ends in "/".
std::string joinBase(std::string_view base, std::string_view path);

// The feed's address with "?" and the milliseconds since the app started, so that caches
// are bypassed.
std::string promotionFeedUrl(std::string_view base, long long msSinceStart);

}  // namespace qv::promotion
