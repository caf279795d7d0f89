// Direction runs of a line.
#include "platform/render/direction_runs.h"

#include "platform/render/utf8.h"

namespace qv::render {

namespace {

enum class Kind { Rtl, Ltr, Neutral };

// Sorts by code point range. The right-to-left ranges leave gaps at 0660-0669 and 06F0-06F9, which
// the digit test below picks up.
Kind kindOf(char32_t c) {
    if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0x0600 && c <= 0x065F) || (c >= 0x066A && c <= 0x06EF) ||
        (c >= 0x06FA && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return Kind::Rtl;
    // Arabic-Indic digits are written left to right like European ones.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x0660 && c <= 0x0669) ||
        (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
        (c >= 0x0370 && c <= 0x052F) || (c >= 0x1E00 && c <= 0x1FFF) || (c >= 0x2E80 && c <= 0xD7FF))
        return Kind::Ltr;
    // Spaces, punctuation, the signs U+00D7 and U+00F7 and code points outside the ranges never
    // start or end a run by themselves.
    return Kind::Neutral;
}

}  // namespace

// The runs are views into `line`, so its bytes must outlive them. Joined in order they give back
// the whole line; an empty line gives none.
std::vector<DirectionRun> directionRuns(std::string_view line, bool rightToLeftParagraph) {
    std::vector<DirectionRun> runs;
    if (!rightToLeftParagraph) {
        if (!line.empty()) runs.push_back({line, false});
        return runs;
    }
    // Byte spans of left-to-right text: from a strong left-to-right character to the last one
    // before the next right-to-left character.
    std::size_t pos = 0, runStart = 0;
    bool inLtr = false;
    std::size_t ltrStart = 0, ltrEnd = 0;
    // Emits the pending text from runStart to `end`; the test avoids an empty run when a line
    // opens with left-to-right text.
    const auto flushRtl = [&](std::size_t end) {
        if (end > runStart) runs.push_back({line.substr(runStart, end - runStart), true});
    };
    while (pos < line.size()) {
        const std::size_t at = pos;
        const Kind k = kindOf(decodeUtf8(line, pos));
        if (k == Kind::Ltr) {
            if (!inLtr) {
                inLtr = true;
                ltrStart = at;
            }
            // Neutrals do not move ltrEnd, so they join the run only if another left-to-right
            // character follows. "(12)" gives "(", "12", ")", with both brackets right-to-left.
            ltrEnd = pos;
        } else if (k == Kind::Rtl && inLtr) {
            flushRtl(ltrStart);
            runs.push_back({line.substr(ltrStart, ltrEnd - ltrStart), false});
            runStart = ltrEnd;
            inLtr = false;
        }
    }
    if (inLtr) {
        flushRtl(ltrStart);
        runs.push_back({line.substr(ltrStart, ltrEnd - ltrStart), false});
        runStart = ltrEnd;
    }
    flushRtl(line.size());
    return runs;
}

}  // namespace qv::render
