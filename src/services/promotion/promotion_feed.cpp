// Reading the promotion feed; see promotion_feed.h.
#include "services/promotion/promotion_feed.h"

#include <charconv>
#include <limits>

#include <pugixml.hpp>

namespace qv::promotion {
namespace {

// Turns the feed's text into a PromotionFeed and builds the address it is fetched from.
// readPromotionFeed takes each field from a child of the root through valueOf, and the numeric
// ones pass on through readFeedInteger. A missing element or attribute or an overlong value
// becomes an empty string, which a numeric field reads as 0, so one bad value does not fail the
// whole feed.
std::string valueOf(const pugi::xml_node& root, const char* element) {
    const std::string_view id = root.child(element).attribute("id").value();
    if (id.size() > kMaxValueChars) return {};
    return std::string(id);
}

}  // namespace

std::int32_t readFeedInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign for a signed type, so the first character is checked here:
    // "-5" gives 0.
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12a" stops at the letter and gives 0, and
    // "2147483648" is out of range and gives 0 too.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

Result<PromotionFeed> readPromotionFeed(std::string_view feed) {
    if (feed.size() > kPromotionFeedMaxBytes) return Result<PromotionFeed>::fail("the promotion feed is larger than 64 KiB");
    // The document lives only for this call, so valueOf returns strings of its own and not views
    // into it.
    pugi::xml_document doc;
    // Minimal parsing: no escapes, so no entity (declared or predefined) is ever expanded, and
    // a DOCTYPE with its internal subset is skipped unread.
    const pugi::xml_parse_result parsed = doc.load_buffer(feed.data(), feed.size(), pugi::parse_minimal);
    if (!parsed) return Result<PromotionFeed>::fail(std::string("the promotion feed is not XML: ") + parsed.description());
    const pugi::xml_node root = doc.document_element();
    if (!root) return Result<PromotionFeed>::fail("the promotion feed has no root element");
    PromotionFeed f;
    f.newGamelaunch = valueOf(root, "NewGameLaunch");
    f.newGamelaunchLink = valueOf(root, "NewGamelink");
    f.newGamelaunchLink1 = valueOf(root, "NewGamelink1");
    f.ChangeIdNewgame = valueOf(root, "ChangeId");
    f.MaxsessionIdNewgame = readFeedInteger(valueOf(root, "MaxsessionId"));
    f.NewgameNameId = valueOf(root, "NewGameName");
    f.PromoAirIDFullProm = valueOf(root, "PromoID");
    f.Pallowind = readFeedInteger(valueOf(root, "Pallowind"));
    f.Kestravel = readFeedInteger(valueOf(root, "Kestravel"));
    return Result<PromotionFeed>::ok(std::move(f));
}

std::string joinBase(std::string_view base, std::string_view path) {
    std::string url(base);
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (!path.starts_with('/')) url += '/';
    url += path;
    return url;
}

std::string promotionFeedUrl(std::string_view base, long long msSinceStart) {
    return joinBase(base, kPromotionFeedPath) + "?" + std::to_string(msSinceStart);
}

}  // namespace qv::promotion
