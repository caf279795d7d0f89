// The game's 21 languages in their fixed order. Each has the label that names its page in every
// translated text clip, its BCP 47 tag (for fonts and shaping) and its name written in itself
// (the face of its button on the language screens). The game counts positions 1 to 21; position
// 0 means "no language chosen yet" and has the empty label.
#pragma once

#include <array>
#include <string_view>

namespace qv::content {

struct Language {
    std::string_view label;
    std::string_view tag;
    std::string_view nativeName;
};

inline constexpr int kLanguageCount = 21;

inline constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"english", "en", "English"},
    {"arabic", "ar", "العربية"},
    {"danish", "da", "Dansk"},
    {"french", "fr", "Français"},
    {"german", "de", "Deutsch"},
    {"greek", "el", "Ελληνικά"},
    {"italian", "it", "Italiano"},
    {"japanese", "ja", "日本語"},
    {"korean", "ko", "한국어"},
    {"malay", "ms", "Bahasa Melayu"},
    {"polish", "pl", "Polski"},
    {"portuguese", "pt", "Português"},
    {"russian", "ru", "Русский"},
    {"spanish", "es", "Español"},
    {"swedish", "sv", "Svenska"},
    {"turkish", "tr", "Türkçe"},
    {"vietnamese", "vi", "Tiếng Việt"},
    {"chineses", "zh-CN", "简体中文"},
    {"chineseT", "zh-TW", "繁體中文"},
    {"dutch", "nl", "Nederlands"},
    {"czech", "cs", "Čeština"},
}};

// The language at position 1..21, or nullptr for 0 and anything out of range.
constexpr const Language* languageAt(int position) {
    if (position < 1 || position > kLanguageCount) return nullptr;
    return &kLanguages[static_cast<std::size_t>(position - 1)];
}

// Label at position 1..21; the empty label for 0 and anything out of range.
constexpr std::string_view labelAtPosition(int position) {
    if (position < 1 || position > kLanguageCount) return {};
    return kLanguages[static_cast<std::size_t>(position - 1)].label;
}

// Position 1..21 of a label (labels are case-sensitive: "chineseT"), 0 when it is not one of
// the game's.
constexpr int positionOfLabel(std::string_view label) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[static_cast<std::size_t>(i)].label == label) return i + 1;
    }
    return 0;
}

// Tag of a label ("zh-TW" for "chineseT"); empty when the label is not one of the game's.
constexpr std::string_view tagOfLabel(std::string_view label) {
    const int position = positionOfLabel(label);
    if (position == 0) return {};
    return kLanguages[static_cast<std::size_t>(position - 1)].tag;
}

// The position a stored language number names ("1" to "21"); anything else (empty, "0",
// "22", "4a", " 4") reads as English, position 1, so a damaged record never names a button
// or a list that does not exist.
constexpr int positionOrEnglish(std::string_view number) {
    if (number.empty() || number.size() > 2) return 1;
    int position = 0;
    for (const char c : number) {
        if (c < '0' || c > '9') return 1;
        position = position * 10 + (c - '0');
    }
    return languageAt(position) ? position : 1;
}

}  // namespace qv::content
