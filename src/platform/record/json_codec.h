// JSON text of a record: the cloud copy, tools and the automation driver. Every number is a
// plain JSON number to any other reader, and the record's number types still survive a round
// trip through this codec:
//
//   int32     a plain integer                          50, -3
//   uint32    an integer with a zero exponent          2e0
//   real      always with a decimal point              50.0, 0.25, 1.0e+300
//             NaN and infinities, which JSON lacks, are written as null (read back absent)
//   absent    null in an array; left out of a map
//
// Reading text from elsewhere: a plain integer is an int32 when it fits, else a uint32 when it
// fits, else a real; an integer in exponent form without a point is a uint32 when it is a
// whole number in range, else a real; a number with a point is a real; null is absent. A
// repeated key keeps its last value. Callers that know a key's type convert further.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/record/codec_limits.h"
#include "platform/record/value.h"
#include "platform/result.h"

namespace qv::record {

// Fails when the value nests deeper than the limit or the text would exceed the size limit.
// Texts that are not valid UTF-8 have their bad bytes replaced by U+FFFD.
Result<std::string> toJsonText(const Value& value, const CodecLimits& limits = {});
// One whole JSON value, or an error; never a partial value.
Result<Value> fromJsonText(std::string_view text, const CodecLimits& limits = {});

// The same value as an nlohmann document (int32, uint32 and real keep their kinds); values
// nested deeper than maxDepth become null.
nlohmann::json toJson(const Value& value, std::size_t maxDepth = CodecLimits{}.maxDepth);
// An nlohmann document as a value: integers as the reading rules above say, floating-point
// numbers as reals (the document no longer knows how they were written), depth-limited.
Value fromJson(const nlohmann::json& json, std::size_t maxDepth = CodecLimits{}.maxDepth);

}  // namespace qv::record
