// Reading the offers feed; see offers_feed.h.
#include "services/offers/offers_feed.h"

#include <pugixml.hpp>

namespace qv::offers {
Result<std::string> readOfferVersion(std::string_view feed, std::string_view element) {
    if (feed.size() > kOffersFeedMaxBytes) return Result<std::string>::fail("the offers feed is larger than 64 KiB");
    pugi::xml_document doc;
    // Minimal parsing: no escapes, so no entity (declared or predefined) is ever expanded, and
    // a DOCTYPE with its internal subset is skipped unread.
    const pugi::xml_parse_result parsed = doc.load_buffer(feed.data(), feed.size(), pugi::parse_minimal);
    if (!parsed) return Result<std::string>::fail(std::string("the offers feed is not XML: ") + parsed.description());
    const pugi::xml_node root = doc.document_element();
    if (!root) return Result<std::string>::fail("the offers feed has no root element");
    if (element.empty()) return Result<std::string>::ok({});
    const std::string_view id = root.child(std::string(element).c_str()).attribute("id").value();
    if (id.size() > kMaxVersionChars) return Result<std::string>::ok({});
    return Result<std::string>::ok(std::string(id));
}

std::string_view versionElementFor(std::string_view buildTag) {
    if (buildTag == "-(64)") return "quorvanev8";
    if (buildTag == "-(32)") return "quorvanev7";
    return {};
}

std::string offersFeedUrl(std::string_view base, long long cacheBuster) {
    std::string url(base);
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += kOffersFeedPath;
    url += '?';
    url += std::to_string(cacheBuster);
    return url;
}

}  // namespace qv::offers
