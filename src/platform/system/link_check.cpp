// The check every link passes before it leaves the game.
#include "platform/system/link_check.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qv::system {
namespace {

constexpr std::size_t kMaxLinkLength = 32 * 1024;

bool printableAscii(std::string_view s) {
    // Bytes from 0x21 to 0x7E: no controls, no DEL, no space, and nothing beyond ASCII,
    // where lookalike letters and invisible spaces live. Proper links are percent-encoded.
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F;
    });
}

std::string lowerScheme(std::string_view link) {
    const auto colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (const char c : link.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string{};
}

}  // namespace

bool isOpenableLink(std::string_view link) {
    if (link.empty() || link.size() > kMaxLinkLength || !printableAscii(link)) return false;
    const std::string scheme = lowerScheme(link);
    if (scheme == "mailto") return true;
    if (scheme != "http" && scheme != "https") return false;
    // A web address needs "//" and a host: "http:page" or "https:///x" are not addresses.
    const std::string_view rest = link.substr(scheme.size() + 1);
    if (!rest.starts_with("//") || rest.size() == 2) return false;
    const char first = rest[2];
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';
}

}  // namespace qv::system
