// The cloud copy as the game reads it before it takes it: the count of completed levels a
// body names, the checks a record passes before it may replace the local one, and the keys
// that describe this device and so stay as they are when a cloud record is adopted.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/record/value.h"
#include "platform/result.h"

namespace qv::services {

// The saved game's name and the description every upload sets.
inline constexpr const char* kCloudSaveName = "quorSaveFile";
inline constexpr const char* kCloudSaveDescription = "Saved game of quorvane";
// The state record key naming the account this device last synced with.
inline constexpr const char* kCloudAccountKey = "CloudAccount";

// Keys of the state record that belong to this device, not to the player's progress: the
// cached package versions L1 to L30, the launch counter, the consent, the promotion cache,
// the packages to delete, the first-time check and the account it was made with.
std::span<const std::string_view> deviceLocalKeys();
bool isDeviceLocalKey(std::string_view key);

// A count of completed levels as a body holds it: a number, or the decimal text of one.
std::optional<double> readLevelCount(const record::Value& v);

// Why `rec` may not replace the local record: empty when it may. It must hold an integer
// tcoin, a whole LearderValue from 0 to 30 and a completion map `completed`; the level
// records Game1 to Game30, where present, must be maps.
std::string cloudRecordFault(const record::Map& rec);

// The record to adopt from a cloud body: parsed (the known keys with the key table's types),
// checked, and with the device's own keys taken from `local` (absent there, absent here).
// A new record: neither argument is changed.
Result<record::Map> adoptableCloudRecord(std::string_view body, const record::Map& local);
// The same for a body already parsed.
Result<record::Map> adoptableCloudRecord(const record::Map& cloud, const record::Map& local);

}  // namespace qv::services
