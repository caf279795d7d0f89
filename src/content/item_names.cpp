// Item names by level, item id and stored language number.
#include "content/item_names.h"

namespace qv::content {

std::string itemNameKey(int level, int itemId) {
    return "level" + std::to_string(level) + ".item." + std::to_string(itemId);
}

std::string_view itemName(const TextTable& table, int level, int itemId, std::string_view languageNumber) {
    return table.text(itemNameKey(level, itemId), labelAtPosition(positionOrEnglish(languageNumber)));
}

}  // namespace qv::content
