// The event table of the lifecycle translator.
#include "platform/system/lifecycle_translator.h"

namespace qv::system {

// Reduces SDL events to app signals. Window and app events pass through become, which compares the
// wanted state with active_ and reports only changes, while Back and Quit leave that state alone.
std::optional<AppSignal> LifecycleTranslator::become(bool active) {
    if (active == active_) return std::nullopt;
    active_ = active;
    return active ? AppSignal::Activate : AppSignal::Deactivate;
}

std::optional<AppSignal> LifecycleTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // One action can raise several of these events: from the active state, focus
                    // lost gives Deactivate and a minimize after it gives nothing.
                    return become(false);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return become(true);
                default:
                    return std::nullopt;
            }
        // Shares active_ with the window events, so going to the background after losing focus
        // does not deactivate twice.
        case SDL_APP_WILLENTERBACKGROUND:
            return become(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return become(true);
        case SDL_KEYDOWN:
            // Holding the key must not step back through every screen.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                return AppSignal::Back;
            return std::nullopt;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return AppSignal::Quit;
        default:
            return std::nullopt;
    }
}

}  // namespace qv::system
