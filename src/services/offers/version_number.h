// Version numbers as the app and the offers feed write them: dotted whole numbers such as
// "1.5" or the app's own "1.2.3". They compare part by part as numbers ("1.10" is newer than
// "1.9"), missing parts count as 0 ("1.5" equals "1.5.0"), and an empty text reads as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qv::offers {

class VersionNumber {
public:
    static constexpr std::size_t kMaxParts = 8;
    static constexpr std::uint32_t kMaxPart = 999999999;

    // Nothing when the text is not dotted whole numbers (white space around it is allowed):
    // a sign, an empty part, a letter, a part above kMaxPart or more than kMaxParts parts.
    static std::optional<VersionNumber> parse(std::string_view text);

    // Negative, 0 or positive as this version is older than, equal to or newer than `other`.
    int compare(const VersionNumber& other) const;

private:
    std::vector<std::uint32_t> parts_;
};

// Whether `candidate` names a newer version than `installed`; false when either is no version.
bool isNewerVersion(std::string_view candidate, std::string_view installed);
// Whether both name the same version; false when either is no version.
bool isSameVersion(std::string_view a, std::string_view b);

}  // namespace qv::offers
