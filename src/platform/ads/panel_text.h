// The centred text fields of the panels the adverts service draws by code (the consent form,
// the rewarded video).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/text_field.h"

namespace qv::ads {

inline std::shared_ptr<display::TextField> centredText(const std::string& value, const std::string& lang, double x,
                                                       double y, double width, double height, double size,
                                                       std::uint32_t color, bool bold) {
    display::TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.align = display::TextAlign::Center;
    style.width = width;
    style.height = height;
    auto field = std::make_shared<display::TextField>(display::TextSpec{value, lang, style});
    field->setPosition(x, y);
    return field;
}

}  // namespace qv::ads
