// Splits a line of right-to-left text into runs of one direction, so that numbers and Latin
// words inside Arabic read left to right ("المستوى 12" shows 12, not 21). A reduced form of
// the bidirectional algorithm, enough for the game's texts: letters and digits of
// left-to-right scripts form left-to-right runs, together with the spaces and punctuation
// between them; everything else belongs to the right-to-left text around them.
#pragma once

#include <string_view>
#include <vector>

namespace qv::render {

struct DirectionRun {
    std::string_view text;
    bool rightToLeft = false;
};

// Runs in logical order. A left-to-right paragraph is one run.
std::vector<DirectionRun> directionRuns(std::string_view line, bool rightToLeftParagraph);

}  // namespace qv::render
