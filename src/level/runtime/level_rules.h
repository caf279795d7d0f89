// Small rules of the shared flows, kept apart so they can be checked on their own: the clock's
// text, the score of a completed level and the language number of the bridge.
#pragma once

#include <string>

namespace qv::level::runtime {

// Minutes and seconds, each with a leading "0" when it has one digit: "00:59", "01:00",
// "100:00". Minutes have no upper bound.
std::string clockText(int seconds);
// The nearest integer to 1000000 divided by the seconds played, an exact half going up. Less
// than a second counts as one, so the score never divides by zero.
long long levelScore(int seconds);
// The language position 1 .. 21 that `str3` names; 0 for the empty text (no choice yet), and
// English (1) for anything else that is not a position.
int languageNumber(const std::string& str3);

}  // namespace qv::level::runtime
