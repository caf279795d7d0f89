// Finds the font file for a language through fontconfig, once per language and weight:
// the first preferred family that is installed and covers the language, or else whatever
// fontconfig offers for the language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/language_fonts.h"

typedef struct _FcConfig FcConfig;

namespace qv::render {

struct FontFace {
    std::string file;
    int index = 0;         // face inside a collection (.ttc)
    std::string family;
    bool boldFace = false; // the file itself is bold; otherwise bold is synthesised
    bool operator==(const FontFace&) const = default;
};

class FontFinder {
public:
    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // nullptr only when the machine has no usable font for the language at all.
    const FontFace* face(std::string_view langTag, bool bold);
    // A wide Latin face for the characters the language's face lacks (Latin words inside
    // Arabic, symbols): a different face from face(langTag, bold), or nullptr.
    const FontFace* fallback(std::string_view langTag, bool bold);

private:
    std::optional<FontFace> match(const std::string& family, const std::string& fcLang, bool bold,
                                  bool requireFamily);

    FcConfig* config_ = nullptr;
    const FontFace* remember(std::string key, bool bold, std::optional<FontFace> face);

    std::map<std::pair<std::string, bool>, std::optional<FontFace>> found_;
};

}  // namespace qv::render
