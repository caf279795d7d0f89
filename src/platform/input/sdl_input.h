// Turns SDL's mouse and touch events into router calls in stage units. The stage is
// stretched to fill the window, so a window point maps by the window's size and a finger's
// normalised 0..1 position by the stage's. One pointer at a time: the first finger (or the
// left mouse button) that goes down owns the touch until it lifts. The mouse is a finger
// too: its moves count only while the left button is held. SDL's mouse events made up from
// touches are dropped, so a touch is not seen twice.
#pragma once

#include <SDL_events.h>

#include "platform/input/pointer_router.h"

namespace qv::input {

class SdlInput {
public:
    SdlInput(PointerRouter& router, int windowWidth, int windowHeight);

    // Window size in the units of SDL's mouse coordinates.
    void setWindowSize(int width, int height);
    // Returns whether the event was a pointer event. Window resizes update the size; losing
    // focus or going to the background cancels the touch (its release would never come).
    bool handle(const SDL_Event& event);

    display::Point fromWindow(double x, double y) const;
    static display::Point fromNormalised(double x, double y);

private:
    enum class Owner { None, Mouse, Finger };

    PointerRouter& router_;
    int width_;
    int height_;
    Owner owner_ = Owner::None;
    SDL_TouchID touch_ = 0;
    SDL_FingerID finger_ = 0;
};

}  // namespace qv::input
