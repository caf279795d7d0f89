// The state file's encoding: exact round trips, a fixed byte layout, and refusal of anything
// damaged or hostile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/record/cbor_codec.h"

using qv::record::Array;
using qv::record::CodecLimits;
using qv::record::decodeCbor;
using qv::record::encodeCbor;
using qv::record::Map;
using qv::record::Type;
using qv::record::Value;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The integers sit on both sides of points where the encoding grows: 23 and 24, 255 and 256, 65535
// and 65536. Negatives store -1 - n, so theirs fall one lower, at -24 and -25.
Map everyKind() {
    Map level{{"saved", true}, {"inv", Array{1, 2, Value(), 4}}, {"deep", Map{{"x", Array{}}}}};
    return Map{
        {"ints", Array{0, 1, 23, 24, 255, 256, 65535, 65536, -1, -24, -25, -256, -257,
                       std::numeric_limits<std::int32_t>::max(),
                       std::numeric_limits<std::int32_t>::min()}},
        {"uints", Array{0u, 5u, 255u, 70000u, std::numeric_limits<std::uint32_t>::max()}},
        {"reals", Array{0.0, -0.0, 1.5, 5.0, -3.25, 1e300, 5e-324,
                        std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}},
        {"texts", Array{"", "english", std::string("a\0b", 3), "\xd8\xb9\xd8\xb1\xd8\xa8"}},
        {"bools", Array{true, false}},
        {"Game12", level},
        {"empty", Map{}},
        {"", "empty key"},
    };
}

// A refusal is recorded without stopping the test, and the empty bytes then fail to decode as
// well.
Bytes encoded(const Value& v) {
    auto r = encodeCbor(v);
    EXPECT_TRUE(r) << r.error();
    return r ? *r : Bytes{};
}

}  // namespace

TEST(CborCodec, EveryKindRoundTripsWithItsExactType) {
    Map original = everyKind();
    auto back = decodeCbor(encoded(original));
    ASSERT_TRUE(back) << back.error();
    // The reals include a NaN, so this holds only if record equality counts two NaNs as equal,
    // which a plain double comparison does not.
    EXPECT_EQ(*back, Value(original));  // exact: int32, uint32 and real stay apart
    EXPECT_EQ((*back)["uints"][std::size_t{0}].type(), Type::UInt);
    EXPECT_EQ((*back)["ints"][std::size_t{0}].type(), Type::Int);
    // -0.0 == 0.0 is true for doubles, so a lost sign could slip past a plain comparison.
    EXPECT_TRUE(std::signbit((*back)["reals"][std::size_t{1}].asReal()));
    // An absent array element is written to hold its place; dropping it would move the 4 from
    // index 3 to 2.
    EXPECT_TRUE((*back)["Game12"]["inv"][std::size_t{2}].isAbsent());
}

TEST(CborCodec, AbsentMapEntriesAreNotWritten) {
    Map rec{{"tcoin", 50}};
    rec["gone"];  // looked up, never set
    rec["cleared"] = 1;
    rec["cleared"] = Value();
    auto back = decodeCbor(encoded(rec));
    // An absent entry written as undefined would already stop the test here, since the decoder
    // refuses undefined as a map value.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->asMap().keys(), std::vector<std::string>{"tcoin"});
}

// The layout is the file format: files written by earlier builds must stay readable.
TEST(CborCodec, ByteLayoutIsFixed) {
    struct Case {
        Value v;
        Bytes bytes;
    };
    // Negatives store -1 - n: -500 becomes 499, which is 0x01f3. The unsigned 5 ends in the same
    // byte as the signed 5, and only the tag before it keeps the types apart. The map is built
    // with b first yet comes out with a first.
    const Case cases[] = {
        {Value(5), {0x05}},
        {Value(500), {0x19, 0x01, 0xf4}},
        {Value(-1), {0x20}},
        {Value(-500), {0x39, 0x01, 0xf3}},
        {Value(5u), {0xd9, 0xa5, 0xd1, 0x05}},
        {Value(1.5), {0xfb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}},
        {Value(true), {0xf5}},
        {Value("ab"), {0x62, 'a', 'b'}},
        {Value(Array{1, Value()}), {0x82, 0x01, 0xf7}},
        {Value(Map{{"b", 1}, {"a", false}}), {0xa2, 0x61, 'a', 0xf4, 0x61, 'b', 0x01}},
    };
    for (const Case& c : cases) EXPECT_EQ(encoded(c.v), c.bytes) << typeName(c.v.type());
}

TEST(CborCodec, ReadsWhatOtherWritersMayUseForTheSameValues) {
    struct Case {
        Bytes bytes;
        Value v;
    };
    // An untagged integer becomes Int if it fits and UInt otherwise: 3000000000 is above
    // 2147483647 but below 2^32. The comparison below is exact, so a wrong type fails too.
    const Case cases[] = {
        {{0x1a, 0x00, 0x00, 0x00, 0x05}, Value(5)},               // not the shortest form
        {{0x1a, 0xb2, 0xd0, 0x5e, 0x00}, Value(3000000000u)},     // too big for an int32
        {{0xf9, 0x3e, 0x00}, Value(1.5)},                         // half float
        {{0xfa, 0x3f, 0xc0, 0x00, 0x00}, Value(1.5)},             // single float
        {{0xf6}, Value()},                                        // null
        {{0xa2, 0x61, 'a', 0xf6, 0x61, 'b', 0x01}, Value(Map{{"b", 1}})},  // null map value: left out
    };
    for (const Case& c : cases) {
        auto r = decodeCbor(c.bytes);
        ASSERT_TRUE(r) << r.error();
        EXPECT_EQ(*r, c.v);
    }
}

TEST(CborCodec, EveryCutShortFileIsUnreadable) {
    Bytes full = encoded(everyKind());
    // Containers state their count and texts their length up front, so a cut at any point leaves
    // something owed. The full length is left out because it does decode.
    for (std::size_t n = 0; n < full.size(); ++n) {
        Bytes part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(decodeCbor(part)) << "prefix of " << n << " bytes";
    }
}

TEST(CborCodec, MalformedAndHostileInputIsUnreadable) {
    // The range cases sit just outside the limits: 0x100000000 is one above the largest UInt, and
    // a stored 0x80000000 means -2147483649, one below the smallest Int. A null map value is
    // dropped, but its key still counts as seen. The huge counts claim far more than the bytes
    // that follow, so a count must not size an allocation unchecked.
    const std::pair<const char*, Bytes> cases[] = {
        {"trailing byte", {0x05, 0x05}},
        {"indefinite array", {0x9f, 0x01, 0xff}},
        {"break alone", {0xff}},
        {"byte string", {0x41, 0x00}},
        {"unknown tag", {0xc1, 0x05}},
        {"unsigned tag on text", {0xd9, 0xa5, 0xd1, 0x61, 'a'}},
        {"unsigned tag beyond 32 bits", {0xd9, 0xa5, 0xd1, 0x1b, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"integer beyond 32 bits", {0x1b, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"negative beyond 32 bits", {0x3a, 0x80, 0x00, 0x00, 0x00}},
        {"reserved information", {0x1c}},
        {"unknown simple value", {0xf0}},
        {"map with integer key", {0xa1, 0x01, 0x01}},
        {"repeated map key", {0xa2, 0x61, 'a', 0x01, 0x61, 'a', 0x02}},
        {"undefined map value", {0xa1, 0x61, 'a', 0xf7}},
        {"repeated map key after a null", {0xa2, 0x61, 'a', 0xf6, 0x61, 'a', 0x01}},
        {"huge array count", {0x9b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
        {"huge map count", {0xbb, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {"huge text length", {0x7b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 'a'}},
        {"garbage", {0xde, 0xad, 0xbe, 0xef, 0x00, 0x13, 0x37}},
    };
    for (const auto& [why, bytes] : cases) EXPECT_FALSE(decodeCbor(bytes)) << why;
}

TEST(CborCodec, DepthAndSizeLimitsHoldBothWays) {
    CodecLimits limits;
    limits.maxDepth = 8;
    auto nested = [](std::size_t depth) {
        // nested(2) gives 81 81 01, the array [[1]]. The innermost number adds no level, so depth
        // 8 passes under maxDepth 8.
        Bytes b(depth, 0x81);  // arrays of one element, depth deep
        b.push_back(0x01);
        return b;
    };
    EXPECT_TRUE(decodeCbor(nested(8), limits));
    EXPECT_FALSE(decodeCbor(nested(9), limits));
    EXPECT_FALSE(decodeCbor(nested(100000)));  // the default limit, no stack overflow

    Value deep = 1;
    for (int i = 0; i < 9; ++i) deep = Array{deep};
    EXPECT_FALSE(encodeCbor(deep, limits));

    // Fresh limits restore the default depth, so only the size can cause the refusals below.
    limits = CodecLimits{};
    limits.maxBytes = 64;
    Bytes big = encoded(Value(std::string(100, 'x')));
    EXPECT_FALSE(decodeCbor(big, limits));
    EXPECT_FALSE(encodeCbor(Value(std::string(100, 'x')), limits));
}

TEST(CborCodec, ARecordThatHoldsItselfCannotBeWrittenAndFailsFast) {
    Map rec;
    // Assignment stores a shared handle, not a copy, so every key leads back to rec itself. The
    // encoder has to give up at the first path that gets too deep, not try the others.
    for (int i = 0; i < 10; ++i) rec["k" + std::to_string(i)] = rec;  // 10^64 paths
    auto r = encodeCbor(rec);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
    // rec holds handles to itself and would never be released with the cycle left in place.
    rec.clear();
}
