// `Sharepop`, the continue-or-new popup of the start screen: hidden when created; a tap on
// `btnContinue` hides it and sends the scene clip (its parent) to "game". The level wires
// `btnPlay` (a new game); `lang1` is its question.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

class Sharepop : public KitClip {
public:
    static constexpr const char* kBehaviour = "Sharepop";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::kit
