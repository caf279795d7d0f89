// Level 1's item names as the inventory shows them, chosen by the stored language number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_names.h"

using namespace qv::content;

TEST(ItemNames, FollowTheStoredLanguageNumberAndFallBackToEnglish) {
    const auto table = TextTable::builtIn();
    ASSERT_TRUE(table) << table.error();
    struct Case {
        const char* languageNumber;
        int item;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"", 3, "stick"},     // no language chosen yet
        {"0", 3, "stick"},    // counts as no choice
        {"1", 10, "Bat"},     // the game's own English names, capital B included
        {"5", 3, "Stock"},    // german
        {"12", 9, "pergaminho"},
        {"19", 2, "書"},      // chineseT
        {"18", 2, "书"},      // chineses
        {"21", 8, "bonbon"},  // czech, the last position
        {"22", 3, "stick"},   // not a position
        {"-4", 3, "stick"},
        {"5x", 3, "stick"},
        {" 5", 3, "stick"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemName(*table, 1, c.item, c.languageNumber), c.name) << "\"" << c.languageNumber << "\"";
    }
    EXPECT_EQ(itemName(*table, 1, 11, "5"), "");
    EXPECT_EQ(itemName(*table, 2, 1, "5"), "");
    EXPECT_EQ(itemNameKey(1, 10), "level1.item.10");
}

TEST(ItemNames, TheFourSkullsShareANameInEveryLanguage) {
    const auto table = TextTable::builtIn();
    ASSERT_TRUE(table) << table.error();
    for (int position = 1; position <= kLanguageCount; ++position) {
        const std::string number = std::to_string(position);
        const std::string_view skull = itemName(*table, 1, 1, number);
        EXPECT_FALSE(skull.empty());
        for (int item : {5, 6, 7}) EXPECT_EQ(itemName(*table, 1, item, number), skull) << number << " item " << item;
    }
}
