// `fgameCong`, the level-complete panel: page 1 rests; page 2 is the panel, which writes the
// number of the completed level into `Lnum` when it is entered. The level writes the score
// and wires next and play-again; the shell wires its own buttons.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

class fgameCong : public KitClip {
public:
    static constexpr const char* kBehaviour = "fgameCong";
    static constexpr int kPanelPage = 2;
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::kit
