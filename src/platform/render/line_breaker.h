// Breaks a text into lines that fit a width: at line feeds always, then greedily at spaces
// and, for languages written without spaces, between ideographs and kana (never before
// closing punctuation or after opening punctuation). A word wider than the line is broken
// between characters, never before a combining mark.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::render {

// Width in pixels of a piece of text as it would be drawn.
using MeasureText = std::function<int(std::string_view)>;

struct LineBreakOptions {
    int maxWidth = 0;             // 0 or less: no wrapping, only line feeds break
    bool breaksAnywhere = false;  // Chinese and Japanese
};

// Lines without their trailing spaces; an empty paragraph gives an empty line.
std::vector<std::string> breakLines(std::string_view text, const LineBreakOptions& options,
                                    const MeasureText& measure);

}  // namespace qv::render
