// The list migrations and the one-time repair of the merge: records of earlier versions kept
// one key per level where today's keep one list, and one earlier version forgot to open the
// level after the last one opened.
#pragma once

#include "platform/record/value.h"
#include "shell/state/state_fields.h"

namespace qv::shell {

// Restores arrWalkthroughEnabled, isAllreadyEnterArr and isWaitingTimeArr, in that order:
// a list the record holds is taken by reference; a missing one is rebuilt from the legacy
// keys onto the field's current list and stored in the record. A kept isWaitingTimeArr is
// repaired once, while mistakeRecover is false. Changes the record; saves nothing.
void migrateLists(record::Map& rec, StateFields& fields);

}  // namespace qv::shell
