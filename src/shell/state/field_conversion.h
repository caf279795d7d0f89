// How a value of the record becomes the type of its field, and how a record that came from
// elsewhere (the cloud copy, written by any JSON writer) gets the key table's types back.
//
//   boolean  from a boolean only
//   int32    from any number that is exactly an int32, or a text holding a decimal int32
//   uint32   the same for uint32
//   real     from any number, or a text holding a decimal number
//   text     from a text, or an int32 or uint32 as decimal text
//   array    from an array, taken by reference; map likewise
//
// A value that does not convert leaves an *if present* field as it was and gives an
// *always* field false or 0, as an absent key does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/record/value.h"
#include "shell/state/state_keys.h"

namespace qv::shell {

std::optional<bool> toFieldBool(const record::Value& v);
std::optional<std::int32_t> toFieldInt(const record::Value& v);
std::optional<std::uint32_t> toFieldUInt(const record::Value& v);
std::optional<double> toFieldReal(const record::Value& v);
std::optional<std::string> toFieldText(const record::Value& v);

// Copies v into the field the rule names; false, with the field unchanged, when v does not
// convert. Arrays and maps are shared, not copied.
bool restoreField(StateFields& fields, const KeyRule& rule, const record::Value& v);
// Sets a scalar field to false, 0 or empty: the value of an *always* key that is absent.
void clearField(StateFields& fields, const KeyRule& rule);

// Converts the known keys of rec, in place, to the key table's types where the value
// converts (a plain 7 under "SessionNumber" becomes uint32 7, 3 under "lastVer" real 3.0);
// anything that does not convert stays as it is. Unknown keys and level records are left alone.
void normalizeKeyTypes(record::Map& rec);

}  // namespace qv::shell
