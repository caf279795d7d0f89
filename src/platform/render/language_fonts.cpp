// The table of writing systems and preferred fonts per language.
#include "platform/render/language_fonts.h"

#include <algorithm>
#include <cctype>

namespace qv::render {

namespace {

std::string normalise(std::string_view tag) {
    std::string out;
    for (char c : tag) out.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

std::string primary(const std::string& tag) { return tag.substr(0, tag.find('-')); }

bool hasSubtag(const std::string& tag, std::string_view sub) {
    std::size_t start = tag.find('-');
    while (start != std::string::npos) {
        const std::size_t end = tag.find('-', start + 1);
        if (std::string_view(tag).substr(start + 1, end - start - 1) == sub) return true;
        start = end;
    }
    return false;
}

// Traditional Chinese: Taiwan, Hong Kong, Macao or an explicit Hant script.
bool traditionalChinese(const std::string& tag) {
    return hasSubtag(tag, "tw") || hasSubtag(tag, "hk") || hasSubtag(tag, "mo") || hasSubtag(tag, "hant");
}

}  // namespace

LanguageFonts languageFonts(std::string_view rawTag) {
    LanguageFonts f;
    f.tag = normalise(rawTag);
    const std::string lang = primary(f.tag);
    f.fcLang = lang.empty() ? "en" : lang;
    f.script = "Latn";
    // Noto Sans first for the Latin, Greek and Cyrillic languages: one look for all of them,
    // with Vietnamese stacked diacritics; DejaVu Sans behind it.
    f.families = {"Noto Sans", "DejaVu Sans"};

    if (lang == "ar" || lang == "fa" || lang == "ur") {
        f.script = "Arab";
        f.rightToLeft = true;
        f.families = {"Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic", "DejaVu Sans"};
    } else if (lang == "he") {
        f.script = "Hebr";
        f.rightToLeft = true;
        f.families = {"Noto Sans Hebrew", "DejaVu Sans"};
    } else if (lang == "el") {
        f.script = "Grek";
    } else if (lang == "ru" || lang == "uk" || lang == "bg" || lang == "sr" || lang == "be") {
        f.script = "Cyrl";
    } else if (lang == "ja") {
        f.script = "Hani";
        f.breaksAnywhere = true;
        f.families = {"Noto Sans CJK JP", "Noto Sans JP", "Noto Serif CJK JP"};
    } else if (lang == "ko") {
        // Korean separates words with spaces and breaks there; a word longer than a line
        // still breaks between syllables.
        f.script = "Hang";
        f.families = {"Noto Sans CJK KR", "Noto Sans KR", "Noto Serif CJK KR"};
    } else if (lang == "zh") {
        f.script = "Hani";
        f.breaksAnywhere = true;
        if (traditionalChinese(f.tag)) {
            f.fcLang = hasSubtag(f.tag, "hk") ? "zh-hk" : "zh-tw";
            f.families = {"Noto Sans CJK TC", "Noto Sans TC", "Noto Sans CJK HK", "Noto Serif CJK TC"};
        } else {
            f.fcLang = "zh-cn";
            f.families = {"Noto Sans CJK SC", "Noto Sans SC", "Noto Serif CJK SC"};
        }
    }
    return f;
}

}  // namespace qv::render
