// Dispatch of translated lifecycle signals to the app's handlers.
#include "platform/system/system_events.h"

#include <SDL_hints.h>

namespace qv::system {

// Asks SDL to deliver the Android back button as a key event, then turns each translated signal
// into one handler call.
void setSystemEventHints() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

bool SystemEvents::handle(const SDL_Event& event) {
    const auto signal = translator_.translate(event);
    if (!signal) return false;
    const std::function<void()>* handler = nullptr;
    switch (*signal) {
        case AppSignal::Deactivate: handler = &handlers_.onDeactivate; break;
        case AppSignal::Activate: handler = &handlers_.onActivate; break;
        case AppSignal::Back: handler = &handlers_.onBack; break;
        case AppSignal::Quit: handler = &handlers_.onQuit; break;
    }
    // A handler left empty is skipped, yet the event still counts as handled because it gave a
    // signal.
    if (*handler) (*handler)();
    return true;
}

}  // namespace qv::system
