// Pieces the economy's panels share; see panel_parts.h.
#include "economy/panel_parts.h"

#include "platform/display/text_field.h"

namespace qv::economy {

// Null is returned for a null holder, for a name not found and for an object that is not a Clip,
// so calls can be chained. The pointer does not own the clip.
display::Clip* clipIn(display::Clip* holder, std::string_view name) {
    if (!holder) return nullptr;
    return dynamic_cast<display::Clip*>(holder->findByPath(name).get());
}

display::DisplayObject* touchedControl(const display::Event& event, const display::Clip& panel) {
    for (display::DisplayObject* o = event.target; o && o != &panel; o = o->parent()) {
        // Climbing from a label inside btnClose stops at btnClose, whose parent is mcHintPuzzle;
        // without that second test the result would be mcHintPuzzle itself. A touch on the panel's
        // own surface gives null.
        if (o->parent() == &panel || (o->parent() && o->parent()->name() == "mcHintPuzzle")) return o;
    }
    return nullptr;
}

void showLanguage(display::Clip* holder, std::string_view name, const std::string& languge) {
    display::Clip* text = clipIn(holder, name);
    if (text && !languge.empty() && text->frameOfLabel(languge) > 0) text->gotoAndStop(languge);
}

void showLanguageEverywhere(display::Clip* holder, const std::string& languge) {
    if (!holder || languge.empty()) return;
    for (const auto& child : holder->children()) {
        auto* clip = dynamic_cast<display::Clip*>(child.get());
        if (!clip) continue;
        // A clip that has the language's page is not searched further; only clips without one are
        // descended into.
        if (clip->frameOfLabel(languge) > 0) {
            clip->gotoAndStop(languge);
        } else {
            showLanguageEverywhere(clip, languge);
        }
    }
}

void showBalance(display::Clip* panel, std::int32_t coins) {
    if (!panel) return;
    display::setTextOf(panel->findByPath("txtCoins").get(), std::to_string(coins));
}

}  // namespace qv::economy
