// The offers feed "SeasonalOfferXML.xml": under its root element, one child element per
// released build, each holding its latest version in the attribute `id`. The game reads only
// the element of its own build tag. The feed is outside input: it is read with a size bound,
// without a DTD and without entity expansion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace qv::offers {

// The path under the configured feed base address.
inline constexpr std::string_view kOffersFeedPath = "/multipleoffers/SeasonalOfferXML.xml";

// Larger feeds are refused: a few version elements need far less.
inline constexpr std::size_t kOffersFeedMaxBytes = 64 * 1024;
inline constexpr std::size_t kMaxVersionChars = 64;

// The `id` of the first child element of that name under the root. A feed that is too large,
// is not XML or has no root element is an error; a missing element or attribute, or a text
// longer than kMaxVersionChars, gives an empty text.
Result<std::string> readOfferVersion(std::string_view feed, std::string_view element);

// The element read for a build tag: "quorvanev8" for "-(64)", "quorvanev7" for "-(32)";
// empty for any other tag.
std::string_view versionElementFor(std::string_view buildTag);

// The feed's address: the base, the path, and "?" plus a number so that caches are bypassed.
// A base ending in "/" gives no double slash.
std::string offersFeedUrl(std::string_view base, long long cacheBuster);

}  // namespace qv::offers
