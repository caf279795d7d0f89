// Decoding UTF-8 text into code points, tolerant of damaged input (a bad byte decodes as
// U+FFFD and moves on by one byte), for line breaking, direction runs and glyph checks.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv::render {

// Decodes the code point at `pos` and moves `pos` past it. `pos` must be inside `text`.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace qv::render
