// Reading the level version feed; see version_feed.h.
#include "shell/version_feed.h"

#include <charconv>
#include <string>

#include <pugixml.hpp>

namespace qv::shell {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A whole decimal integer (surrounding white space allowed), or nothing.
std::optional<int> integerText(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Result<VersionFeed> VersionFeed::parse(std::string_view text) {
    if (text.size() > kMaxBytes) return Result<VersionFeed>::fail("the version feed is larger than 64 KiB");
    pugi::xml_document doc;
    // Minimal parsing: no escapes, so no entity (declared or predefined) is ever expanded,
    // and a DOCTYPE is skipped unread.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_minimal);
    if (!parsed) return Result<VersionFeed>::fail(std::string("the version feed is not XML: ") + parsed.description());
    const pugi::xml_node root = doc.document_element();
    if (!root) return Result<VersionFeed>::fail("the version feed has no root element");
    VersionFeed feed;
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string name = "L" + std::to_string(level);
        const pugi::xml_node element = root.child(name.c_str());
        // The first element of a name counts; a missing one reads as version 0.
        feed.versions_[level] = element ? integerText(element.child_value()) : std::optional<int>(0);
    }
    return Result<VersionFeed>::ok(feed);
}

std::optional<int> VersionFeed::version(int level) const {
    if (level < 1 || level > kLevelCount) return std::nullopt;
    return versions_[level];
}

bool VersionFeed::newerThan(int level, int stored) const {
    const std::optional<int> v = version(level);
    return v && stored < *v;
}

}  // namespace qv::shell
