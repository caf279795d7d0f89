// `fGamePlayUI`, the heads-up display of a level. When it is created, in a level a shell
// runs, it hides the stand-alone parts (`load_panel`, `mcNewGameInfotxt`) and makes the coin
// counter's earn button open the earn-coins panel; it then writes the number of the loaded
// level into `Lnum`, once. The level, the hint engine and the shell write its other parts.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

class fGamePlayUI : public KitClip {
public:
    static constexpr const char* kBehaviour = "fGamePlayUI";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::kit
