// HintBubble (behaviour "HintBubble"), the free hint bubbles of level 1's scenes, named
// "mcHint_01" to "mcHint_06": a press shows the game screen's text pages (`mcHintContainer`)
// at the bubble's own page, taken from the two digits of its name. Bubbles never charge and
// record nothing; which one shows when is the scenes' business.
#pragma once

#include <string_view>

#include "platform/display/clip.h"

namespace qv::level::level1 {

class GameMc_1;

// Shows the game screen's text pages at `page`, on top, with the hint panel's frame
// (`mcHint`) when `withPanel`, and the page's text in the level's language.
void showTextPage(GameMc_1& game, int page, bool withPanel);

class HintBubble : public display::Clip {
public:
    static constexpr const char* kBehaviour = "HintBubble";
    static constexpr int kPages = 6;

    // The page a bubble of this name shows: 1 .. 6, or 0 for a name that names none.
    static int pageOf(std::string_view name);

    void checkToShowHint();
    void showHint();
    void hideHint();

protected:
    void onConstruct() override;
};

}  // namespace qv::level::level1
