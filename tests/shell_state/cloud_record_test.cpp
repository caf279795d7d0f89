// The record as the cloud copy's JSON body, and the adoption of a cloud record.
#include <gtest/gtest.h>

#include <string>

#include "shell/state/cloud_record.h"
#include "state_test_support.h"

using qv::record::Array;
using qv::record::Map;
using qv::record::Type;
using qv::record::Value;
using qv::shell::cloudSaveBody;
using qv::shell::parseCloudSaveBody;
using qv::shell::StateStore;
using CloudAdoption = qv::shell::testing::StateFileTest;

// Covers the two steps of a cloud save: turning a record into a JSON body and back, and putting a
// cloud record in place of the local one. A parsed body gets its value types from the key, so that
// bodies from other writers fit the fields. The adoption tests load a StateStore, call
// replaceStateRecord and then compare the fields with the file, which may differ. Whether the
// cloud record has tcoin decides if it is merged into the fields at all.
TEST(CloudRecord, BodyRoundTripKeepsEveryType) {
    // The sample has the values plain JSON would blur: 3u against 3, and 2.0 against 2. It also
    // nests them in a level map and puts a null in a list under an unknown key.
    Map rec{{"tcoin", 50},
            {"SessionNumber", 3u},
            {"lastVer", 2.0},
            {"entry", 1.25},
            {"SpentCount", Array{"", 0, 5}},
            {"completed", Map{{"Game1", true}}},
            {"Game1", Map{{"saved", true}, {"u", 9u}}},
            {"unknown", Array{Value(), "x"}}};
    auto body = cloudSaveBody(rec);
    ASSERT_TRUE(body) << body.error();
    auto back = parseCloudSaveBody(*body);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(Value(*back), Value(rec));
}

TEST(CloudRecord, PlainNumbersFromAnyWriterTakeTheKeyTablesTypes) {
    // Each value is written in a type its key doesn't use: 50.0 must become the int 50, 3 the real
    // 3.0, the text "4" the int 4, and the number 4 under str3 the text "4".
    auto rec = parseCloudSaveBody(R"({"tcoin":50.0,"SessionNumber":7,"lastVer":3,"entry":2,
        "LearderValue":"4","L4":2.0,"SpentCount":["",0,5.0,2.5],"str3":4,"fpromo1":1,
        "Game2":{"n":3,"u":3.0},"other":1.0})");
    ASSERT_TRUE(rec) << rec.error();
    Map& r = *rec;
    EXPECT_EQ(r["tcoin"], Value(50));
    EXPECT_EQ(r["SessionNumber"], Value(7u));
    EXPECT_EQ(r["lastVer"], Value(3.0));
    EXPECT_EQ(r["entry"], Value(2.0));
    EXPECT_EQ(r["LearderValue"], Value(4));
    EXPECT_EQ(r["L4"], Value(2));
    // List entries convert one by one and only when exact: 5.0 becomes 5, while 2.5 and the empty
    // text stay as they are.
    EXPECT_EQ(r["SpentCount"], Value(Array{"", 0, 5, 2.5}));
    EXPECT_EQ(r["str3"], Value("4"));
    EXPECT_EQ(r["fpromo1"], Value(1u));
    // Level records and unknown keys are not the table's: left as read.
    EXPECT_EQ(r["Game2"], Value(Map{{"n", 3}, {"u", 3.0}}));
    EXPECT_EQ(r["other"].type(), Type::Real);
}

TEST(CloudRecord, ABodyThatIsNoRecordIsRefused) {
    // "[1,2]" and "50" are valid JSON, so parsing alone isn't enough: the top level must be an
    // object.
    for (const char* body : {"", "[1,2]", "50", "{\"tcoin\":", "not json"})
        EXPECT_FALSE(parseCloudSaveBody(body)) << body;
}

TEST_F(CloudAdoption, ACloudRecordWithCoinsReplacesTheRecordAndIsMerged) {
    writeRecord(Map{{"tcoin", 20}, {"IEntered", true}, {"completed", Map{{"Game1", true}}}});
    StateStore store(storage());
    store.loadStateFile();
    Map cloud{{"tcoin", 90},
              {"languge", "german"},
              {"completed", Map{{"Game1", true}, {"Game2", true}}},
              {"LearderValue", 2}};
    // No save call follows, so the file checks below also show that the adoption writes the file
    // itself.
    store.replaceStateRecord(cloud);

    EXPECT_EQ(store.fields().totalCoins, 90);
    EXPECT_EQ(store.fields().languge, "german");
    EXPECT_EQ(store.fields().LearderValue, 2);
    EXPECT_TRUE(store.fields().CompletedLevels.has("Game2"));
    EXPECT_TRUE(store.fields().IEntered);  // absent from the cloud: the field keeps its value
    Value file = fileRecord();
    EXPECT_FALSE(file.has("IEntered"));    // the previous record is gone whole
    EXPECT_EQ(file["tcoin"], Value(90));
    EXPECT_EQ(file["completed"], Value(Map{{"Game1", true}, {"Game2", true}}));
}

TEST_F(CloudAdoption, ACloudRecordWithoutCoinsChangesNoFieldAndIsSavedWithTheBalance) {
    writeRecord(Map{{"tcoin", 20}, {"languge", "french"}, {"completed", Map{{"Game3", true}}}});
    StateStore store(storage());
    store.loadStateFile();
    // Copying a Map shares its content, so sameAs can later tell whether the field still holds
    // this very map.
    Map completedBefore = store.fields().CompletedLevels;
    store.replaceStateRecord(Map{{"languge", "german"}, {"LearderValue", 9}});

    EXPECT_EQ(store.fields().languge, "french");
    EXPECT_EQ(store.fields().LearderValue, 0);
    EXPECT_TRUE(store.fields().CompletedLevels.sameAs(completedBefore));
    // The file and the fields part here: the file takes "german" and 9 from the cloud while the
    // fields keep "french" and 0. The local balance of 20 is added as tcoin, and the old completed
    // map is dropped.
    EXPECT_EQ(fileRecord(), Value(Map{{"languge", "german"}, {"LearderValue", 9}, {"tcoin", 20}}));
}

TEST_F(CloudAdoption, ACloudRecordWithoutCompletedLeavesTheCompletionMapOutOfTheRecord) {
    writeRecord(Map{{"tcoin", 20}, {"completed", Map{{"Game3", true}}}});
    StateStore store(storage());
    store.loadStateFile();
    store.replaceStateRecord(Map{{"tcoin", 30}});
    // The field still holds the map from the earlier record, but it is not put back into the new
    // one, so a save doesn't write it.
    EXPECT_TRUE(store.fields().CompletedLevels.has("Game3"));
    EXPECT_FALSE(fileRecord().has("completed"));
}

TEST_F(CloudAdoption, ABodyParsedFromPlainJsonIsStoredWithTheTableTypes) {
    StateStore store(storage());
    store.loadStateFile();
    auto cloud = parseCloudSaveBody(R"({"tcoin":70,"SessionNumber":4,"lastVer":1})");
    ASSERT_TRUE(cloud);
    store.replaceStateRecord(*cloud);
    EXPECT_EQ(store.fields().SessionNumber, 4u);
    Value file = fileRecord();
    // The types are checked after a trip through the file: 70 is an Int, 4 a UInt, and 1 a Real
    // although it was written without a decimal point.
    EXPECT_EQ(file["tcoin"].type(), Type::Int);
    EXPECT_EQ(file["SessionNumber"].type(), Type::UInt);
    EXPECT_EQ(file["lastVer"].type(), Type::Real);
}
