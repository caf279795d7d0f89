// `Settings_panel`, the in-level settings. Its own controls: rate and home (shown only in a
// level a shell runs), restart (on a tap, so a finger that slides off the button restarts
// nothing), support, share, and the close button, which takes the panel off the screen as
// the finger goes down. The level wires `lang_btn`, `pause_btn` and `btnMute` and relabels
// the translated parts on a language change.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

class Settings_panel : public KitClip {
public:
    static constexpr const char* kBehaviour = "Settings_panel";
    using KitClip::KitClip;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::kit
