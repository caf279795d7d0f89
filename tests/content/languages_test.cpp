// The game's language list: positions, labels and tags, as the language buttons "l1" to "l21",
// the stored language number and the translated clips' pages use them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/languages.h"
#include "content/text_table.h"

using namespace qv::content;

// The list is fixed by the game's saved records (the language number) and by every package's
// page labels: pin the ends and the irregular labels at compile time.
static_assert(labelAtPosition(1) == "english");
static_assert(labelAtPosition(18) == "chineses");
// The capital T matters: labels compare exactly, so the two Chinese entries do not follow one
// spelling.
static_assert(labelAtPosition(19) == "chineseT");
static_assert(labelAtPosition(21) == "czech");
static_assert(positionOfLabel("czech") == 21);
// The region part is what keeps the two Chinese tags apart.
static_assert(tagOfLabel("chineses") == "zh-CN");
static_assert(tagOfLabel("chineseT") == "zh-TW");

TEST(Languages, PositionsLabelsAndTagsRoundTrip) {
    std::set<std::string_view> labels, tags;
    // Positions count from 1 and the array from 0, so position 21 reads kLanguages[20].
    for (int position = 1; position <= kLanguageCount; ++position) {
        const std::string_view label = labelAtPosition(position);
        ASSERT_FALSE(label.empty()) << position;
        EXPECT_EQ(positionOfLabel(label), position);
        EXPECT_EQ(tagOfLabel(label), kLanguages[static_cast<std::size_t>(position - 1)].tag);
        EXPECT_FALSE(kLanguages[static_cast<std::size_t>(position - 1)].nativeName.empty());
        labels.insert(label);
        tags.insert(tagOfLabel(label));
    }
    // Sets drop duplicates, so 21 entries after the loop mean that no two positions share a label
    // or, below, a tag.
    EXPECT_EQ(labels.size(), 21u);
    EXPECT_EQ(tags.size(), 21u);
}

TEST(Languages, OrderMatchesTheLanguageButtons) {
    const char* expected[] = {"english", "arabic",     "danish",   "french",   "german",  "greek",  "italian",
                              "japanese", "korean",    "malay",    "polish",   "portuguese", "russian", "spanish",
                              "swedish", "turkish",    "vietnamese", "chineses", "chineseT", "dutch", "czech"};
    // Button "l1" is expected[0]. The array holds 21 names, so a longer language list needs a
    // longer array here too.
    for (int i = 0; i < kLanguageCount; ++i) EXPECT_EQ(labelAtPosition(i + 1), expected[i]) << "l" << i + 1;
}

TEST(Languages, OutsideTheListGivesNothing) {
    // 0 and 22 lie just past the two ends. Callers of languageAt must test for null before they
    // use the entry.
    for (int position : {0, -1, 22, 1000}) {
        EXPECT_EQ(labelAtPosition(position), "") << position;
        EXPECT_EQ(languageAt(position), nullptr) << position;
    }
    // Labels are exact: the stored name "chineseT" is not "chineset", and "hindi" has a
    // support mail of its own but no place in the list.
    for (const char* label : {"", "hindi", "chineset", "English", "english "}) {
        // 0 means not found; it can never be mistaken for a position, since those start at 1.
        EXPECT_EQ(positionOfLabel(label), 0) << label;
        EXPECT_EQ(tagOfLabel(label), "") << label;
    }
}

TEST(Languages, AStoredNumberOutsideTheListReadsAsEnglish) {
    // One leading zero is accepted ("04"), but three digits are not ("004"). A lenient number
    // parser would take " 4", "+4" and the 4 of "4a". 4294967301 is 2^32 + 5, which would wrap to
    // 5, german, in 32 bits. The last case is an Arabic-Indic four, which is not an ASCII digit.
    const std::pair<const char*, int> cases[] = {
        {"1", 1}, {"4", 4}, {"21", 21}, {"04", 4},                         // positions
        {"", 1}, {"0", 1}, {"22", 1}, {"99", 1}, {"-4", 1}, {"4a", 1},     // none: English
        {" 4", 1}, {"+4", 1}, {"004", 1}, {"4294967301", 1}, {"٤", 1}};
    for (const auto& [number, position] : cases) EXPECT_EQ(positionOrEnglish(number), position) << number;
}

TEST(Languages, TableAnswersWithTheGameList) {
    // The adjacent literals join into one JSON document that lists the languages in the game's
    // order; "texts" stays empty because only the list is under test.
    const auto table = TextTable::fromBytes(R"({"languages":[)"
                                            R"({"label":"english","lang":"en"},{"label":"arabic","lang":"ar"},)"
                                            R"({"label":"danish","lang":"da"},{"label":"french","lang":"fr"},)"
                                            R"({"label":"german","lang":"de"},{"label":"greek","lang":"el"},)"
                                            R"({"label":"italian","lang":"it"},{"label":"japanese","lang":"ja"},)"
                                            R"({"label":"korean","lang":"ko"},{"label":"malay","lang":"ms"},)"
                                            R"({"label":"polish","lang":"pl"},{"label":"portuguese","lang":"pt"},)"
                                            R"({"label":"russian","lang":"ru"},{"label":"spanish","lang":"es"},)"
                                            R"({"label":"swedish","lang":"sv"},{"label":"turkish","lang":"tr"},)"
                                            R"({"label":"vietnamese","lang":"vi"},{"label":"chineses","lang":"zh-CN"},)"
                                            R"({"label":"chineseT","lang":"zh-TW"},{"label":"dutch","lang":"nl"},)"
                                            R"({"label":"czech","lang":"cs"}],"texts":{}})");
    ASSERT_TRUE(table) << table.error();
    // Stops the test on a wrong size, since the loop below indexes the list up to entry 20.
    ASSERT_EQ(table->languages().size(), 21u);
    for (int position = 1; position <= kLanguageCount; ++position) {
        const std::string_view label = table->labelOf(position);
        EXPECT_EQ(label, table->languages()[static_cast<std::size_t>(position - 1)].label);
        EXPECT_EQ(table->positionOf(label), position);
        // The table's own lookup and the compiled-in list must give the same tag, so code may ask
        // either one.
        EXPECT_EQ(table->tagOf(label), tagOfLabel(label));
    }
    // Position 0 gives an empty label here as well, matching labelAtPosition.
    EXPECT_EQ(table->labelOf(0), "");
}
