// Fuzz target for the promotion feed: any bytes either read as a feed or are refused; every
// value read is bounded, every number is a whole number from 0 up; a link of the feed is
// allowed or refused without fault, and extending it keeps the parameter.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/promotion/feed_link.h"
#include "services/promotion/promotion_feed.h"
#include "services/promotion/promotion_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    namespace p = qv::promotion;
    const auto feed = p::readPromotionFeed(text);
    if (feed) {
        if (size > p::kPromotionFeedMaxBytes) std::abort();
        for (const std::string* v : {&feed->newGamelaunch, &feed->newGamelaunchLink, &feed->newGamelaunchLink1,
                                     &feed->ChangeIdNewgame, &feed->NewgameNameId, &feed->PromoAirIDFullProm}) {
            if (v->size() > p::kMaxValueChars) std::abort();
        }
        if (feed->MaxsessionIdNewgame < 0 || feed->Pallowind < 0 || feed->Kestravel < 0) std::abort();
        (void)p::isAllowedFeedLink(feed->newGamelaunchLink1, "market");
        if (p::withParameter(feed->newGamelaunchLink1, "Quorvane_news").find("Quorvane_news") == std::string::npos) {
            std::abort();
        }
    }
    // The raw bytes as a number, a version and a link too.
    const std::string_view head = text.substr(0, 64);
    if (p::readFeedInteger(head) < 0) std::abort();
    if (p::versionAsNumber(head) < 0) std::abort();
    (void)p::isAllowedFeedLink(head, "market");
    return 0;
}
