// Load, save, merge and cloud adoption of the state record.
#include "shell/state/state_store.h"

#include "shell/state/field_conversion.h"
#include "shell/state/level_records.h"
#include "shell/state/state_keys.h"
#include "shell/state/state_merge.h"

namespace qv::shell {

namespace {

// Holds no tcoin, so it does not count as a valid record until a save adds that key.
record::Map freshRecord() { return record::Map{{std::string(kDataKey), record::Map()}}; }

}  // namespace

StateStore::StateStore(const storage::PrivateStorage& storage)
    : storage_(storage), file_(storage), record_(freshRecord()) {}

void StateStore::loadStateFile() {
    lastError_.clear();
    record_ = freshRecord();
    // Without its directory no save could ever succeed.
    if (auto made = storage_.ensureDirectory(); !made) lastError_ = made.error;

    StateFile::ReadResult read = file_.read();
    switch (read.status) {
        case StateFile::Status::Missing:
            if (auto r = file_.makeEmpty(); !r) lastError_ = r.error;
            break;
        case StateFile::Status::Unreadable:
            // The fresh record and the defaults stand; the next save rewrites the file.
            lastError_ = read.error;
            break;
        case StateFile::Status::Read:
            record_ = read.record;
            if (record_.has(kCoinsKey)) {
                retriveDatas1();
            } else if (auto r = file_.makeEmpty(); !r) {
                lastError_ = r.error;
            }
            break;
    }
}

bool StateStore::storeData1() {
    ++saveCount_;
    // The field wins over the key: with totalCoins 50 and a key set to 80, 50 is saved. This also
    // gives each saved record the key that the next load looks for before merging.
    record_[kCoinsKey] = fields_.totalCoins;
    storage::IoResult written = file_.write(record_);
    lastError_ = written.error;
    return written.ok;
}

bool StateStore::storeData1(const record::Map& levelMap, int ssst) {
    storeLevelRecord(record_, fields_, ssst, levelMap);
    return storeData1();
}

void StateStore::retriveDatas1() {
    mergeRecord(record_, fields_);
    // Runs after the merge, so the displays can show the merged coins. The test is needed because
    // calling an empty std::function throws.
    if (updateCoins_) updateCoins_();
}

void StateStore::replaceStateRecord(const record::Map& cloudRecord) {
    record_ = cloudRecord;
    // Comes before both the merge and the save, so the file gets the table's types too, such as
    // SessionNumber as uint32 7 instead of a plain 7.
    normalizeKeyTypes(record_);
    if (record_.has(kCoinsKey)) retriveDatas1();
    storeData1();
}

record::Map& StateStore::levelRecord(int level) {
    // Slot 0 serves all numbers that are no level, so the index stays inside the array and the
    // reference is valid.
    return fields_.Game[isLevelNumber(level) ? level : 0];
}

void StateStore::clearLevelRecord(int level) {
    // A new map takes the old one's place instead of the old one being emptied, so changes made
    // through a handle to the old map no longer reach the record.
    storeLevelRecord(record_, fields_, level, record::Map());
}

}  // namespace qv::shell
