// Reading and writing the state file.
#include "shell/state/state_file.h"

#include <span>

#include "platform/record/cbor_codec.h"
#include "shell/state/state_keys.h"

namespace qv::shell {

StateFile::ReadResult StateFile::read() const {
    ReadResult out;
    if (!storage_.exists(kStateFileName)) return out;
    // Set before the first attempt, so each early return below reports Unreadable, and only a
    // decoded map turns it into Read.
    out.status = Status::Unreadable;
    auto bytes = storage_.readFile(kStateFileName, limits_.maxBytes, &out.error);
    if (!bytes) {
        if (out.error.empty()) out.error = "cannot read the file";
        return out;
    }
    auto value = record::decodeCbor(*bytes, limits_);
    if (!value) {
        out.error = value.error();
        return out;
    }
    auto map = value->toMap();
    if (!map) {
        out.error = "the file holds no record";
        return out;
    }
    out.status = Status::Read;
    out.record = *map;
    return out;
}

storage::IoResult StateFile::write(const record::Map& rec) const {
    // The whole record is encoded before the storage is touched, so a failure here never starts a
    // write.
    auto bytes = record::encodeCbor(rec, limits_);
    if (!bytes) return {false, bytes.error()};
    return storage_.writeFileAtomic(kStateFileName, std::span<const std::uint8_t>(*bytes));
}

storage::IoResult StateFile::makeEmpty() const {
    // The name exists afterwards, so the next read gets past the Missing check and ends as
    // Unreadable unless a save came first.
    return storage_.writeFileAtomic(kStateFileName, std::span<const std::uint8_t>());
}

}  // namespace qv::shell
