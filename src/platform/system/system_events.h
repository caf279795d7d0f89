// What the app's event loop calls for each SDL event: translates it and runs the matching
// handler. Also sets, before SDL starts, the hints that make these events arrive.
#pragma once

#include <functional>

#include "platform/system/lifecycle_translator.h"

namespace qv::system {

struct LifecycleHandlers {
    std::function<void()> onDeactivate;
    std::function<void()> onActivate;
    std::function<void()> onBack;
    std::function<void()> onQuit;
};

// Call before SDL_Init: on Android the back button then arrives as SDLK_AC_BACK instead
// of closing the app.
void setSystemEventHints();

class SystemEvents {
public:
    explicit SystemEvents(LifecycleHandlers handlers) : handlers_(std::move(handlers)) {}

    // True when the event gave a signal and its handler ran; a repeat of the state the
    // app is already in gives none.
    bool handle(const SDL_Event& event);
    bool active() const { return translator_.active(); }

private:
    LifecycleTranslator translator_;
    LifecycleHandlers handlers_;
};

}  // namespace qv::system
