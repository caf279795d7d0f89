// `PauseUI`, the pause overlay: page 1 idle, page 2 the overlay `MC`. On page 1 it takes no
// touches (it stays on top of the level after the first pause). A press on page 2 goes back
// to page 1, asks the scene clip (its parent) for the sound "soundBg" when the sound is on
// and clears the bridge's pause flag. Nothing else moves it: coming back from the
// background leaves it, and the pause, as they were.
#pragma once

#include "level/kit/kit_clip.h"

namespace qv::level::kit {

class PauseUI : public KitClip {
public:
    static constexpr const char* kBehaviour = "PauseUI";
    static constexpr int kIdlePage = 1;
    static constexpr int kOverlayPage = 2;
    using KitClip::KitClip;

    // The player paused the level and has not resumed it yet.
    bool showsOverlay() const { return currentFrame() == kOverlayPage; }

protected:
    void onConstruct() override;

private:
    void takeTouches(bool take);
    void resume();
};

}  // namespace qv::level::kit
