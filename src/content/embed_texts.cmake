# Writes OUTPUT, a C++ file holding the bytes of INPUT (the translation table), so that the game
# carries its texts without reading a file at run time. Run with cmake -P.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Twenty bytes to a line keeps the generated file readable for compilers and people alike.
set(group "")
foreach(i RANGE 1 20)
  string(APPEND group "0x..,")
endforeach()
string(REGEX REPLACE "(${group})" "\\1\n" bytes "${bytes}")
set(text "// Generated from the translation table by embed_texts.cmake; do not edit.
#include <cstddef>

namespace qv::content::detail {

extern const unsigned char kTextsJson[];
extern const std::size_t kTextsJsonSize;

const unsigned char kTextsJson[] = {
${bytes}0x00};
const std::size_t kTextsJsonSize = ${size};

}  // namespace qv::content::detail
")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
