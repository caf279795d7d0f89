// The state record as the body of the cloud saved game: the whole record as JSON text
// (UTF-8, no prefix), and such a body read back as a record.
#pragma once

#include <string>
#include <string_view>

#include "platform/record/value.h"
#include "platform/result.h"

namespace qv::shell {

// Fails only for a record that cannot be written (it holds itself, or is beyond the limits).
Result<std::string> cloudSaveBody(const record::Map& rec);
// A body from any writer: the known keys get the key table's types, so a plain 50 under
// "tcoin" is an int32 and a plain 7 under "SessionNumber" a uint32. Fails for text that is
// not JSON or whose value is not an object.
Result<record::Map> parseCloudSaveBody(std::string_view body);

}  // namespace qv::shell
