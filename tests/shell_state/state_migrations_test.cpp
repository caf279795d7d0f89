// The list migrations and the one-time repair of the open-levels list, case by case, and the
// same over two real start-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/state/state_merge.h"
#include "state_test_support.h"

using qv::record::Array;
using qv::record::Map;
using qv::record::Value;
using qv::shell::mergeRecord;
using qv::shell::StateFields;
using qv::shell::StateStore;

namespace {

// Feeds hand-made records to mergeRecord and compares the resulting fields, the record's own list
// keys and the mistakeRecover flag with each row's expectations. Lists a record lacks are rebuilt
// from its per-level keys; a waiting list it already holds gets the repair instead. The second
// test sends one old record through load and save three times, so the rebuild and the repair fall
// in different starts and the flag has to travel through the file.
struct MigrationCase {
    const char* what;
    Map rec;                   // merged with tcoin added
    Value fieldWaitingBefore;  // absent: the default [1]
    Value walkthrough, entered, waiting;
    // True in the rows whose record brings an isWaitingTimeArr list; a merge that has to rebuild
    // that list leaves the repair for a later load.
    bool mistakeRecover;
    bool waitingChanged;  // the record's isWaitingTimeArr was written by the merge
};

}  // namespace

TEST(StateMigrations, ListsAndTheOneTimeRepair) {
    // In the legacy-key row the key's presence counts, not its value: false and 0 still add levels
    // 2 and 5. The waiting list starts from the default [1], gains 0, then 1 and 5, giving [1, 0,
    // 1, 5] with the second 1 kept. The repair looks at the last entry: [1, 0] ends in 0 and level
    // 0 has no entered key, so 1 is appended.
    const MigrationCase cases[] = {
        {"no lists: rebuilt from nothing", {}, {}, Array{0}, Array{0}, Array{1, 0}, false, true},
        {"no lists: rebuilt from the legacy keys, in rising order",
         {{"isWalkthroughEnabled_level_id_12", true},
          {"isWalkthroughEnabled_level_id_3", 1},
          {"isAllreadyEnter_level_30", "x"},
          {"isAllreadyEnter_level_2", false},
          {"isWaitingTimeRemove_level_5", 0},
          {"isWaitingTimeRemove_level_1", true}},
         {}, Array{0, 3, 12}, Array{0, 2, 30}, Array{1, 0, 1, 5}, false, true},
        {"a rebuilt list grows the field's current one",
         {}, Array{1, 4}, Array{0}, Array{0}, Array{1, 4, 0}, false, true},
        {"repair: the level after the last one opened is opened",
         {{"isWaitingTimeArr", Array{1, 0}}}, {}, Array{0}, Array{0}, Array{1, 0, 1}, true, true},
        {"repair: nothing to do when the last one was entered",
         {{"isWaitingTimeArr", Array{1, 0, 4}}, {"isAllreadyEnter_level_4", true}}, {}, Array{0},
         Array{0, 4}, Array{1, 0, 4}, true, false},
        {"repair runs once only",
         {{"isWaitingTimeArr", Array{1, 0, 4}}, {"mistakeRecover", true}}, {}, Array{0}, Array{0},
         Array{1, 0, 4}, true, false},
        {"repair of an empty list appends nothing",
         {{"isWaitingTimeArr", Array{}}}, {}, Array{0}, Array{0}, Array{}, true, false},
        {"repair of a list ending in no number appends nothing",
         {{"isWaitingTimeArr", Array{1, "x"}}}, {}, Array{0}, Array{0}, Array{1, "x"}, true, false},
        {"repair reads a whole real as a level number",
         {{"isWaitingTimeArr", Array{1, 6.0}}}, {}, Array{0}, Array{0}, Array{1, 6.0, 7}, true,
         true},
        {"lists present are kept as they are",
         {{"arrWalkthroughEnabled", Array{0, 9}},
          {"isAllreadyEnterArr", Array{0, 9}},
          {"isWaitingTimeArr", Array{1, 9}},
          {"isAllreadyEnter_level_9", true},
          {"isWalkthroughEnabled_level_id_3", true}},
         {}, Array{0, 9}, Array{0, 9}, Array{1, 9}, true, false},
        {"a list key holding no list is rebuilt",
         {{"arrWalkthroughEnabled", 5}}, {}, Array{0}, Array{0}, Array{1, 0}, false, true},
    };
    for (const MigrationCase& c : cases) {
        SCOPED_TRACE(c.what);
        StateFields f;
        if (c.fieldWaitingBefore.isPresent()) f.isWaitingTimeArr = c.fieldWaitingBefore.asArray();
        Map rec = c.rec.clone();
        rec["tcoin"] = 1;
        Value waitingBefore = rec["isWaitingTimeArr"];
        // The merge may grow the very list the record holds, so the comparison needs a copy with
        // its own elements. A record without a list compares against an absent value, which makes
        // a rebuilt list count as changed.
        Value waitingCopy =
            waitingBefore.isArray() ? Value(waitingBefore.asArray().clone()) : Value();
        mergeRecord(rec, f);

        EXPECT_EQ(Value(f.arrWalkthroughEnabled), c.walkthrough);
        EXPECT_EQ(Value(f.isAllreadyEnterArr), c.entered);
        EXPECT_EQ(Value(f.isWaitingTimeArr), c.waiting);
        // Field and key name the same lists afterwards.
        EXPECT_TRUE(f.arrWalkthroughEnabled.sameAs(rec["arrWalkthroughEnabled"].asArray()));
        // Identity matters, not just equal contents: a level later pushed through the field must
        // also show up in the record that gets saved.
        EXPECT_TRUE(f.isAllreadyEnterArr.sameAs(rec["isAllreadyEnterArr"].asArray()));
        EXPECT_TRUE(f.isWaitingTimeArr.sameAs(rec["isWaitingTimeArr"].asArray()));
        EXPECT_EQ(f.mistakeRecover, c.mistakeRecover);
        // A repair that has not run is shown by the key being absent, not by a stored false.
        EXPECT_EQ(rec.has("mistakeRecover"), c.mistakeRecover);
        EXPECT_EQ(rec["isWaitingTimeArr"] != waitingCopy, c.waitingChanged);
    }
}

using StateMigrationsOverStartUps = qv::shell::testing::StateFileTest;

TEST_F(StateMigrationsOverStartUps, AnOldRecordIsMigratedThenRepairedOnceAndThenLeftAlone) {
    writeRecord(Map{{"tcoin", 40}, {"isWaitingTimeRemove_level_3", true}});
    std::vector<Value> waitingPerStart;
    // Each pass builds a new store, so only the file carries anything from one start to the next.
    for (int start = 0; start < 3; ++start) {
        StateStore store(storage());
        store.loadStateFile();
        // 40 rather than the default 50 shows that the record was really merged.
        EXPECT_EQ(store.fields().totalCoins, 40);
        ASSERT_TRUE(store.storeData1());  // the preloader's save
        waitingPerStart.push_back(fileRecord()["isWaitingTimeArr"]);
    }
    EXPECT_EQ(waitingPerStart[0], Value(Array{1, 0, 3}));
    EXPECT_EQ(waitingPerStart[1], Value(Array{1, 0, 3, 4}));  // "isAllreadyEnter_level_3" absent
    // The list now ends in 4, also never entered, so without the saved flag a second repair would
    // append 5.
    EXPECT_EQ(waitingPerStart[2], Value(Array{1, 0, 3, 4}));
    EXPECT_EQ(fileRecord()["mistakeRecover"], Value(true));
    EXPECT_EQ(fileRecord()["isAllreadyEnterArr"], Value(Array{0}));
    EXPECT_EQ(fileRecord()["arrWalkthroughEnabled"], Value(Array{0}));
}
