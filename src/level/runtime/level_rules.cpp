// The clock text, the score and the language number; see level_rules.h.
#include "level/runtime/level_rules.h"

#include <charconv>

#include "content/languages.h"

namespace qv::level::runtime {
namespace {

// Formats the clock, scores a level from its seconds and reads a language number, each bringing
// input outside its range to a fixed value.
std::string twoDigits(long long n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

std::string clockText(int seconds) {
    const long long s = seconds < 0 ? 0 : seconds;
    return twoDigits(s / 60) + ":" + twoDigits(s % 60);
}

long long levelScore(int seconds) {
    const long long t = seconds < 1 ? 1 : seconds;
    // Integer division floors, and the added t does the rounding: t = 128 gives 2000128 / 256 =
    // 7813 for an exact 7812.5.
    return (2000000LL + t) / (2 * t);  // floor(1000000 / t + 1/2)
}

int languageNumber(const std::string& str3) {
    if (str3.empty()) return 0;
    int n = 0;
    const auto* end = str3.data() + str3.size();
    const auto [ptr, ec] = std::from_chars(str3.data(), end, n);
    // ptr != end catches text with a tail: "3x" parses as 3 but still gives 1.
    if (ec != std::errc() || ptr != end || n < 1 || n > static_cast<int>(content::kLanguageCount)) return 1;
    return n;
}

}  // namespace qv::level::runtime
