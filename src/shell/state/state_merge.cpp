// The merge, step by step in the game's order.
#include "shell/state/state_merge.h"

#include "content/languages.h"

#include "shell/state/field_conversion.h"
#include "shell/state/level_records.h"
#include "shell/state/state_keys.h"
#include "shell/state/state_migrations.h"

namespace qv::shell {

namespace {

void restoreTableKeys(const record::Map& rec, StateFields& fields) {
    for (const KeyRule& rule : keyTable()) {
        if (rule.restore == Restore::IfPresent && rec.has(rule.key)) {
            restoreField(fields, rule, rec.get(rule.key));
        } else if (rule.restore == Restore::Always) {
            if (!restoreField(fields, rule, rec.get(rule.key))) clearField(fields, rule);
        }
    }
}

// A record from an older build, another device or the cloud may name a language this game
// does not have, or a number outside the list: an unknown name reads as English, number and
// all, and a broken number follows the name, so the marked button, the texts and the item lists agree. Field
// and key both, so the file heals with the next save.
void restoreLanguage(record::Map& rec, StateFields& fields) {
    const int position = content::positionOfLabel(fields.languge);
    if (position == 0) {
        fields.languge = std::string(content::labelAtPosition(1));
        if (rec.has("languge")) rec["languge"] = fields.languge;
    }
    if (fields.str3.empty()) return;
    const bool numberOfTheList = std::to_string(content::positionOrEnglish(fields.str3)) == fields.str3;
    if (position != 0 && numberOfTheList) return;
    fields.str3 = std::to_string(position == 0 ? 1 : position);
    rec["str3"] = fields.str3;
}

void restoreCompleted(const record::Map& rec, StateFields& fields) {
    if (auto completed = rec.get(kCompletedKey).toMap()) fields.CompletedLevels = *completed;
}

void restoreVersions(const record::Map& rec, StateFields& fields) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (auto version = toFieldInt(rec.get(levelVersionKey(level)))) fields.L[level] = *version;
    }
}

void restoreMistakeRecover(const record::Map& rec, StateFields& fields) {
    if (auto done = toFieldBool(rec.get(kMistakeRecoverKey))) fields.mistakeRecover = *done;
}

void restoreVideoFlags(const record::Map& rec, StateFields& fields) {
    for (int level = 1; level <= kLevelCount; ++level)
        for (int part = 1; part <= kVideoParts; ++part)
            if (auto opened = toFieldBool(rec.get(videoFlagKey(level, part))))
                fields.puzzlevideo_var[level][part] = *opened;
}

}  // namespace

void mergeRecord(record::Map& rec, StateFields& fields) {
    restoreTableKeys(rec, fields);
    restoreLanguage(rec, fields);
    restoreCompleted(rec, fields);
    restoreVersions(rec, fields);
    restoreMistakeRecover(rec, fields);  // before the repair reads it
    migrateLists(rec, fields);
    restoreLevelRecords(rec, fields);
    restoreVideoFlags(rec, fields);
}

}  // namespace qv::shell
