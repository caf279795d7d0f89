// The shell's state record and its typed fields: loaded once at start-up, merged into the
// fields, saved whole after every change, replaced whole by the cloud copy. GameShell owns
// one and offers its operations under the same names.
//
// The convention of every writer: set the field, set the key to the same value, then save:
//   fields().LangEnter = true; stateRecord()["LangEnter"] = true; storeData1();
// Arrays and maps are shared between field and key, so a change made in place through
// either one is saved without assigning the key again.
#pragma once

#include <functional>
#include <string>

#include "platform/record/value.h"
#include "platform/storage/private_storage.h"
#include "shell/state/state_fields.h"
#include "shell/state/state_file.h"

namespace qv::shell {

class StateStore {
public:
    // The storage outlives the store. The fields start at their defaults.
    explicit StateStore(const storage::PrivateStorage& storage);

    StateFields& fields() { return fields_; }
    const StateFields& fields() const { return fields_; }
    record::Map& stateRecord() { return record_; }
    const record::Map& stateRecord() const { return record_; }

    // Every field to its default, as the start-up step before the load does.
    void setDefaults() { fields_ = StateFields(); }

    // Start-up: a fresh record; then the file's record, merged when it holds tcoin. A file
    // without tcoin is emptied (its record stays in memory and is written back by the next
    // save); a missing file is created empty; an unreadable one leaves the fresh record and
    // the defaults. Never fails to its caller.
    void loadStateFile();

    // Copies totalCoins to tcoin and writes the whole record. Never fails to its caller: a
    // failed save keeps the last good file and the game goes on with its state in memory.
    // True when the file was written.
    bool storeData1();
    // The same, first storing levelMap as the record of level ssst (the level being played),
    // field and key; a number that is no level stores no map.
    bool storeData1(const record::Map& levelMap, int ssst);

    // Merges the current record into the fields, then refreshes the coin displays.
    void retriveDatas1();

    // Adopts a whole record from the cloud copy: it becomes the state record (its known keys
    // given the key table's types), is merged when it holds tcoin, and is saved. Fields whose
    // keys it lacks keep their values.
    void replaceStateRecord(const record::Map& cloudRecord);

    // The map a level is handed and fills: Game1 .. Game30, the very map the record holds
    // once stored. A number that is no level gets an unused map that is never saved.
    record::Map& levelRecord(int level);
    // A completed level starts afresh: a new empty map under "Game" + level, field and key.
    // Saved with the next save.
    void clearLevelRecord(int level);

    // The coin refresh that ends every merge (updateCoins); at start-up it has nothing to show.
    void setUpdateCoins(std::function<void()> updateCoins) {
        updateCoins_ = std::move(updateCoins);
    }

    // How many saves were asked for since the store was made (written or not).
    std::size_t saveCount() const { return saveCount_; }

    // Why the last load or save went wrong, for the debug channel; empty after success.
    const std::string& lastError() const { return lastError_; }

private:
    const storage::PrivateStorage& storage_;
    StateFile file_;
    StateFields fields_;
    record::Map record_;
    std::function<void()> updateCoins_;
    std::string lastError_;
    std::size_t saveCount_ = 0;
};

}  // namespace qv::shell
