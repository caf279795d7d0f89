// The names of a level's inventory items in the player's language, as the heads-up display
// shows them while an item is pressed.
#pragma once

#include <string>
#include <string_view>

#include "content/text_table.h"

namespace qv::content {

// Key of item `itemId` of level `level` in the translation table: "level1.item.3".
std::string itemNameKey(int level, int itemId);

// The item's name in the language whose position the stored language number names ("1" to
// "21"). An empty number or "0" (no language chosen yet), and anything that is not a position,
// give the English name. An item the table does not know gives the empty text.
std::string_view itemName(const TextTable& table, int level, int itemId, std::string_view languageNumber);

}  // namespace qv::content
