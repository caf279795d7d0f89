// Level 1's state object: reset, and restore from records that may be damaged or hostile.
#include <gtest/gtest.h>

#include "level/level1/data_1.h"
#include "level/runtime/level_rules.h"

namespace qv::level::test {
namespace {

using level1::Data_1;
using record::Array;
using record::Map;

// Flattens a record list into plain ints so that it can be compared with an expected vector. An
// entry that does not read as a number turns into -999, which occurs in no expected list, so it
// shows up as a mismatch instead of vanishing.
std::vector<int> ints(const Array& a) {
    std::vector<int> out;
    for (const auto& v : a) out.push_back(v.asInt(-999));
    return out;
}

TEST(Data1, ResetsKeepsWhatItMustAndGivesTheMilestonesTheirFullLength) {
    Data_1 d;
    d.Gobj10 = 49;
    d.vilambaram = true;
    d.languge_C = "x";
    d.timeCount = 77;
    d.puzzlesolved[8] = d.obj_taken[35] = d.Clue_Saw[7] = d.num_Corrected[4] = true;
    // Taken before the reset so that the check below can tell a list that was replaced from one
    // that was merely cleared in place.
    const Array oldInventory = d.invShownHint;
    d.resets();
    EXPECT_EQ(d.Gobj10, 49);
    EXPECT_TRUE(d.vilambaram);
    EXPECT_EQ(d.languge_C, "x");
    EXPECT_EQ(d.timeCount, 0);
    EXPECT_EQ(d.currentlabel, "main1");
    EXPECT_EQ(d.incval, 10);
    EXPECT_FALSE(d.puzzlesolved[8] || d.obj_taken[35] || d.Clue_Saw[7] || d.num_Corrected[4]);
    EXPECT_FALSE(d.invShownHint.sameAs(oldInventory)) << "a reset gives new lists";
    // The hint engine reads and writes milestones 1 .. 23: all there, none reached.
    ASSERT_EQ(d.seeHintArr4.size(), static_cast<std::size_t>(runtime::kMilestoneEntries));
    // Index 0 lies outside the milestones, so the check starts at 1. The fallback of -1 makes an
    // entry that is not a number fail instead of passing as 0.
    for (std::size_t i = 1; i < d.seeHintArr4.size(); ++i) EXPECT_EQ(d.seeHintArr4[i].asInt(-1), 0) << i;
}

TEST(Data1, EveryFlagOfTheFamiliesHasItsRecordKey) {
    Data_1 d;
    std::set<std::string> keys;
    // The set folds duplicates together, so two flags sharing one key would make the total below
    // come out short.
    for (auto& [key, field] : d.flags()) keys.insert(key);
    for (const char* key : {"obj_taken1", "obj_taken35", "i_hit12", "obj_hit35", "puzzlesolved10", "num1_Corrected",
                            "num11_Corrected", "open6", "symbol_hit4", "symbolsolved", "boxlever_hit2",
                            "boxleversolved", "doorlever_hit4", "doorleversolved", "Clue1_Saw", "Clue7_Saw"}) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
    // One term per family, in the order of the list above: 35 obj_taken, 12 i_hit, 35 obj_hit and
    // so on, 129 in all. The exact count also catches a key that belongs to no family.
    EXPECT_EQ(keys.size(), 35u + 12 + 35 + 10 + 11 + 6 + 4 + 1 + 2 + 1 + 4 + 1 + 7);
}

// The expected state after a restore. `door` is compared with puzzlesolved[8], and `slots` and
// `items` are parallel lists, with one inventory entry at each index.
struct Restored {
    std::string label;
    double incval;
    int timeCount;
    std::vector<int> slots, items;
    bool door;
};

// Inventory entries are judged in pairs by index. In the mixed case (0,1) and (50,2) fall to the
// slot range, (3,11) to an unknown item, (4,5) to a slot already used, (6,"x") to a value that is
// no number and (7,3) to an item already held, so only (4,3) is left. In the unequal lists only
// (1,5) has both halves.
TEST(Data1, RestoreTakesOnlyWhatIsSound) {
    const struct Case {
        const char* what;
        Map rec;
        Restored want;
    } cases[] = {
        {"saved only", Map{{"saved", "saved"}}, {"", 10, 0, {}, {}, false}},
        {"a full game",
         Map{{"saved", "saved"}, {"labelname", "zoom3"}, {"incval", 12.5}, {"timeCount", 95}, {"puzzlesolved8", true},
             {"invShownHint", Array{1, 2}}, {"invFrameHint", Array{4, 9}}},
         {"zoom3", 12.5, 95, {1, 2}, {4, 9}, true}},
        {"lists of unequal length", Map{{"saved", "saved"}, {"invShownHint", Array{1, 2, 3}}, {"invFrameHint", Array{5}}},
         {"", 10, 0, {1}, {5}, false}},
        {"slots outside 1 to 49, unknown items, doubles",
         Map{{"saved", "saved"},
             {"invShownHint", Array{0, 50, 3, 4, 4, 6, 7}},
             {"invFrameHint", Array{1, 2, 11, 3, 5, "x", 3}}},
         {"", 10, 0, {4}, {3}, false}},
        {"broken values",
         Map{{"saved", "saved"}, {"incval", -4}, {"timeCount", -30}, {"labelname", 7}, {"puzzlesolved8", "yes"}},
         {"", 10, 0, {}, {}, false}},
    };
    for (const auto& c : cases) {
        Data_1 d;
        d.restore(c.rec);
        EXPECT_EQ(d.currentlabel, c.want.label) << c.what;
        EXPECT_EQ(d.incval, c.want.incval) << c.what;
        EXPECT_EQ(d.timeCount, c.want.timeCount) << c.what;
        EXPECT_EQ(ints(d.invShownHint), c.want.slots) << c.what;
        EXPECT_EQ(ints(d.invFrameHint), c.want.items) << c.what;
        EXPECT_EQ(d.puzzlesolved[8], c.want.door) << c.what;
        // Restoring twice gives the same state.
        Data_1 twice;
        twice.restore(c.rec);
        // The second call starts from filled lists: a restore that appended would turn slots 1, 2
        // into 1, 2, 1, 2.
        twice.restore(c.rec);
        EXPECT_EQ(twice.currentlabel, d.currentlabel) << c.what;
        EXPECT_EQ(ints(twice.invShownHint), ints(d.invShownHint)) << c.what;
        EXPECT_EQ(twice.puzzlesolved, d.puzzlesolved) << c.what;
        EXPECT_EQ(twice.timeCount, d.timeCount) << c.what;
    }
}

// Minutes are not folded into hours, so 6000 seconds read 100:00, and negative times count as
// zero.
TEST(LevelRules, ClockTextScoreAndLanguageNumber) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {6000, "100:00"}, {-5, "00:00"}}) {
        EXPECT_EQ(runtime::clockText(seconds), text) << seconds;
    }
    // The score is 1000000 divided by the seconds, rounded to nearest: 125 gives 8000, 3 gives
    // 333333, and 400000 gives 2.5 and so 3. Zero and negative times score like one second, which
    // also keeps the division away from zero.
    for (const auto& [seconds, score] : std::vector<std::pair<int, long long>>{
             {125, 8000}, {3, 333333}, {400000, 3}, {1, 1000000}, {0, 1000000}, {-7, 1000000}}) {
        EXPECT_EQ(runtime::levelScore(seconds), score) << seconds;
    }
    // Empty text gives 0 and whole numbers from 1 to 21 give themselves. Anything else gives 1,
    // including "7x", whose leading digit is not accepted by itself.
    for (const auto& [str3, n] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"1", 1}, {"7", 7}, {"21", 21}, {"22", 1}, {"0", 1}, {"-3", 1}, {"7x", 1}, {"abc", 1}}) {
        EXPECT_EQ(runtime::languageNumber(str3), n) << str3;
    }
}

}  // namespace
}  // namespace qv::level::test
