// The state file "Quorvane.conf" in private storage: the whole record as one CBOR value.
// Every write is atomic, so a save that fails half-way leaves the last good file.
#pragma once

#include <string>

#include "platform/record/codec_limits.h"
#include "platform/record/value.h"
#include "platform/storage/private_storage.h"

namespace qv::shell {

class StateFile {
public:
    enum class Status { Missing, Unreadable, Read };
    struct ReadResult {
        Status status = Status::Missing;
        record::Map record;  // the record read, when Read
        std::string error;   // why, when Unreadable
    };

    explicit StateFile(const storage::PrivateStorage& storage, record::CodecLimits limits = {})
        : storage_(storage), limits_(limits) {}

    // Unreadable covers an empty file, one cut short or damaged, one too big, and one whose
    // value is not a map: none of them yields any part of a record.
    ReadResult read() const;
    // Fails (keeping the last file) when the record cannot be encoded or written.
    storage::IoResult write(const record::Map& rec) const;
    // Leaves a file of zero bytes, written the same atomic way.
    storage::IoResult makeEmpty() const;

private:
    const storage::PrivateStorage& storage_;
    record::CodecLimits limits_;
};

}  // namespace qv::shell
