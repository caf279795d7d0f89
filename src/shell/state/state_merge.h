// The merge of a state record into the shell's fields (the body of retriveDatas1).
#pragma once

#include "platform/record/value.h"
#include "shell/state/state_fields.h"

namespace qv::shell {

// Copies the record into the fields by the key table's rules, restores the completion map,
// the package versions, the lists (with their migrations and repair), the level records and
// the video-solution flags. Arrays and maps are shared, not copied. The record changes only
// where the migrations and the repair say; nothing is saved.
void mergeRecord(record::Map& rec, StateFields& fields);

}  // namespace qv::shell
