// The JSON form of a record (the cloud copy): plain JSON to others, exact types to us.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/record/json_codec.h"

using qv::record::Array;
using qv::record::CodecLimits;
using qv::record::fromJson;
using qv::record::fromJsonText;
using qv::record::Map;
using qv::record::toJson;
using qv::record::toJsonText;
using qv::record::Type;
using qv::record::Value;

namespace {

std::string text(const Value& v) {
    auto r = toJsonText(v);
    EXPECT_TRUE(r) << r.error();
    return r ? *r : std::string();
}

Value parsed(const std::string& json) {
    auto r = fromJsonText(json);
    EXPECT_TRUE(r) << json << ": " << r.error();
    return r ? *r : Value();
}

}  // namespace

TEST(JsonCodec, RoundTripKeepsIntegerAndRealTypes) {
    Map rec{
        {"tcoin", 50},
        {"neg", std::numeric_limits<std::int32_t>::min()},
        {"SessionNumber", 2u},
        {"umax", std::numeric_limits<std::uint32_t>::max()},
        {"lastVer", 3.0},
        {"tiny", 5e-324},
        {"huge", 1e300},
        {"languge", "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a \"quoted\"\n"},
        {"SpentCount", Array{"", 0, 0, 5}},
        {"holes", Array{1, Value(), 3}},
        {"Game3", Map{{"saved", true}, {"inner", Map{{"u", 7u}, {"r", -0.5}}}}},
    };
    Value back = parsed(text(rec));
    // Each number kind has its own spelling: 50 for Int, 2e0 for UInt, 3.0 for Real. The types
    // checked below come back from that spelling alone.
    EXPECT_EQ(back, Value(rec));
    EXPECT_EQ(back["SessionNumber"].type(), Type::UInt);
    EXPECT_EQ(back["lastVer"].type(), Type::Real);
    EXPECT_EQ(back["Game3"]["inner"]["u"].type(), Type::UInt);
}

TEST(JsonCodec, WritesPlainJsonNumbers) {
    EXPECT_EQ(text(Value(50)), "50");
    EXPECT_EQ(text(Value(-3)), "-3");
    EXPECT_EQ(text(Value(2u)), "2e0");
    EXPECT_EQ(text(Value(50.0)), "50.0");
    EXPECT_EQ(text(Value(0.25)), "0.25");
    EXPECT_EQ(text(Value(1e300)), "1.0e+300");
    // JSON has no number for NaN, so it does not survive this form, while the CBOR one keeps it.
    EXPECT_EQ(text(Value(std::numeric_limits<double>::quiet_NaN())), "null");
    EXPECT_EQ(text(Value(Map{{"b", Array{true, Value()}}, {"a", 1}})),
              R"({"a":1,"b":[true,null]})");

    // What another JSON reader sees: the same numbers.
    auto peer = nlohmann::json::parse(text(Value(Map{{"u", 7u}, {"r", 2.0}, {"i", 3}})));
    EXPECT_EQ(peer["u"].get<double>(), 7.0);
    EXPECT_EQ(peer["r"].get<double>(), 2.0);
    EXPECT_EQ(peer["i"].get<int>(), 3);
}

TEST(JsonCodec, ReadsPlainNumbersFromOtherWritersSensibly) {
    // Without a point or exponent a number becomes the first of Int, UInt and Real that holds it:
    // 3000000000 is past Int and 99999999999 past UInt. An exponent without a point means UInt if
    // the value fits, so 1e3 is 1000u, but 1e20 and -2e0 fall back to Real. A point means Real,
    // even for 2.0.
    Value v = parsed(R"({"a":50,"b":-5,"c":3000000000,"d":1.5,"e":1e3,"f":1e20,
                         "g":-2e0,"h":99999999999,"i":2.0,"j":null,"k":[null]})");
    struct Case {
        const char* key;
        Value expected;
    };
    const Case cases[] = {
        {"a", Value(50)},   {"b", Value(-5)},     {"c", Value(3000000000u)},
        {"d", Value(1.5)},  {"e", Value(1000u)},  {"f", Value(1e20)},
        {"g", Value(-2.0)}, {"h", Value(99999999999.0)}, {"i", Value(2.0)},
    };
    for (const Case& c : cases) EXPECT_EQ(v[c.key], c.expected) << c.key;
    // A null map value reads as a missing key, while the null in the list keeps its place and is
    // counted.
    EXPECT_FALSE(v.has("j"));
    EXPECT_TRUE(v["k"][std::size_t{0}].isAbsent());
    EXPECT_EQ(v["k"].asArray().size(), 1u);
}

TEST(JsonCodec, BadTextIsUnreadable) {
    const char* cases[] = {
        "", "{", R"({"a":1)", R"({"a":})", "nul", "{'a':1}", R"({"a":1} x)", "[1,]",
        R"({"a":1e999})", "\xff",
    };
    for (const char* c : cases) EXPECT_FALSE(fromJsonText(c)) << c;

    std::string deep(100000, '[');  // far beyond the depth limit: refused, no stack overflow
    // The brackets are closed again, so the refusal cannot be put down to unfinished text.
    EXPECT_FALSE(fromJsonText(deep + std::string(100000, ']')));
    CodecLimits small;
    small.maxBytes = 10;
    // The text is well formed but 15 bytes long, over the limit of 10.
    EXPECT_FALSE(fromJsonText(R"({"tcoin":50000})", small));
}

TEST(JsonCodec, InvalidUtf8InATextIsReplacedNotFatal) {
    // The literal is split because b is a hex digit and would be read as part of the \xff escape.
    // The one bad byte comes back as the three bytes of U+FFFD.
    Value v = parsed(text(Value(Map{{"t", "a\xff" "b"}})));
    EXPECT_EQ(v["t"].asText(), "a\xef\xbf\xbd" "b");
}

TEST(JsonCodec, NlohmannDocumentsKeepTheNumberKinds) {
    nlohmann::json j = toJson(Value(Map{{"i", 1}, {"u", 1u}, {"r", 1.0}, {"a", Array{Value()}}}));
    // is_number_integer() is also true for unsigned numbers, so the second check is what shows
    // that the value is signed.
    EXPECT_TRUE(j["i"].is_number_integer() && !j["i"].is_number_unsigned());
    EXPECT_TRUE(j["u"].is_number_unsigned());
    EXPECT_TRUE(j["r"].is_number_float());
    EXPECT_TRUE(j["a"][0].is_null());

    // The library's parser stores 50 as unsigned, yet fromJson() must give Int: in a parsed
    // document, unsigned only means that there was no minus sign.
    Value back = fromJson(nlohmann::json::parse(R"({"tcoin":50,"x":-1,"y":0.5,"s":"t"})"));
    EXPECT_EQ(back, Value(Map{{"tcoin", 50}, {"x", -1}, {"y", 0.5}, {"s", "t"}}));
}
