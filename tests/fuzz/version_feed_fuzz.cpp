// Fuzz target for the level version feed: any text is either refused or read as thirty
// versions, each missing (0), a whole integer, or no number; a refused feed is never half read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/version_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto feed = qv::shell::VersionFeed::parse(text);
    if (!feed) return 0;
    if (size > qv::shell::VersionFeed::kMaxBytes) std::abort();
    for (int level = 1; level <= qv::shell::kLevelCount; ++level) {
        const auto version = feed->version(level);
        if (feed->newerThan(level, 0) != (version && *version > 0)) std::abort();
    }
    if (feed->version(0) || feed->version(qv::shell::kLevelCount + 1)) std::abort();
    return 0;
}
