// Links that come from a feed: opened only when they are https (or the configured store
// scheme) and pass the system's own link check; a parameter is added to them with "?" or "&"
// as their form needs.
#pragma once

#include <string>
#include <string_view>

namespace qv::promotion {

// https://host..., or storeScheme:... when a store scheme is configured; the scheme compared
// without regard to case. file:, javascript:, http: and everything else are refused.
bool isAllowedFeedLink(std::string_view link, std::string_view storeScheme);

// `link` with `parameter` added to its query: "?" when it has none yet, "&" when it has one,
// nothing between when the query is still empty ("...?"), and before any "#fragment".
std::string withParameter(std::string_view link, std::string_view parameter);

}  // namespace qv::promotion
