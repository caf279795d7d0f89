// Greedy line breaking over break opportunities.
#include "platform/render/line_breaker.h"

#include "platform/render/utf8.h"

namespace qv::render {

namespace {

// Splits text into paragraphs at line feeds and fills lines greedily, judging every candidate by
// the caller's measure function. While the rest of a paragraph is too wide, breakParagraph decodes
// it, asks breakOpportunities for the byte offsets where a line may start and cuts at the last one
// whose head fits. When not even the first fits, fitCharacters cuts inside the word. Offsets come
// from decoded characters, so a cut falls between characters and not inside a UTF-8 sequence.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// U+3000 is left out because isSpace handles it. Hangul syllables are outside these ranges too, so
// breaksAnywhere opens no breaks between them.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||   // radicals
           (c >= 0x3001 && c <= 0x303F) ||   // CJK punctuation
           (c >= 0x3040 && c <= 0x30FF) ||   // kana
           (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters a line must not start with (Japanese and Chinese line breaking rules).
bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．：；！？）」』】〕〉》｝］〙〗ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々…‥・゛゜,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Characters a line must not end with.
bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《｛［〘〖([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Also covers the joiner U+200D, variation selectors and the kana voicing marks U+3099 and U+309A.
// Both breakOpportunities and fitCharacters refuse to cut before these.
bool isCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3099 || c == 0x309A;
}

struct Char {
    std::size_t at;  // byte offset
    char32_t cp;
};

std::vector<Char> decode(std::string_view text) {
    std::vector<Char> out;
    for (std::size_t pos = 0; pos < text.size();) {
        // decodeUtf8 moves pos past the character, so the start is saved first.
        const std::size_t at = pos;
        out.push_back({at, decodeUtf8(text, pos)});
    }
    return out;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.size() >= 3 && s.substr(s.size() - 3) == "\xE3\x80\x80") s.remove_suffix(3);  // U+3000
    return s;
}

// Byte offsets where a line may start, after the first character.
std::vector<std::size_t> breakOpportunities(const std::vector<Char>& chars, bool anywhere) {
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < chars.size(); ++i) {
        const char32_t prev = chars[i - 1].cp, cur = chars[i].cp;
        bool can = false;
        if (isSpace(prev) && !isSpace(cur)) {
            can = true;
        } else if (prev == '-' && !isSpace(cur) && i >= 2 && !isSpace(chars[i - 2].cp)) {
            // The character before the hyphen must not be a space: "well-known" may break before
            // the k, but the "-5" in "at -5" gets no break.
            can = true;  // after a hyphen inside a word
        } else if (anywhere && (isIdeographic(prev) || isIdeographic(cur)) && !isSpace(cur)) {
            can = true;
        }
        // These vetoes outrank the rules above, even the one for spaces: "5 %" offers no break
        // before the percent sign.
        if (can && (noBreakBefore(cur) || noBreakAfter(prev) || isCombining(cur))) can = false;
        if (can) out.push_back(chars[i].at);
    }
    return out;
}

// Breaks one overlong word between characters: the longest fitting prefix, at least one
// character (with its combining marks).
std::size_t fitCharacters(std::string_view word, int maxWidth, const MeasureText& measure) {
    const std::vector<Char> chars = decode(word);
    std::size_t first = 0, best = 0;
    for (std::size_t i = 1; i <= chars.size(); ++i) {
        if (i < chars.size() && isCombining(chars[i].cp)) continue;
        const std::size_t end = i < chars.size() ? chars[i].at : word.size();
        // Remembers the end of the first character with its marks. It is returned even when too
        // wide, so the caller's paragraph shrinks on every pass and its loop ends.
        if (first == 0) first = end;
        // At 10 pixels a character and a limit of 35, "abcdef" fits up to offset 3; the fourth
        // makes 40 and stops the search.
        if (measure(word.substr(0, end)) > maxWidth) break;
        best = end;
    }
    return best != 0 ? best : first;
}

void breakParagraph(std::string_view para, const LineBreakOptions& opt, const MeasureText& measure,
                    std::vector<std::string>& lines) {
    // An empty paragraph must be handled here: the loop below would add nothing and the blank line
    // would vanish.
    if (opt.maxWidth <= 0 || para.empty()) {
        lines.emplace_back(trimRight(para));
        return;
    }
    while (!para.empty()) {
        if (measure(trimRight(para)) <= opt.maxWidth) {
            lines.emplace_back(trimRight(para));
            return;
        }
        const std::vector<Char> chars = decode(para);
        const std::vector<std::size_t> breaks = breakOpportunities(chars, opt.breaksAnywhere);
        std::size_t cut = 0;
        for (std::size_t b : breaks) {
            const std::string_view head = trimRight(para.substr(0, b));
            if (head.empty()) continue;  // leading spaces are not a line of their own
            // At 10 pixels a character and a limit of 55, "aa bb cc" has breaks at 3 and 6. The
            // heads measure 20 and 50, so the cut is 6 and "cc" goes on.
            if (measure(head) > opt.maxWidth) break;
            cut = b;
        }
        if (cut == 0) {
            // Nothing fits up to the first break: the first word is wider than the line.
            std::size_t wordEnd = para.size();
            // Breaks with only spaces before them are skipped, so the piece handed to
            // fitCharacters holds a word and not just indentation.
            for (std::size_t b : breaks) {
                if (!trimRight(para.substr(0, b)).empty()) {
                    wordEnd = b;
                    break;
                }
            }
            cut = fitCharacters(trimRight(para.substr(0, wordEnd)), opt.maxWidth, measure);
        }
        lines.emplace_back(trimRight(para.substr(0, cut)));
        para.remove_prefix(cut);
        while (!para.empty() && (para.front() == ' ' || para.front() == '\t')) para.remove_prefix(1);
    }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const LineBreakOptions& options,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Drops the carriage return of a CRLF ending, which would otherwise be measured and drawn.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        breakParagraph(para, options, measure, lines);
        // Tested after the paragraph is added, so empty text gives one empty line and "a\n" gives
        // "a" and an empty line.
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace qv::render
