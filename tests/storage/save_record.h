// Self-describing test records for the save tests: a header (magic, run, index, length)
// followed by `length` copies of one byte derived from run and index, so a reader can tell
// a whole record from a torn one and which save it came from.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace qv::testing {

struct SaveRecordId {
    std::uint32_t run = 0;
    std::uint32_t index = 0;
    bool operator==(const SaveRecordId&) const = default;
};

inline std::uint8_t saveRecordFill(SaveRecordId id) {
    return static_cast<std::uint8_t>(id.run * 31u + id.index * 17u + 1u);
}

// Sizes from one byte to several hundred kilobytes, so some saves take many writes.
inline std::uint32_t saveRecordLength(SaveRecordId id) {
    static constexpr std::uint32_t lengths[] = {1, 4096, 300000, 17, 65539, 150000, 512};
    return lengths[(id.run * 5u + id.index * 3u) % (sizeof lengths / sizeof lengths[0])];
}

inline std::vector<std::uint8_t> makeSaveRecord(SaveRecordId id) {
    const std::uint32_t header[4] = {0x43525651u /* "QVRC" */, id.run, id.index, saveRecordLength(id)};
    std::vector<std::uint8_t> bytes(sizeof header + header[3], saveRecordFill(id));
    std::memcpy(bytes.data(), header, sizeof header);
    return bytes;
}

// The record's id when `bytes` is one whole record, nullopt for anything else.
inline std::optional<SaveRecordId> parseSaveRecord(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t header[4];
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(header, bytes.data(), sizeof header);
    const SaveRecordId id{header[1], header[2]};
    if (header[0] != 0x43525651u || header[3] != saveRecordLength(id) ||
        bytes.size() != sizeof header + header[3])
        return std::nullopt;
    for (std::size_t i = sizeof header; i < bytes.size(); ++i)
        if (bytes[i] != saveRecordFill(id)) return std::nullopt;
    return id;
}

}  // namespace qv::testing
