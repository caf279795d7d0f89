// Fonts per language, glyph coverage of every shipped language and the layout of text in
// its box.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/render/language_fonts.h"
#include "platform/render/text_renderer.h"
#include "render/language_samples.h"

namespace qv::render::test {
namespace {

// Checks font choice by language tag, and text layout by measuring the rendered pixels. Layout
// tests render a string into a box(), then use inkColumns() and inkRows() to find where the ink
// lies and compare that with the box or with a second rendering. Most limits leave some slack,
// because exact ink depends on the font's outlines. The renderer is shared across the suites,
// while the tag rules are tested without one.
class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SampleTest inherits this and runs it for its own suite; the check keeps the renderer
        // already made.
        if (!text_) text_ = std::make_unique<TextRenderer>();
    }
    TextRenderer& text() { return *text_; }
    inline static std::unique_ptr<TextRenderer> text_;
};

// Runs once per row of the sample table, so a failure names the language it belongs to.
class SampleTest : public TextTest, public ::testing::WithParamInterface<LanguageSample> {};

TEST_P(SampleTest, ChosenFontHasEveryGlyphOfTheSample) {
    const LanguageSample& s = GetParam();
    ASSERT_TRUE(text().ready());
    ASSERT_NE(text().face(s.tag), nullptr) << s.tag;
    // Bold may come from another font file with different coverage, so each weight is checked.
    for (bool bold : {false, true}) {
        const std::vector<char32_t> missing = text().missingGlyphs(s.text(), s.tag, bold);
        std::string list;
        for (char32_t c : missing) list += " U+" + std::to_string(static_cast<unsigned>(c));
        EXPECT_TRUE(missing.empty()) << s.tag << (bold ? " bold" : "") << " lacks" << list << " in "
                                     << text().face(s.tag, bold)->file;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTest, ::testing::ValuesIn(kLanguageSamples),
                         [](const auto& info) {
                             std::string n = info.param.tag;
                             // Test names may hold only letters, digits and underscores, so
                             // "zh-CN" becomes "zh_CN".
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

TEST_F(TextTest, MissingGlyphsAreReportedOnceEach) {
    // Latin text gets a Latin font, which has no ideographs.
    const auto missing = text().missingGlyphs("Play 游戏 游", "en");
    // The expected list holds only if the chosen font lacks ideographs, so a CJK family for
    // English skips the test.
    if (text().face("en")->family.find("CJK") != std::string::npos) GTEST_SKIP() << "Latin font covers CJK";
    // 游 occurs twice but is listed once. It comes before 戏 although its code is higher, so the
    // order is that of first appearance, not sorted.
    EXPECT_EQ(missing, (std::vector<char32_t>{0x6E38, 0x620F}));
}

// Pairs a tag with a part of the family name its font must contain.
struct FaceCase {
    const char* tag;
    const char* familyHas;
};

TEST_F(TextTest, EachLanguageGetsItsOwnFace) {
    // "zh-Hant" names a script and "zh-TW" a region, yet both must lead to the Traditional Chinese
    // face.
    const FaceCase cases[] = {
        {"ja", "CJK JP"}, {"ko", "CJK KR"}, {"zh-CN", "CJK SC"}, {"zh-TW", "CJK TC"}, {"zh-Hant", "CJK TC"},
        {"ar", "Arabic"}, {"en", "Noto Sans"}, {"vi", "Noto Sans"}, {"ru", "Noto Sans"}, {"el", "Noto Sans"},
    };
    for (const FaceCase& c : cases) {
        const FontFace* f = text().face(c.tag);
        ASSERT_NE(f, nullptr) << c.tag;
        EXPECT_NE(f->family.find(c.familyHas), std::string::npos) << c.tag << " got " << f->family;
    }
    // Japanese and the two Chinese scripts are different faces, even in one collection file.
    std::set<std::pair<std::string, int>> cjk;
    // One collection file can hold several faces told apart by index, so only file and index
    // together identify a face. Two languages sharing one would leave fewer than four entries.
    for (const char* tag : {"ja", "ko", "zh-CN", "zh-TW"}) cjk.insert({text().face(tag)->file, text().face(tag)->index});
    EXPECT_EQ(cjk.size(), 4u);
}

TEST_F(TextTest, BoldPrefersABoldFace) {
    const FontFace* regular = text().face("en", false);
    const FontFace* bold = text().face("en", true);
    ASSERT_TRUE(regular && bold);
    EXPECT_TRUE(bold->boldFace);
    // Different files show that bold isn't just the regular font handed back again.
    EXPECT_NE(regular->file, bold->file);
}

// Tags are accepted with either separator and in any of the letter cases tried here: "zh_TW" and
// "ZH-cn" come out in lower case with a hyphen. An empty tag falls back to Latin. Korean, unlike
// Japanese and Chinese, doesn't break between characters.
TEST(LanguageFonts, ScriptAndDirectionFollowTheTag) {
    EXPECT_TRUE(languageFonts("ar").rightToLeft);
    EXPECT_EQ(languageFonts("ar").script, "Arab");
    EXPECT_FALSE(languageFonts("en").rightToLeft);
    EXPECT_EQ(languageFonts("el").script, "Grek");
    EXPECT_EQ(languageFonts("ru").script, "Cyrl");
    EXPECT_TRUE(languageFonts("ja").breaksAnywhere);
    EXPECT_TRUE(languageFonts("zh-CN").breaksAnywhere);
    EXPECT_FALSE(languageFonts("ko").breaksAnywhere);
    EXPECT_EQ(languageFonts("zh_TW").fcLang, "zh-tw");
    EXPECT_EQ(languageFonts("ZH-cn").fcLang, "zh-cn");
    EXPECT_EQ(languageFonts("").script, "Latn");
}

// Columns of the image that hold ink.
std::pair<int, int> inkColumns(const SDL_Surface& s) {
    // An image without ink gives {width, -1}, so left ends up greater than right. Otherwise both
    // columns are inclusive.
    int left = s.w, right = -1;
    for (int y = 0; y < s.h; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added before the
        // cast to 32-bit pixels. Alpha is the top byte; values up to 64 are faint edge smoothing
        // and don't count as ink.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] >> 24) > 64) left = std::min(left, x), right = std::max(right, x);
    }
    return {left, right};
}

// Counts the rows that hold ink rather than the span from top to bottom, so empty rows between
// strokes are left out.
int inkRows(const SDL_Surface& s) {
    int rows = 0;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] >> 24) > 64) {
                ++rows;
                break;
            }
    }
    return rows;
}

// The size of 20 is fixed here; the tests' pixel limits build on it.
display::TextStyle box(double w, double h, display::TextAlign align = display::TextAlign::Left) {
    display::TextStyle s;
    s.size = 20;
    s.width = w;
    s.height = h;
    s.align = align;
    return s;
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheBoxAndArabicStartsOnTheRight) {
    // Near means ink within 20 pixels of an edge: it starts before column 20 or ends after column
    // 280 of 300. Centred text must do neither. Left puts Arabic near the right edge, where
    // reading starts.
    struct Case {
        const char* lang;
        const char* text;
        display::TextAlign align;
        bool nearLeft, nearRight;
    } cases[] = {
        {"en", "Play", display::TextAlign::Left, true, false},
        {"en", "Play", display::TextAlign::Right, false, true},
        {"en", "Play", display::TextAlign::Center, false, false},
        {"ar", "العب", display::TextAlign::Left, false, true},
        {"ar", "العب", display::TextAlign::Center, false, false},
    };
    for (const Case& c : cases) {
        TextImage img = text().render(c.text, c.lang, box(300, 40, c.align), 1.0);
        ASSERT_TRUE(img.surface) << c.lang;
        EXPECT_EQ(img.surface->w, 300);
        const auto [l, r] = inkColumns(*img.surface);
        EXPECT_EQ(l < 20, c.nearLeft) << c.lang << " ink from " << l;
        EXPECT_EQ(r > 280, c.nearRight) << c.lang << " ink to " << r;
    }
}

TEST_F(TextTest, TextWithoutSpacesStillWrapsInsideTheBox) {
    const std::string japanese = "鍵を見つけて、ドアを開けよう。鍵を見つけて、ドアを開けよう。";
    TextImage img = text().render(japanese, "ja", box(120, 30), 1.0);
    ASSERT_TRUE(img.surface);
    EXPECT_EQ(img.surface->w, 120);
    // The box is only 30 high, so more than 60 rows proves that lines were added below it and not
    // cut off.
    EXPECT_GT(img.surface->h, 3 * 20);  // several lines, the image grows below the box
    const auto [l, r] = inkColumns(*img.surface);
    EXPECT_GE(l, 0);
    EXPECT_LT(r, 120);
}

TEST_F(TextTest, TextIsRasterisedAtTheShownScale) {
    // The scale multiplies pixels, not layout: the 200 unit box is 200 pixels wide at 1.0 and 400
    // at 2.0.
    TextImage one = text().render("Settings", "en", box(200, 40), 1.0);
    TextImage two = text().render("Settings", "en", box(200, 40), 2.0);
    ASSERT_TRUE(one.surface && two.surface);
    EXPECT_EQ(two.surface->w, 2 * one.surface->w);
    const auto [l1, r1] = inkColumns(*one.surface);
    const auto [l2, r2] = inkColumns(*two.surface);
    // Ink doubles only roughly, since glyph edges are smoothed and placed anew at each scale.
    EXPECT_NEAR(r2 - l2, 2 * (r1 - l1), 4);
    EXPECT_NEAR(inkRows(*two.surface), 2 * inkRows(*one.surface), 3);
    // Both cover the same box in the field's own units.
    EXPECT_DOUBLE_EQ(one.local.width, two.local.width);
}

// Huge type zoomed far (both come from content) is rasterised coarser, not as glyphs of tens
// of thousands of pixels; it still covers the same box in the field's units.
TEST_F(TextTest, HugeZoomedTextIsRasterisedCoarser) {
    display::TextStyle style = box(100, 40);
    // At 40 times, size 1000 would ask for glyphs of 40000 pixels, far past the limit this test is
    // about.
    style.size = 1000;
    const TextImage near = text().render("W", "en", style, 1.0);
    const TextImage far = text().render("W", "en", style, 40.0);
    ASSERT_TRUE(near.surface && far.surface);
    // A line is taller than its nominal font size, so the bound is twice the size limit.
    EXPECT_LE(far.surface->h, 2 * TextRenderer::kMaxPixelSize);
    EXPECT_NEAR(far.local.height, near.local.height, near.local.height * 0.05);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsRightToLeft) {
    const display::TextStyle style = box(400, 60);
    TextImage one = text().render("\u0628", "ar", style, 2.0);         // beh alone
    TextImage four = text().render("\u0628\u0628\u0628\u0628", "ar", style, 2.0);  // four, joined
    ASSERT_TRUE(one.surface && four.surface);
    // The comparison below allows three times the single letter's ink: if one beh spans 40
    // columns, four joined ones must span fewer than 120.
    const auto [l1, r1] = inkColumns(*one.surface);
    const auto [l4, r4] = inkColumns(*four.surface);
    // Joined forms are far narrower than four letters standing alone.
    EXPECT_LT(r4 - l4, 0.75 * 4 * (r1 - l1));

    // Alef, the tall stroke, comes first: in right-to-left text it stands at the right end.
    TextImage word = text().render("\u0627\u0628\u0628\u0628", "ar", style, 2.0);
    ASSERT_TRUE(word.surface);
    const SDL_Surface& s = *word.surface;
    // Scans from the top and stops at the first row with solid ink, which belongs to the tallest
    // letter. A topRow still equal to the height means nothing was found, and the assertion below
    // catches that.
    int topRow = s.h, topColumn = -1;
    for (int y = 0; y < s.h && topColumn < 0; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] >> 24) > 128) {
                topRow = y, topColumn = x;
                break;
            }
    }
    const auto [l, r] = inkColumns(s);
    ASSERT_LT(topRow, s.h);
    // The stroke must stand in the last quarter of the ink: with ink from 200 to 300, beyond
    // column 275.
    EXPECT_GT(topColumn, l + (r - l) * 3 / 4);
}

TEST_F(TextTest, DigitsInArabicKeepTheirOrder) {
    // "12" drawn alone and inside Arabic must look the same: a reversed "21" would not.
    TextImage alone = text().render("12", "ar", box(300, 40, display::TextAlign::Left), 1.0);
    TextImage mixed = text().render("المستوى 12", "ar", box(300, 40, display::TextAlign::Left), 1.0);
    ASSERT_TRUE(alone.surface && mixed.surface);
    const auto [al, ar] = inkColumns(*alone.surface);
    // Both ends are inclusive, hence the + 1.
    const int width = ar - al + 1;
    // In the mixed line the number is the leftmost run.
    const auto [ml, mr] = inkColumns(*mixed.surface);
    (void)mr;
    // Lines up the first ink column of each image and compares alpha pixel by pixel, row for row,
    // so both lines need the same baseline. Only gaps above 96 count, and a few are allowed for
    // edges smoothed differently; swapped digits would differ in far more places.
    int differing = 0;
    for (int y = 0; y < alone.surface->h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(alone.surface->pixels) + y * alone.surface->pitch);
        const auto* m = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mixed.surface->pixels) + y * mixed.surface->pitch);
        for (int x = 0; x < width; ++x) differing += std::abs(static_cast<int>(a[al + x] >> 24) - static_cast<int>(m[ml + x] >> 24)) > 96;
    }
    EXPECT_LT(differing, 10);
}

}  // namespace
}  // namespace qv::render::test
