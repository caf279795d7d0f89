// UTF-8 decoding with replacement of malformed sequences.
#include "platform/render/utf8.h"

namespace qv::render {

// The lead byte gives the sequence length and the top bits, and each continuation byte adds six
// more. Rejected input consumes one byte, so a loop over the text always advances.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // The last byte needed is at pos + extra. E2 82 at the end of a two-byte text gives 0 + 2 >= 2
    // and is refused before any read past the end.
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not text.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0 with extra 1, below the minimum of 0x80, so it is refused.
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return kReplacement;
    }
    pos += extra + 1;
    return cp;
}

}  // namespace qv::render
