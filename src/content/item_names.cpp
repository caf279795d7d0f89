// Item names by level, item id and stored language number.
#include "content/item_names.h"

#include <charconv>

namespace qv::content {

std::string itemNameKey(int level, int itemId) {
    return "level" + std::to_string(level) + ".item." + std::to_string(itemId);
}

std::string_view itemName(const TextTable& table, int level, int itemId, std::string_view languageNumber) {
    int position = 0;
    const char* end = languageNumber.data() + languageNumber.size();
    const auto [last, error] = std::from_chars(languageNumber.data(), end, position);
    if (error != std::errc() || last != end || !languageAt(position)) position = 1;
    return table.text(itemNameKey(level, itemId), labelAtPosition(position));
}

}  // namespace qv::content
