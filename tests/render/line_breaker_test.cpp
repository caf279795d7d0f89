// Line breaking and direction runs, measured with a fixed width per character.
#include <gtest/gtest.h>

#include "platform/render/direction_runs.h"
#include "platform/render/line_breaker.h"
#include "platform/render/utf8.h"

namespace qv::render {
namespace {

// 10 pixels per character; combining marks take no room.
int measure(std::string_view s) {
    int w = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const char32_t c = decodeUtf8(s, pos);
        if (!(c >= 0x300 && c <= 0x36F)) w += 10;
    }
    return w;
}

using Lines = std::vector<std::string>;

Lines wrap(std::string_view text, int width, bool anywhere = false) {
    return breakLines(text, {width, anywhere}, measure);
}

TEST(LineBreaker, WrapsAtSpacesWithoutTrailingSpaces) {
    EXPECT_EQ(wrap("Find the key and open the door.", 120),
              (Lines{"Find the key", "and open the", "door."}));
    EXPECT_EQ(wrap("Find the key", 120), (Lines{"Find the key"}));
}

TEST(LineBreaker, LineFeedsAlwaysBreakAndNoWrapKeepsLongLines) {
    EXPECT_EQ(wrap("Play\n\nSettings and more", 0), (Lines{"Play", "", "Settings and more"}));
    EXPECT_EQ(wrap("a b\r\nc", 1000), (Lines{"a b", "c"}));
}

TEST(LineBreaker, WordLongerThanTheLineBreaksBetweenCharacters) {
    EXPECT_EQ(wrap("Einstellungen ok", 50), (Lines{"Einst", "ellun", "gen", "ok"}));
    // Even a line narrower than one character shows every character.
    EXPECT_EQ(wrap("ab", 5), (Lines{"a", "b"}));
}

TEST(LineBreaker, CombiningMarksStayWithTheirLetter) {
    // "ê" + combining acute, as decomposed Vietnamese text arrives.
    const std::string word = "Tie\xCC\x82\xCC\x81ng";  // Tiếng with two combining marks
    const Lines lines = wrap(word, 30);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Tie\xCC\x82\xCC\x81");
    EXPECT_EQ(lines[1], "ng");
}

TEST(LineBreaker, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingMarks) {
    // Eight characters, room for four: the comma may not start a line.
    EXPECT_EQ(wrap("找到钥匙，打开门。", 40, true), (Lines{"找到钥", "匙，打开", "门。"}));
    // The same text in a language that breaks only at spaces is kept together.
    EXPECT_EQ(wrap("找到钥匙", 20, false), (Lines{"找到", "钥匙"}));
    EXPECT_EQ(wrap("「鍵」を", 30, true), (Lines{"「鍵」", "を"}));
}

TEST(LineBreaker, KoreanBreaksAtSpaces) {
    EXPECT_EQ(wrap("열쇠를 찾아 문을 여세요.", 70), (Lines{"열쇠를 찾아", "문을 여세요."}));
}

TEST(DirectionRuns, NumbersAndLatinInsideArabicReadLeftToRight) {
    const auto runs = directionRuns("المستوى 12 من 30", true);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "المستوى ");
    EXPECT_TRUE(runs[0].rightToLeft);
    EXPECT_EQ(runs[1].text, "12");
    EXPECT_FALSE(runs[1].rightToLeft);
    EXPECT_EQ(runs[2].text, " من ");
    EXPECT_EQ(runs[3].text, "30");
}

TEST(DirectionRuns, NeutralsBetweenLatinWordsJoinThemAndPlainTextIsOneRun) {
    const auto runs = directionRuns("اضغط Play now!", true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "Play now");
    EXPECT_EQ(runs[2].text, "!");
    EXPECT_TRUE(runs[2].rightToLeft);
    EXPECT_EQ(directionRuns("العب", true).size(), 1u);
    EXPECT_EQ(directionRuns("Play 12", false).size(), 1u);
}

TEST(Utf8, DamagedBytesDecodeAsReplacementAndMoveOn) {
    const std::string text = "a\xC3\xA9\xFF\xE2\x82";  // a, é, a stray byte, a cut-off sequence
    std::vector<char32_t> got;
    for (std::size_t pos = 0; pos < text.size();) got.push_back(decodeUtf8(text, pos));
    EXPECT_EQ(got, (std::vector<char32_t>{'a', 0xE9, 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace qv::render
