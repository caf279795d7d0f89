// Character-level checks on translated texts: UTF-8 decoding, the writing system of a code
// point and how many columns it takes on screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::content::test {

// The code points of valid UTF-8, or nullopt for anything malformed (the loader already
// refuses malformed UTF-8, so this only guards the checks themselves).
inline std::optional<std::u32string> decodeUtf8(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b >> 5) == 0x6) {
                extra = 1, c = b & 0x1F;
            } else if ((b >> 4) == 0xE) {
                extra = 2, c = b & 0x0F;
            } else if ((b >> 3) == 0x1E) {
                extra = 3, c = b & 0x07;
            } else {
                return std::nullopt;
            }
        }
        if (i + extra >= s.size() && extra > 0) return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

enum class Script { Latin, Arabic, Greek, Cyrillic, Japanese, Korean, Chinese };

inline bool inRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

inline bool isLatinLetter(char32_t c) {
    return inRange(c, U'A', U'Z') || inRange(c, U'a', U'z') ||
           (inRange(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || inRange(c, 0x1E00, 0x1EFF);
}
inline bool isArabicLetter(char32_t c) {
    return inRange(c, 0x0620, 0x064A) || inRange(c, 0x0660, 0x06FF) || inRange(c, 0xFB50, 0xFDFF) ||
           inRange(c, 0xFE70, 0xFEFF);
}
inline bool isArabicMark(char32_t c) { return inRange(c, 0x064B, 0x065F) || c == 0x0670; }
inline bool isGreekLetter(char32_t c) { return inRange(c, 0x0370, 0x03FF) || inRange(c, 0x1F00, 0x1FFF); }
inline bool isCyrillicLetter(char32_t c) { return inRange(c, 0x0400, 0x04FF); }
inline bool isHan(char32_t c) { return inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0x3400, 0x4DBF); }
inline bool isKana(char32_t c) { return inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF); }
inline bool isHangul(char32_t c) {
    return inRange(c, 0xAC00, 0xD7AF) || inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F);
}
// Ideographic punctuation and full-width forms, as Chinese and Japanese texts use them.
inline bool isWidePunctuation(char32_t c) { return inRange(c, 0x3000, 0x303F) || inRange(c, 0xFF01, 0xFF5E); }

// Digits, spaces, line breaks and the punctuation every language of the game may use.
inline bool isCommon(char32_t c) {
    if (c == U'\n' || c == 0xA0) return true;
    if (inRange(c, 0x20, 0x40) || inRange(c, 0x5B, 0x60) || inRange(c, 0x7B, 0x7E)) return true;
    switch (c) {
        case 0xA1: case 0xAB: case 0xBB: case 0xBF:            // ¡ « » ¿
        case 0x2013: case 0x2014: case 0x2026:                 // – — …
        case 0x2018: case 0x2019: case 0x201C: case 0x201D: case 0x201E:  // ‘ ’ “ ” „
        case 0x060C: case 0x061B: case 0x061F:                 // Arabic comma, semicolon, question mark
            return true;
        default:
            return false;
    }
}

// Whether a text of this script may contain c. Latin letters are allowed everywhere, for the
// game's name and the maker's.
inline bool allowedIn(Script script, char32_t c) {
    if (isCommon(c) || isLatinLetter(c)) return true;
    switch (script) {
        case Script::Latin: return false;
        case Script::Arabic: return isArabicLetter(c) || isArabicMark(c);
        case Script::Greek: return isGreekLetter(c);
        case Script::Cyrillic: return isCyrillicLetter(c);
        case Script::Japanese: return isHan(c) || isKana(c) || isWidePunctuation(c);
        case Script::Korean: return isHangul(c) || isWidePunctuation(c);
        case Script::Chinese: return isHan(c) || isWidePunctuation(c);
    }
    return false;
}

// Whether c is a letter of the script itself (not a Latin stand-in).
inline bool isOwnLetter(Script script, char32_t c) {
    switch (script) {
        case Script::Latin: return isLatinLetter(c);
        case Script::Arabic: return isArabicLetter(c);
        case Script::Greek: return isGreekLetter(c);
        case Script::Cyrillic: return isCyrillicLetter(c);
        case Script::Japanese: return isHan(c) || isKana(c);
        case Script::Korean: return isHangul(c);
        case Script::Chinese: return isHan(c);
    }
    return false;
}

inline Script scriptOfTag(std::string_view tag) {
    if (tag == "ar") return Script::Arabic;
    if (tag == "el") return Script::Greek;
    if (tag == "ru") return Script::Cyrillic;
    if (tag == "ja") return Script::Japanese;
    if (tag == "ko") return Script::Korean;
    if (tag == "zh-CN" || tag == "zh-TW") return Script::Chinese;
    return Script::Latin;
}

// Screen columns: ideographs, kana, Hangul and full-width forms take two, combining marks none.
inline int columnsOf(char32_t c) {
    if (inRange(c, 0x0300, 0x036F) || isArabicMark(c)) return 0;
    if (isHan(c) || isKana(c) || isHangul(c) || isWidePunctuation(c)) return 2;
    return 1;
}

inline int columnsOf(const std::u32string& text) {
    int columns = 0;
    for (char32_t c : text) columns += columnsOf(c);
    return columns;
}

}  // namespace qv::content::test
