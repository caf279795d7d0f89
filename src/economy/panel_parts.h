// Small pieces the economy's panels share: a named clip of a panel, the panel's control a
// touch landed on, translated clips sent to the language's page, and the balance written
// into a panel's `txtCoins`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/event.h"

namespace qv::economy {

// The clip named `name` below `holder` (breadth first), or null.
display::Clip* clipIn(display::Clip* holder, std::string_view name);

// The child of `panel` (a direct child, or one of `mcHintPuzzle` inside a container) that
// holds the touched object: controls are told apart by their instance names.
display::DisplayObject* touchedControl(const display::Event& event, const display::Clip& panel);

// A translated clip to the page labelled with the language; nothing when it has none.
void showLanguage(display::Clip* holder, std::string_view name, const std::string& languge);

// Every translated clip below `holder` (those with a page labelled by language names) to the
// language's page: a panel that lives across screens speaks the language of the moment.
void showLanguageEverywhere(display::Clip* holder, const std::string& languge);

// The balance into the panel's `txtCoins`.
void showBalance(display::Clip* panel, std::int32_t coins);

}  // namespace qv::economy
