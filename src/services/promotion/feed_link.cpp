// Checking and extending links of a feed; see feed_link.h.
#include "services/promotion/feed_link.h"

#include <algorithm>
#include <cctype>

#include "platform/system/link_check.h"

namespace qv::promotion {
namespace {

// Decides whether a link from a feed may be opened, and adds a query parameter to a link. The two
// steps are independent: withParameter does not check the link it is given.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for a negative char.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool isAllowedFeedLink(std::string_view link, std::string_view storeScheme) {
    if (startsWithNoCase(link, "https:")) return system::isOpenableLink(link);
    if (storeScheme.empty()) return false;
    const std::string prefix = std::string(storeScheme) + ":";
    // The scheme alone, with nothing after its colon, is refused.
    if (!startsWithNoCase(link, prefix) || link.size() == prefix.size()) return false;
    // The same printable-ASCII rule as web links: nothing hidden in the rest.
    return std::all_of(link.begin(), link.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F;
    });
}

std::string withParameter(std::string_view link, std::string_view parameter) {
    const std::size_t hash = link.find('#');
    const std::string_view head = link.substr(0, hash);
    // The test for npos is needed because substr throws when it starts past the end.
    const std::string_view fragment = hash == std::string_view::npos ? std::string_view{} : link.substr(hash);
    std::string out(head);
    const std::size_t query = head.find('?');
    if (query == std::string_view::npos) {
        out += '?';
    } else if (query + 1 != head.size() && head.back() != '&') {
        // "a?x=1#top" with "y=2" becomes "a?x=1&y=2#top"; "a?" and "a?x=1&" need no separator. The
        // parameter is added as it stands, without escaping.
        out += '&';
    }
    out += parameter;
    out += fragment;
    return out;
}

}  // namespace qv::promotion
