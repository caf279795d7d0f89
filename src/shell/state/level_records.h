// The shell side of the level records Game1 to Game30: one map of progress per level, which
// the level, the shell field and the record key all name, so the level's changes reach the
// file with the shell's next save of any kind.
#pragma once

#include "platform/record/value.h"
#include "shell/state/state_fields.h"

namespace qv::shell {

inline bool isLevelNumber(int level) { return level >= 1 && level <= kLevelCount; }

// Merge step: each field takes the record's map itself; a level the record lacks gets a new
// empty map that stays out of the record until that level's map is stored.
void restoreLevelRecords(const record::Map& rec, StateFields& fields);
// Puts levelMap under "Game" + level, field and key. False, with nothing changed, for a
// number that is no level.
bool storeLevelRecord(record::Map& rec, StateFields& fields, int level,
                      const record::Map& levelMap);

}  // namespace qv::shell
