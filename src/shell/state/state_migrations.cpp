// List migrations and the one-time repair of isWaitingTimeArr.
#include "shell/state/state_migrations.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "shell/state/field_conversion.h"
#include "shell/state/state_keys.h"

namespace qv::shell {

namespace {

using LegacyKey = std::string (*)(int);

// The field takes the record's list itself, when the record holds one.
bool takeList(const record::Map& rec, std::string_view key, record::Array& field) {
    auto list = rec.get(key).toArray();
    if (!list) return false;
    field = *list;
    return true;
}

// A list the record lacks: 0, then every level whose legacy key is present, in rising order,
// appended to the field's current list, which then goes into the record.
void rebuildList(record::Map& rec, std::string_view key, record::Array& field, LegacyKey legacy) {
    field.push(0);
    for (int level = 1; level <= kLevelCount; ++level)
        if (rec.has(legacy(level))) field.push(level);
    rec[key] = field;
}

// Earlier versions could leave the level after the last opened one closed: open it unless
// the last one was ever entered. Runs once in a record's life.
void repairWaitingTimes(record::Map& rec, StateFields& fields) {
    record::Array& open = fields.isWaitingTimeArr;
    // An empty list or a last entry that is no level number has nothing to repair.
    auto last = open.empty() ? std::nullopt : toFieldInt(open.back());
    if (last && *last < std::numeric_limits<std::int32_t>::max() &&
        !rec.has(legacyEnteredKey(*last))) {
        open.push(*last + 1);
        rec[kWaitingTimeKey] = open;
    }
    fields.mistakeRecover = true;
    rec[kMistakeRecoverKey] = true;
}

}  // namespace

void migrateLists(record::Map& rec, StateFields& fields) {
    if (!takeList(rec, kWalkthroughKey, fields.arrWalkthroughEnabled))
        rebuildList(rec, kWalkthroughKey, fields.arrWalkthroughEnabled, legacyWalkthroughKey);
    if (!takeList(rec, kAllreadyEnterKey, fields.isAllreadyEnterArr))
        rebuildList(rec, kAllreadyEnterKey, fields.isAllreadyEnterArr, legacyEnteredKey);
    if (takeList(rec, kWaitingTimeKey, fields.isWaitingTimeArr)) {
        if (!fields.mistakeRecover) repairWaitingTimes(rec, fields);
    } else {
        rebuildList(rec, kWaitingTimeKey, fields.isWaitingTimeArr, legacyWaitingKey);
    }
}

}  // namespace qv::shell
