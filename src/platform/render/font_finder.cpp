// Font lookups through fontconfig.
#include "platform/render/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace qv::render {

// A failed load leaves config_ null; face() and fallback() then skip matching and store an empty
// result.
FontFinder::FontFinder() : config_(FcInitLoadConfigAndFonts()) {}

FontFinder::~FontFinder() {
    if (config_) FcConfigDestroy(config_);
}

// Asks fontconfig for its best match, then checks the answer. The result is empty if the lookup
// fails, the language is not covered, or requireFamily is set and another family came back.
std::optional<FontFace> FontFinder::match(const std::string& family, const std::string& fcLang,
                                          bool bold, bool requireFamily) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(fcLang.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Substitution has to come before FcFontMatch, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcChar8* gotFamily = nullptr;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    FcLangSet* langs = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(font, FC_FAMILY, 0, &gotFamily) == FcResultMatch) {
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        // An absent family is silently replaced by a similar one; comparing names, ignoring case,
        // lets the caller move on to its next choice.
        const bool familyOk = !requireFamily || strcasecmp(reinterpret_cast<const char*>(gotFamily), family.c_str()) == 0;
        // fontconfig always answers with something; only a face that covers the language counts.
        const bool langOk = FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
                            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(fcLang.c_str())) != FcLangDifferentLang;
        if (familyOk && langOk) {
            // The strings belong to `font`, so they are copied into the FontFace before the
            // pattern is destroyed.
            face = FontFace{reinterpret_cast<const char*>(file), index,
                            reinterpret_cast<const char*>(gotFamily), weight >= FC_WEIGHT_BOLD};
        }
    }
    FcPatternDestroy(font);
    return face;
}

// Stores misses as well as hits, so a failed search is not repeated. Map nodes do not move, so the
// returned pointer survives later insertions.
const FontFace* FontFinder::remember(std::string key, bool bold, std::optional<FontFace> face) {
    auto& slot = found_[{std::move(key), bold}];
    slot = std::move(face);
    return slot ? &*slot : nullptr;
}

const FontFace* FontFinder::face(std::string_view langTag, bool bold) {
    const LanguageFonts lang = languageFonts(langTag);
    if (auto it = found_.find({lang.tag, bold}); it != found_.end()) return it->second ? &*it->second : nullptr;
    std::optional<FontFace> face;
    if (config_) {
        // Families are tried in order of preference and the first accepted one wins; the generic
        // sans-serif request drops the name check but still needs the language.
        for (const std::string& family : lang.families) {
            if ((face = match(family, lang.fcLang, bold, true))) break;
        }
        if (!face) face = match("sans-serif", lang.fcLang, bold, false);
    }
    return remember(lang.tag, bold, std::move(face));
}

const FontFace* FontFinder::fallback(std::string_view langTag, bool bold) {
    // The prefix keeps these entries apart from those of face(), which share the map.
    const std::string key = "fallback:" + languageFonts(langTag).tag;
    if (auto it = found_.find({key, bold}); it != found_.end()) return it->second ? &*it->second : nullptr;
    const FontFace* primary = face(langTag, bold);
    std::optional<FontFace> found;
    if (config_) {
        for (const char* family : {"Noto Sans", "DejaVu Sans"}) {
            std::optional<FontFace> f = match(family, "en", bold, true);
            // File and index are compared together because one collection file holds several
            // faces. If the primary is already Noto Sans, the loop goes on to DejaVu Sans; without
            // a primary, the first match is taken.
            if (f && (!primary || f->file != primary->file || f->index != primary->index)) {
                found = std::move(f);
                break;
            }
        }
    }
    return remember(key, bold, std::move(found));
}

}  // namespace qv::render
