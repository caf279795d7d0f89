// The game's translation table: every text the player reads, by key, in each of the 21
// languages. The same file feeds the package builder, which turns each key into a translated
// text clip with one page per language, and the game code that writes texts itself (item
// names, the support mail, the share text).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/languages.h"
#include "platform/result.h"

namespace qv::content {

class TextTable {
public:
    // Files beyond this size are refused unread; the table is a few hundred kilobytes.
    static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

    static Result<TextTable> fromFile(const std::filesystem::path& path);
    // The JSON text of a table: {"languages": [...the game's 21, in order...],
    // "texts": {key: {"note": "...", label: text, ...}}}. Anything else is an error, with the
    // place of the first fault in the message.
    static Result<TextTable> fromBytes(std::string_view bytes);
    // The table compiled into the game (src/content/texts.json at build time).
    static Result<TextTable> builtIn();

    // The key's text in the language with this label. A key that lacks that language gives
    // its English text, so a player never sees an empty field for a late translation; an
    // unknown key or label gives the empty text.
    std::string_view text(std::string_view key, std::string_view label) const;
    // Whether the key has a text of its own for the label (no English stand-in).
    bool hasText(std::string_view key, std::string_view label) const;
    bool contains(std::string_view key) const;
    // The translators' note of a key; empty when it has none or the key is unknown.
    std::string_view note(std::string_view key) const;
    std::vector<std::string> keys() const;  // sorted
    std::size_t size() const { return entries_.size(); }

    // The languages of the table: always the game's 21, in the game's order.
    std::span<const Language> languages() const { return kLanguages; }
    std::string_view labelOf(int position) const { return labelAtPosition(position); }
    int positionOf(std::string_view label) const { return positionOfLabel(label); }
    std::string_view tagOf(std::string_view label) const { return tagOfLabel(label); }

private:
    struct Entry {
        std::string note;
        std::array<std::optional<std::string>, kLanguageCount> texts;
    };

    const Entry* find(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace qv::content
