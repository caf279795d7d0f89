// The merge of a record into the shell fields: restore rules, type conversions, sharing by
// reference, the completion map, the package versions and the video-solution flags.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "shell/state/field_conversion.h"
#include "shell/state/state_merge.h"

using qv::record::Array;
using qv::record::Map;
using qv::record::Value;
using qv::shell::mergeRecord;
using qv::shell::StateFields;

namespace {

// Fields set away from their defaults, so that a merge that leaves them alone shows.
StateFields touchedFields() {
    StateFields f;
    f.totalCoins = 7;
    f.languge = "german";
    f.LangEnter = true;
    f.bgsoundon = true;
    f.story_var = true;
    f.dontshow_hintvar = f.dontshow_skipvar = f.dontshow_videovar = true;
    f.hintPuzz = f.skipPuzz = f.gCount1 = 4;
    f.SessionNumber = 5;
    f.fpromo1 = 8;
    f.EXIT_var = true;
    f.NewgameNameIdChange = "kept";
    f.lastVer = 1.5;
    return f;
}

}  // namespace

TEST(StateMerge, AlwaysKeysResetWhenAbsentOthersKeepTheirFields) {
    StateFields f = touchedFields();
    Map rec{{"tcoin", 30}};
    mergeRecord(rec, f);
    // *always*: absent gives false or 0.
    EXPECT_EQ(f.totalCoins, 30);
    EXPECT_FALSE(f.LangEnter);
    EXPECT_FALSE(f.bgsoundon);
    EXPECT_FALSE(f.story_var);
    EXPECT_FALSE(f.dontshow_hintvar || f.dontshow_skipvar || f.dontshow_videovar);
    EXPECT_EQ(f.hintPuzz + f.skipPuzz + f.gCount1, 0);
    // *if present*: absent leaves the field.
    EXPECT_EQ(f.languge, "german");
    EXPECT_EQ(f.SessionNumber, 5u);
    EXPECT_EQ(f.lastVer, 1.5);
}

TEST(StateMerge, KeysThatAreNotRestoredNeverReachTheirFields) {
    StateFields f = touchedFields();
    Map rec{{"tcoin", 1},   {"fpromo1", 99u},    {"fpromo2", 98u},
            {"EXIT_var", false}, {"NewgameNameIdChange", "new"}, {"data", Map{}}};
    mergeRecord(rec, f);
    EXPECT_EQ(f.fpromo1, 8u);
    EXPECT_EQ(f.fpromo2, 2u);
    EXPECT_TRUE(f.EXIT_var);
    EXPECT_EQ(f.NewgameNameIdChange, "kept");
}

struct ConversionCase {
    const char* what;
    Map rec;
    std::function<bool(const StateFields&)> holds;
};

TEST(StateMerge, ValuesOfAnotherTypeConvertOnlyWhenExact) {
    const ConversionCase cases[] = {
        {"real coins", {{"tcoin", 70.0}}, [](auto& f) { return f.totalCoins == 70; }},
        {"text coins", {{"tcoin", "80"}}, [](auto& f) { return f.totalCoins == 80; }},
        {"fractional coins count as absent", {{"tcoin", 2.5}},
         [](auto& f) { return f.totalCoins == 0; }},
        {"int into uint", {{"tcoin", 1}, {"SessionNumber", 7}},
         [](auto& f) { return f.SessionNumber == 7u; }},
        {"negative into uint is refused", {{"tcoin", 1}, {"SessionNumber", -1}},
         [](auto& f) { return f.SessionNumber == 5u; }},
        {"uint into int", {{"tcoin", 1}, {"LearderValue", 3u}},
         [](auto& f) { return f.LearderValue == 3; }},
        {"int into real", {{"tcoin", 1}, {"lastVer", 3}},
         [](auto& f) { return f.lastVer == 3.0; }},
        {"number into text", {{"tcoin", 1}, {"str3", 4}}, [](auto& f) { return f.str3 == "4"; }},
        {"number into boolean is refused", {{"tcoin", 1}, {"effctsound", 0}},
         [](auto& f) { return f.effctsound; }},
        {"text into boolean is refused", {{"tcoin", 1}, {"LangEnter", "true"}},
         [](auto& f) { return !f.LangEnter; }},
        {"a list that is no list is refused", {{"tcoin", 1}, {"SarrShownHint", "12h1"}},
         [](auto& f) { return f.SarrShownHint.empty(); }},
    };
    for (const ConversionCase& c : cases) {
        StateFields f = touchedFields();
        Map rec = c.rec;
        mergeRecord(rec, f);
        EXPECT_TRUE(c.holds(f)) << c.what;
    }
}

TEST(StateMerge, ArraysAndMapsAreTakenByReference) {
    StateFields f;
    Map rec{{"tcoin", 1},
            {"completed", Map{{"Game2", true}}},
            {"SarrShownHint", Array{"2h1"}},
            {"SpentCount", Array{"", 0, 5}},
            {"_LevelBonusClaimed", Array{"", 1}},
            {"arrcurrentLevel", Array{0, 12}}};
    mergeRecord(rec, f);
    EXPECT_TRUE(f.CompletedLevels.sameAs(rec["completed"].asMap()));
    EXPECT_TRUE(f.SarrShownHint.sameAs(rec["SarrShownHint"].asArray()));
    EXPECT_TRUE(f.SpentCount.sameAs(rec["SpentCount"].asArray()));
    EXPECT_TRUE(f.LevelBonusClaimed.sameAs(rec["_LevelBonusClaimed"].asArray()));
    EXPECT_TRUE(f.arrcurrentLevel.sameAs(rec["arrcurrentLevel"].asArray()));

    // A change in place through the field is a change of the record.
    f.CompletedLevels["Game9"] = true;
    f.SpentCount[9] = 15;
    EXPECT_TRUE(rec["completed"].has("Game9"));
    EXPECT_EQ(rec["SpentCount"][std::size_t{9}], Value(15));
}

TEST(StateMerge, ARecordWithoutCompletedKeepsTheCompletionMap) {
    StateFields f;
    Map before = f.CompletedLevels;
    before["Game1"] = true;
    Map rec{{"tcoin", 1}};
    mergeRecord(rec, f);
    EXPECT_TRUE(f.CompletedLevels.sameAs(before));
    EXPECT_FALSE(rec.has("completed"));
}

TEST(StateMerge, PackageVersionsAndVideoFlagsByFamilyKey) {
    StateFields f;
    Map rec{{"tcoin", 1},
            {"L5", 3},
            {"L30", 7.0},
            {"L31", 9},
            {"puzzlevideo_var_111", true},
            {"puzzlevideo_var_1308", true},
            {"puzzlevideo_var_1125", true}};
    mergeRecord(rec, f);
    EXPECT_EQ(f.L[5], 3);
    EXPECT_EQ(f.L[30], 7);
    EXPECT_EQ(f.L[4], 1);
    int opened = 0;
    for (int level = 1; level <= qv::shell::kLevelCount; ++level)
        for (int part = 1; part <= qv::shell::kVideoParts; ++part)
            opened += f.puzzlevideo_var[level][part];
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(f.puzzlevideo_var[1][1]);
    EXPECT_TRUE(f.puzzlevideo_var[30][8]);
    EXPECT_TRUE(f.puzzlevideo_var[12][5]);
}

TEST(StateMerge, DefaultsMatchTheKeyTable) {
    StateFields f;
    EXPECT_EQ(f.totalCoins, 50);
    EXPECT_EQ(f.languge, "english");
    EXPECT_TRUE(f.str3.empty());
    EXPECT_TRUE(f.effctsound && f.bgsoundon);
    EXPECT_EQ(f.SessionNumber, 1u);
    EXPECT_EQ(Value(f.isWaitingTimeArr), Value(Array{1}));
    EXPECT_TRUE(f.isAllreadyEnterArr.empty() && f.arrWalkthroughEnabled.empty());
    ASSERT_EQ(f.SpentCount.size(), 102u);
    EXPECT_EQ(f.SpentCount[0], Value(""));
    EXPECT_EQ(f.SpentCount[101], Value(0));
    ASSERT_EQ(f.LevelBonusClaimed.size(), 26u);
    EXPECT_EQ(f.LevelBonusClaimed[25], Value(0));
    EXPECT_EQ(f.L[1], 1);
    EXPECT_EQ(f.L[30], 1);
    EXPECT_EQ(f.fpromonews1, 1);
    EXPECT_EQ(f.fpromo1, 1u);
    EXPECT_EQ(f.fpromo2, 2u);
    EXPECT_TRUE(std::isnan(f.entry));
    EXPECT_EQ(f.offlinecount, 1);
    EXPECT_EQ(f.RewardStance, 1u);
    // Every level has a map of its own.
    EXPECT_FALSE(f.Game[1].sameAs(f.Game[2]));
}

// A record may come from an older build, another device or the cloud: a language the game does
// not have reads as English and a number outside the list follows the name, in the fields and
// in the record the next save writes.
TEST(StateMerge, ALanguageOutsideTheListReadsAsEnglishAndTheNumberFollowsTheName) {
    struct Case {
        const char* languge;
        const char* str3;
        const char* wantLanguge;
        const char* wantStr3;
    };
    const Case cases[] = {
        {"french", "4", "french", "4"},        // as chosen
        {"french", "", "french", ""},          // tapped never: no number yet
        {"klingon", "", "english", ""},        // unknown name
        {"klingon", "99", "english", "1"},     // both unknown
        {"klingon", "4", "english", "1"},      // unknown name, whatever the number
        {"French", "", "english", ""},         // names are exact
        {"french", "0", "french", "4"},        // a number outside the list
        {"french", "22", "french", "4"},
        {"english", "abc", "english", "1"},
        {"french", "04", "french", "4"},       // not as the game writes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.languge) + " / " + c.str3);
        StateFields f;
        Map rec{{"tcoin", 50}, {"languge", c.languge}, {"str3", c.str3}};
        mergeRecord(rec, f);
        EXPECT_EQ(f.languge, c.wantLanguge);
        EXPECT_EQ(f.str3, c.wantStr3);
        EXPECT_EQ(rec.get("languge").asText(), c.wantLanguge);
        EXPECT_EQ(rec.get("str3").asText(), c.wantStr3);
    }
}
