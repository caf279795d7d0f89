// The binary encoding of a record: CBOR (RFC 8949), definite lengths, one value.
//
//   absent            in an array: undefined (0xf7); in a map: the entry is left out
//   boolean           false / true (0xf4 / 0xf5)
//   int32             major type 0 when non-negative, major type 1 when negative
//   uint32            tag kUnsignedTag around major type 0
//   real              always a 64-bit float (0xfb), NaN and infinities included
//   text              major type 3, the bytes as held
//   array, map        major types 4 and 5; map keys are texts, in key order
//
// Tagging the rarer of the two integer types keeps a non-negative int32 and a uint32 apart
// while the common int32 stays one byte. Reading is stricter than RFC 8949 requires: anything
// this encoding does not produce (byte strings, other tags, indefinite lengths, non-text or
// repeated map keys, integers beyond 32 bits, trailing bytes) makes the input unreadable, and
// so does any input beyond the limits. Half and single floats are read as reals, and null as
// absent (a map entry holding null is left out, as the game would have written it).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/record/codec_limits.h"
#include "platform/record/value.h"
#include "platform/result.h"

namespace qv::record {

// A tag from the first-come range, private to the game's files.
inline constexpr std::uint64_t kUnsignedTag = 42449;

// Fails when the value nests deeper than the limit (a record that holds itself does) or its
// encoding would exceed the size limit.
Result<std::vector<std::uint8_t>> encodeCbor(const Value& value, const CodecLimits& limits = {});
// One whole value, or an error saying what is wrong; never a partial value.
Result<Value> decodeCbor(std::span<const std::uint8_t> bytes, const CodecLimits& limits = {});

}  // namespace qv::record
