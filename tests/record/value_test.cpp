// Sharing, absence and conversions of record values: what the game's records rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/record/value.h"

using qv::record::Array;
using qv::record::Map;
using qv::record::Type;
using qv::record::Value;

// Other integer types must be cast on purpose: no silent narrowing into a record.
static_assert(std::is_constructible_v<Value, int>);
static_assert(std::is_constructible_v<Value, unsigned>);
static_assert(std::is_constructible_v<Value, double>);
// Without a constructor of its own a literal could turn into true, because C++ prefers pointer to
// bool over a conversion to std::string.
static_assert(std::is_constructible_v<Value, const char*>);
static_assert(std::is_constructible_v<Value, std::string>);
// This must hold even on platforms where long is no wider than int.
static_assert(!std::is_constructible_v<Value, long>);
static_assert(!std::is_constructible_v<Value, std::size_t>);
static_assert(!std::is_constructible_v<Value, std::int64_t>);
static_assert(!std::is_constructible_v<Value, char>);
// Pointers convert to bool by themselves, so an unguarded bool constructor would store one as
// true.
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, std::nullptr_t>);

TEST(RecordValue, LiteralsTakeTheRecordTypes) {
    Map rec;
    rec["tcoin"] = 50;
    rec["SessionNumber"] = 2u;
    rec["lastVer"] = 1.0;
    rec["languge"] = "english";
    rec["LangEnter"] = true;
    EXPECT_EQ(rec["tcoin"].type(), Type::Int);
    EXPECT_EQ(rec["SessionNumber"].type(), Type::UInt);
    EXPECT_EQ(rec["lastVer"].type(), Type::Real);
    EXPECT_EQ(rec["languge"].type(), Type::Text);
    EXPECT_EQ(rec["LangEnter"].type(), Type::Bool);
}

TEST(RecordValue, ArraysAndMapsAreSharedByEveryHolder) {
    Map rec;
    Map level;
    rec["Game7"] = level;
    // Copies the handle, so the copy and the record still point at the same map.
    Value copy = rec["Game7"];
    level["saved"] = true;  // through the original handle
    EXPECT_TRUE(rec["Game7"].has("saved"));
    EXPECT_TRUE(copy.has("saved"));

    Array open{1};
    rec["isWaitingTimeArr"] = open;
    rec["isWaitingTimeArr"].asArray().push(3);  // through the record
    EXPECT_EQ(open.size(), 2u);
    EXPECT_TRUE(open.sameAs(rec["isWaitingTimeArr"].asArray()));

    // Assigning a new array breaks the link; the old one lives on with its other holders.
    rec["isWaitingTimeArr"] = Array{};
    open.push(4);
    EXPECT_EQ(rec["isWaitingTimeArr"].asArray().size(), 0u);
    EXPECT_EQ(open.size(), 3u);
}

TEST(RecordValue, AbsentKeysAreNeitherListedNorCounted) {
    Map rec{{"tcoin", 50}};
    const Value& lookedUp = rec["str3"];  // a lookup creates an absent entry, not a key
    EXPECT_TRUE(lookedUp.isAbsent());
    EXPECT_FALSE(rec.has("str3"));
    EXPECT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec.keys(), std::vector<std::string>{"tcoin"});

    rec["tcoin"] = Value();  // a cleared key counts as absent
    EXPECT_FALSE(rec.has("tcoin"));
    EXPECT_TRUE(rec.empty());
    // The body runs only if iteration yields one of the two absent entries, tcoin or str3.
    for (const auto& entry : rec) ADD_FAILURE() << "listed " << entry.first;

    const Map& constRec = rec;
    // A lookup through a const map has to answer with an absent value for an unknown key, not
    // fail.
    EXPECT_TRUE(constRec["missing"].isAbsent());
    EXPECT_FALSE(constRec.get("missing").isPresent());
}

TEST(RecordValue, AbsentBecomesAContainerOnUseOtherTypesAreNeverOverwritten) {
    Map rec;
    // asArray() turns the absent entry itself into an empty array; on a detached one the push
    // would be lost.
    rec["list"].asArray().push(1);
    rec["map"].asMap()["k"] = 2;
    EXPECT_EQ(rec["list"].asArray().size(), 1u);
    EXPECT_EQ(rec["map"]["k"].asInt(), 2);

    rec["coins"] = 50;
    rec["coins"].asArray().push(1);  // goes nowhere
    rec["coins"].asMap()["k"] = 1;
    EXPECT_EQ(rec["coins"], Value(50));
}

// An empty optional means that the conversion must be refused, not that the check is skipped.
struct Conversion {
    Value in;
    std::optional<std::int32_t> toInt;
    std::optional<std::uint32_t> toUInt;
    std::optional<double> toReal;
};

TEST(RecordValue, NumberConversionsAreExactOrEmpty) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A conversion succeeds only if the number comes through unchanged: 2.0 gives 2, but 2.5 gives
    // no integer. The limits themselves are included, so 4294967295.0 fits UInt and -2147483648.0
    // fits Int. Bools, texts and absent values are not numbers, and the text "5" is not parsed.
    const Conversion cases[] = {
        {Value(5), 5, 5u, 5.0},
        {Value(-1), -1, std::nullopt, -1.0},
        {Value(5u), 5, 5u, 5.0},
        {Value(3000000000u), std::nullopt, 3000000000u, 3e9},
        {Value(2.0), 2, 2u, 2.0},
        {Value(-2.0), -2, std::nullopt, -2.0},
        {Value(2.5), std::nullopt, std::nullopt, 2.5},
        {Value(1e10), std::nullopt, std::nullopt, 1e10},
        {Value(4294967295.0), std::nullopt, 4294967295u, 4294967295.0},
        {Value(-2147483648.0), std::numeric_limits<std::int32_t>::min(), std::nullopt,
         -2147483648.0},
        {Value(true), std::nullopt, std::nullopt, std::nullopt},
        {Value("5"), std::nullopt, std::nullopt, std::nullopt},
        {Value(), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Conversion& c : cases) {
        // Labels a failing row with its type and number; rows that are not numbers show -999.
        SCOPED_TRACE(std::string(qv::record::typeName(c.in.type())) + " " +
                     std::to_string(c.in.asReal(-999)));
        EXPECT_EQ(c.in.toInt(), c.toInt);
        EXPECT_EQ(c.in.toUInt(), c.toUInt);
        EXPECT_EQ(c.in.toReal(), c.toReal);
    }
    EXPECT_FALSE(Value(nan).toInt().has_value());
    // NaN has no row in the table because it never equals itself, so comparing the optionals would
    // fail even on a right result.
    EXPECT_TRUE(std::isnan(*Value(nan).toReal()));
    EXPECT_EQ(Value(2.5).asInt(7), 7);  // the fallback, never 2
    // 1 does not count as true, just as 5 below does not become a text.
    EXPECT_FALSE(Value(1).toBool().has_value());
    EXPECT_FALSE(Value(5).toText().has_value());
}

TEST(RecordValue, EqualityIsExactListSearchIsByNumberValue) {
    EXPECT_NE(Value(5), Value(5u));
    EXPECT_NE(Value(5), Value(5.0));
    EXPECT_EQ(Value(Array{1, "a", Map{{"k", true}}}), Value(Array{1, "a", Map{{"k", true}}}));
    EXPECT_NE(Value(Map{{"k", 1}}), Value(Map{{"k", 1u}}));

    Array levels{0, 3u, 7.0};
    // The search matches the Int 3 with 3u, although == calls them different.
    EXPECT_EQ(levels.indexOf(3), 1u);
    EXPECT_EQ(levels.indexOf(7), 2u);
    EXPECT_FALSE(levels.contains("3"));
    Map a, b;
    Array maps{a};
    // Both maps are empty, so comparing contents would find b as well. Containers are searched by
    // identity, unlike in the == checks above.
    EXPECT_TRUE(maps.contains(a));
    EXPECT_FALSE(maps.contains(b));  // an equal but different map is not this one
}

TEST(RecordValue, ArrayEditing) {
    Array a{1, 2, 3, 4};
    // The arguments are start and count: taking two elements from index 1 leaves 1 and 4.
    a.removeAt(1, 2);
    EXPECT_EQ(Value(a), Value(Array{1, 4}));
    a.removeAt(5);  // past the end: nothing
    a[3] = 9;       // writing past the end grows with absent values
    EXPECT_EQ(a.size(), 4u);
    // The list is now 1, 4, absent, 9, so index 2 is the gap that the write left.
    EXPECT_TRUE(a.at(2).isAbsent());
    EXPECT_EQ(a.back(), Value(9));
    EXPECT_EQ(a.pop(), Value(9));
    EXPECT_TRUE(a.at(100).isAbsent());
    EXPECT_TRUE(Array().pop().isAbsent());
}

TEST(RecordValue, CloneIsDeepAndKeepsTheShapeOfSharing) {
    Map rec;
    Array shared{1};
    rec["a"] = shared;
    rec["b"] = shared;
    rec["self"] = rec;  // a record that holds itself

    // clone() has to keep track of the containers it has already copied. Otherwise a and b would
    // get separate arrays, and following self would never end.
    Map copy = rec.clone();
    EXPECT_FALSE(copy.sameAs(rec));
    EXPECT_FALSE(copy["a"].asArray().sameAs(shared));
    EXPECT_TRUE(copy["a"].asArray().sameAs(copy["b"].asArray()));
    // The copy's self must lead to the copy; a handle back to rec would tie the two records
    // together.
    EXPECT_TRUE(copy["self"].asMap().sameAs(copy));
    copy["a"].asArray().push(2);
    EXPECT_EQ(shared.size(), 1u);
    rec["self"] = Value();  // let the cycles go
    copy["self"] = Value();
}
