// From SDL's events to the app's lifecycle signals, as pure logic: losing focus, being
// minimised or hidden, or going to the background deactivates; regaining focus, being
// restored or coming to the foreground activates. Only changes are signalled, so one trip
// away (which SDL reports as several events) gives one deactivate and one activate.
// Escape and the Android back key (AC_BACK) are the Back key; a quit request is Quit.
#pragma once

#include <SDL_events.h>

#include <optional>

namespace qv::system {

enum class AppSignal { Deactivate, Activate, Back, Quit };

class LifecycleTranslator {
public:
    std::optional<AppSignal> translate(const SDL_Event& event);
    bool active() const { return active_; }

private:
    std::optional<AppSignal> become(bool active);

    bool active_ = true;  // the app starts in the foreground
};

}  // namespace qv::system
