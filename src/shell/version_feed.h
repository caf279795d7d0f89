// The level version feed "LevelVersionCheck.xml": one element per level, L1 to L30, under the
// root element, each holding that level's current package version as an integer text. The
// feed is outside input: it is read with a size bound, without entity expansion, and only
// whole decimal integers count; everything else in it is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/result.h"
#include "shell/state/state_fields.h"

namespace qv::shell {

class VersionFeed {
public:
    // Larger feeds are refused: thirty small numbers need far less.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // A feed that is not XML, has no root element or is too large is an error.
    static Result<VersionFeed> parse(std::string_view text);

    // The feed's version of a level: 0 when its element is missing, nullopt when the element
    // holds no integer (or the number is no level).
    std::optional<int> version(int level) const;
    // The feed names a newer version than `stored`. A non-numeric text never does.
    bool newerThan(int level, int stored) const;

private:
    // Slot 0 is not a level.
    std::array<std::optional<int>, kLevelCount + 1> versions_{};
};

}  // namespace qv::shell
