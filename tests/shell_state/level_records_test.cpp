// The level records Game1 to Game30: one map named by the level, the field and the key, so
// that a level's progress reaches the file with any later save.
#include <gtest/gtest.h>

#include <string>

#include "state_test_support.h"

using qv::record::Map;
using qv::record::Value;
using qv::shell::levelRecordKey;
using qv::shell::StateStore;
using LevelRecords = qv::shell::testing::StateFileTest;

// Checks how level progress gets into the state file through maps shared by reference. levelRecord
// hands out the map the record itself holds, so a level writes into it and the next storeData1,
// whatever its cause, saves the change. storeData1 with a map and a number puts that map into the
// record before saving. Each test loads the store first, and sameAs compares the identity of maps,
// not their content.
TEST_F(LevelRecords, ALevelsChangeReachesTheFileWithTheNextSaveOfAnyKind) {
    writeRecord(Map{{"tcoin", 50}, {"Game7", Map{{"saved", true}}}});
    StateStore store(storage());
    store.loadStateFile();
    Map& handedOver = store.levelRecord(7);
    EXPECT_TRUE(handedOver.sameAs(store.stateRecord()["Game7"].asMap()));

    // Nothing tells the store about this write; it is saved only because the map is shared with
    // the record.
    handedOver["scene"] = "a2";  // the level writes its progress
    store.fields().totalCoins -= 5;  // a coin change saves
    ASSERT_TRUE(store.storeData1());
    EXPECT_EQ(fileRecord()["Game7"], Value(Map{{"saved", true}, {"scene", "a2"}}));
    EXPECT_EQ(fileRecord()["tcoin"], Value(45));
}

TEST_F(LevelRecords, StoringALevelMapTouchesThatLevelOnly) {
    writeRecord(Map{{"tcoin", 50}, {"Game3", Map{{"saved", true}}}});
    StateStore store(storage());
    store.loadStateFile();
    Map progress{{"saved", true}, {"inv", 4}};
    ASSERT_TRUE(store.storeData1(progress, 12));
    Value file = fileRecord();
    EXPECT_EQ(file["Game12"], Value(progress));
    EXPECT_EQ(file["Game3"], Value(Map{{"saved", true}}));
    // Goes through every other level, so a store under a wrong or additional key is caught.
    for (int level = 1; level <= qv::shell::kLevelCount; ++level) {
        if (level != 3 && level != 12) {
            EXPECT_FALSE(file.has(levelRecordKey(level))) << level;
        }
    }
    // The record keeps the caller's map itself, so later writes to progress would be saved too.
    EXPECT_TRUE(store.levelRecord(12).sameAs(progress));

    // A level that clears its progress hands over a new empty map.
    ASSERT_TRUE(store.storeData1(Map{}, 12));
    // Clearing leaves an empty map under Game12 rather than removing the key.
    EXPECT_EQ(fileRecord()["Game12"], Value(Map{}));
    // The old map is now cut off from the record: a level still writing to progress would no
    // longer reach the file.
    EXPECT_FALSE(store.levelRecord(12).sameAs(progress));
}

TEST_F(LevelRecords, ALevelTheRecordLacksGetsAMapThatIsStoredOnlyWithThatLevel) {
    writeRecord(Map{{"tcoin", 50}});
    StateStore store(storage());
    store.loadStateFile();
    Map& level7 = store.levelRecord(7);
    EXPECT_TRUE(level7.empty());
    // Asking for a level doesn't add it to the record, so a plain save leaves no empty Game7
    // behind.
    EXPECT_FALSE(store.stateRecord().has("Game7"));
    ASSERT_TRUE(store.storeData1());
    EXPECT_FALSE(fileRecord().has("Game7"));

    ASSERT_TRUE(store.storeData1(level7, 7));
    EXPECT_TRUE(fileRecord().has("Game7"));
}

TEST_F(LevelRecords, ANumberThatIsNoLevelStoresNoMapButStillSaves) {
    StateStore store(storage());
    store.loadStateFile();
    store.fields().totalCoins = 51;
    // 0 and 31 lie just outside the levels 1 to 30. The whole file is compared, so a stray key
    // such as Game31 would fail, while the 51 coins show that the save still took place.
    for (int notALevel : {0, 31, -1}) {
        EXPECT_TRUE(store.storeData1(Map{{"saved", true}}, notALevel));
        EXPECT_EQ(fileRecord(), Value(Map{{"data", Map{}}, {"tcoin", 51}}));
    }
}

TEST_F(LevelRecords, CompletionStartsTheLevelAfresh) {
    writeRecord(Map{{"tcoin", 50}, {"Game4", Map{{"saved", true}}}});
    StateStore store(storage());
    store.loadStateFile();
    // This handle keeps the old map alive, so the identity check after the clearing has something
    // to compare with.
    Map old = store.levelRecord(4);
    store.clearLevelRecord(4);
    EXPECT_FALSE(store.levelRecord(4).sameAs(old));
    // The fresh map is already in the record before any save, so what the level writes next isn't
    // lost.
    EXPECT_TRUE(store.levelRecord(4).sameAs(store.stateRecord()["Game4"].asMap()));
    ASSERT_TRUE(store.storeData1());
    EXPECT_EQ(fileRecord()["Game4"], Value(Map{}));
}
