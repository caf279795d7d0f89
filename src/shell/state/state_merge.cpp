// The merge, step by step in the game's order.
#include "shell/state/state_merge.h"

#include <charconv>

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

// A language the game does not have, from an old, damaged or foreign record, counts as
// English: every screen can show it and the language screen marks a button that exists.
void repairLanguage(record::Map& rec, StateFields& fields) {
    int position = 0;
    const std::string& str3 = fields.str3;
    const auto [end, ec] = std::from_chars(str3.data(), str3.data() + str3.size(), position);
    const bool numberKnown = str3.empty() || (ec == std::errc() && end == str3.data() + str3.size() &&
                                              content::languageAt(position) != nullptr);
    if (numberKnown && content::positionOfLabel(fields.languge) != 0) return;
    fields.languge = std::string(content::labelAtPosition(1));
    if (!str3.empty()) fields.str3 = "1";
    rec["languge"] = fields.languge;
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
    repairLanguage(rec, fields);
    restoreCompleted(rec, fields);
    restoreVersions(rec, fields);
    restoreMistakeRecover(rec, fields);  // before the repair reads it
    migrateLists(rec, fields);
    restoreLevelRecords(rec, fields);
    restoreVideoFlags(rec, fields);
}

}  // namespace qv::shell
