// What a language tag means for drawing text: the writing system HarfBuzz shapes, the
// direction, the fontconfig language, the font families preferred for it and whether lines
// may break between characters (Chinese and Japanese have no spaces between words).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::render {

struct LanguageFonts {
    std::string tag;        // normalised: lower case, '-' between subtags ("zh-cn")
    std::string fcLang;     // fontconfig's language name
    std::string script;     // ISO 15924, four letters, for HarfBuzz ("Latn", "Arab", ...)
    bool rightToLeft = false;
    bool breaksAnywhere = false;  // lines may break between ideographs and kana
    std::vector<std::string> families;  // best first
};

// Unknown or empty tags get the Latin setup.
LanguageFonts languageFonts(std::string_view tag);

}  // namespace qv::render
