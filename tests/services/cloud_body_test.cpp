// The checks of a cloud record and the device's own keys, without any service.
#include <gtest/gtest.h>

#include "services/cloud/cloud_body.h"

namespace qv::services {
namespace {

TEST(CloudBody, LevelCountsAreNumbersOrTheirDecimalText) {
    // Any number type reads as a double, and text counts only when the whole of it is a decimal
    // number. So "12.5" gives 12.5, while "7 " fails for its trailing space, and "nan" and "inf"
    // are refused although C's strtod would read them.
    const std::pair<record::Value, std::optional<double>> cases[] = {
        {record::Value(7), 7.0},        {record::Value(7u), 7.0},          {record::Value(7.0), 7.0},
        {record::Value("7"), 7.0},      {record::Value("12.5"), 12.5},     {record::Value(""), std::nullopt},
        {record::Value("7 "), std::nullopt}, {record::Value("seven"), std::nullopt}, {record::Value(true), std::nullopt},
        {record::Value(), std::nullopt}, {record::Value("nan"), std::nullopt}, {record::Value("inf"), std::nullopt},
    };
    // Both sides are optionals, so a refused value matches only an expected nullopt and is never
    // confused with a count of 0.
    for (const auto& [value, expected] : cases) EXPECT_EQ(readLevelCount(value), expected);
}

TEST(CloudBody, OnlyAWholeRecordIsAdoptedWithTheDevicesOwnKeys) {
    record::Map local{{"L3", record::Value(2)},
                      {"SessionNumber", record::Value(9u)},
                      {"CloudCheck1", record::Value(true)},
                      {"tcoin", record::Value(40)},
                      {"DeleteCheckArray", record::Value(record::Array{record::Value(5)})}};
    // The body disagrees with the device on tcoin, L3, SessionNumber and CloudCheck1, so each
    // check below shows which side won. Its count is the text "3", which must pass as a number
    // would.
    auto taken = adoptableCloudRecord(
        std::string_view(R"({"tcoin":70,"LearderValue":"3","completed":{"Game1":true},"Game1":{},"L3":6,"L4":1,)"
                         R"("SessionNumber":1,"CloudCheck1":false,"effctsound":false})"),
        local);
    ASSERT_TRUE(taken) << taken.error();
    EXPECT_EQ(taken->get("tcoin"), record::Value(70));
    EXPECT_EQ(taken->get("effctsound"), record::Value(false));
    // For a key of the device's own the local value wins, 2 over the cloud's 6. L4 is missing on
    // the device, so it must stay missing and not arrive from the cloud.
    EXPECT_EQ(taken->get("L3"), record::Value(2));
    EXPECT_FALSE(taken->has("L4"));
    EXPECT_EQ(taken->get("SessionNumber"), record::Value(9u));
    EXPECT_EQ(taken->get("CloudCheck1"), record::Value(true));
    // A copy, not the device's own list.
    EXPECT_FALSE(taken->get("DeleteCheckArray").asArray().sameAs(local.get("DeleteCheckArray").asArray()));
    // Building the adopted record leaves the local map as it was: 40 here, against 70 in the
    // result.
    EXPECT_EQ(local.get("tcoin"), record::Value(40));

    // Each body breaks the record in its own way: no tcoin, a list at the top, JSON cut short, a
    // count of 30.5, and a level record that is a list where a map is needed.
    for (const char* body : {R"({"LearderValue":3,"completed":{}})", "[]", "{", R"({"tcoin":1,"LearderValue":30.5,"completed":{}})",
                             R"({"tcoin":1,"LearderValue":3,"completed":{},"Game30":[]})"}) {
        EXPECT_FALSE(adoptableCloudRecord(std::string_view(body), local)) << body;
    }
}

}  // namespace
}  // namespace qv::services
