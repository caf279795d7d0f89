// Dotted version numbers; see version_number.h.
#include "services/offers/version_number.h"

#include <algorithm>
#include <charconv>

namespace qv::offers {
namespace {

// Trims the text, splits it at the dots into a list of numbers, and compares two such lists place
// by place. The two free functions parse both texts on each call, and one unreadable text makes
// both answer false. So a false from isNewerVersion does not mean the installed version is equal
// or newer.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<VersionNumber> VersionNumber::parse(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    VersionNumber v;
    if (text.empty()) {
        v.parts_.push_back(0);
        return v;
    }
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // A trailing dot fails here too: "1." leaves an empty last part. The limit of nine digits
        // keeps the value within 32 bits, and leading zeros count towards it, so "0000000001" is
        // refused.
        if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](char c) {
                return c >= '0' && c <= '9';
            })) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value > kMaxPart) return std::nullopt;
        // Tested before the push: an eighth part is still taken, a ninth refuses the whole text.
        if (v.parts_.size() == kMaxParts) return std::nullopt;
        v.parts_.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return v;
}

int VersionNumber::compare(const VersionNumber& other) const {
    const std::size_t n = std::max(parts_.size(), other.parts_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // "1.5" against "1.5.1" reads 0 against 1 in the third place and gives -1.
        const std::uint32_t a = i < parts_.size() ? parts_[i] : 0;
        const std::uint32_t b = i < other.parts_.size() ? other.parts_[i] : 0;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

bool isNewerVersion(std::string_view candidate, std::string_view installed) {
    const auto c = VersionNumber::parse(candidate);
    const auto i = VersionNumber::parse(installed);
    return c && i && c->compare(*i) > 0;
}

bool isSameVersion(std::string_view a, std::string_view b) {
    const auto x = VersionNumber::parse(a);
    const auto y = VersionNumber::parse(b);
    return x && y && x->compare(*y) == 0;
}

}  // namespace qv::offers
