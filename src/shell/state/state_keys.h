// The keys of the state record: their names, the field each one mirrors, how the merge
// restores it, and the names of the key families (levels, video-solution pages, legacy keys).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "shell/state/state_fields.h"

namespace qv::shell {

inline constexpr std::string_view kStateFileName = "Quorvane.conf";
inline constexpr std::string_view kCoinsKey = "tcoin";  // marks a valid record
inline constexpr std::string_view kCompletedKey = "completed";
inline constexpr std::string_view kDataKey = "data";  // in every record made fresh
inline constexpr std::string_view kMistakeRecoverKey = "mistakeRecover";
inline constexpr std::string_view kWaitingTimeKey = "isWaitingTimeArr";
inline constexpr std::string_view kAllreadyEnterKey = "isAllreadyEnterArr";
inline constexpr std::string_view kWalkthroughKey = "arrWalkthroughEnabled";

enum class Restore {
    IfPresent,    // copied into its field only when the record holds it
    Always,       // copied even when absent: false or 0 then
    NotRestored,  // written, never read back
    OwnStep,      // restored by a step of its own (completed map, lists, repair flag)
};

using FieldRef =
    std::variant<bool StateFields::*, std::int32_t StateFields::*, std::uint32_t StateFields::*,
                 double StateFields::*, std::string StateFields::*, record::Array StateFields::*,
                 record::Map StateFields::*>;

struct KeyRule {
    std::string_view key;
    FieldRef field;
    Restore restore;
    bool integerItems = false;  // an array whose numbers are int32 (level numbers, coins)
};

// Every single key that has a field; the families below are not listed.
std::span<const KeyRule> keyTable();
const KeyRule* findKeyRule(std::string_view key);

std::string levelRecordKey(int level);          // "Game7"
std::string levelVersionKey(int level);         // "L7"
std::string videoFlagKey(int level, int part);  // "puzzlevideo_var_1" + level + part: "..._1308"
// Keys of earlier versions, read only by the list migrations; only their presence counts.
std::string legacyWalkthroughKey(int level);  // "isWalkthroughEnabled_level_id_" + level
std::string legacyEnteredKey(int level);      // "isAllreadyEnter_level_" + level
std::string legacyWaitingKey(int level);      // "isWaitingTimeRemove_level_" + level

}  // namespace qv::shell
