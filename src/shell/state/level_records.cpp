// Restoring and storing the level records.
#include "shell/state/level_records.h"

#include "shell/state/state_keys.h"

namespace qv::shell {

void restoreLevelRecords(const record::Map& rec, StateFields& fields) {
    for (int level = 1; level <= kLevelCount; ++level) {
        auto map = rec.get(levelRecordKey(level)).toMap();
        // Assigned even when the record lacks the level, so a later merge leaves no progress of an
        // earlier record in the field.
        fields.Game[level] = map ? *map : record::Map();
    }
}

bool storeLevelRecord(record::Map& rec, StateFields& fields, int level,
                      const record::Map& levelMap) {
    // Game has a slot 0, so 0 must be refused as well as 31.
    if (!isLevelNumber(level)) return false;
    fields.Game[level] = levelMap;
    rec[levelRecordKey(level)] = levelMap;
    return true;
}

}  // namespace qv::shell
