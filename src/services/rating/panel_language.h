// The language convention of the rating, feedback and contact panels: a translated clip (a
// text, or a button face with a page per language) goes to the page labelled with the
// language's name. A clip without that page stays where it is.
#pragma once

#include <string_view>

#include "platform/display/clip.h"

namespace qv::services {

inline void showPage(display::Clip* holder, std::string_view path, std::string_view languge) {
    if (!holder || languge.empty()) return;
    auto clip = std::dynamic_pointer_cast<display::Clip>(holder->findByPath(path));
    if (clip && clip->frameOfLabel(languge) > 0) clip->gotoAndStop(languge);
}

}  // namespace qv::services
