// Switching the window in and out of desktop full screen; keeping the game landscape.
#include "platform/system/display_mode.h"

#include <SDL_hints.h>
#include <SDL_video.h>

namespace qv::system {

bool DisplayMode::setImmersive(bool on) {
    if (!window_) return false;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    immersive_ = on;
    return true;
}

void DisplayMode::requestLandscape() {
    // Read by SDL on phones whenever the orientation is decided.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    landscape_ = true;
}

}  // namespace qv::system
