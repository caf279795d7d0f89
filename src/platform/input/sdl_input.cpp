// SDL mouse and finger events to the pointer router.
#include "platform/input/sdl_input.h"

#include <SDL_touch.h>

namespace qv::input {

// Feeds SDL events to the router as a single pointer. owner_ records whether the mouse or a finger
// holds the current touch: a press is accepted only when it is None, and moves and releases count
// only from the holder. Release, focus loss and backgrounding set it back to None, so the next
// press can start a new touch.
SdlInput::SdlInput(PointerRouter& router, int windowWidth, int windowHeight) : router_(router) {
    setWindowSize(windowWidth, windowHeight);
}

void SdlInput::setWindowSize(int width, int height) {
    // A size of zero or less falls back to the stage's own, so fromWindow never divides by zero
    // and then maps one to one.
    width_ = width > 0 ? width : display::Stage::kWidth;
    height_ = height > 0 ? height : display::Stage::kHeight;
}

display::Point SdlInput::fromWindow(double x, double y) const {
    // In a window 1280 wide, x = 640 lands at half the stage width, whatever the height does.
    return {x * display::Stage::kWidth / width_, y * display::Stage::kHeight / height_};
}

display::Point SdlInput::fromNormalised(double x, double y) {
    return {x * display::Stage::kWidth, y * display::Stage::kHeight};
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes from touches are left to the finger cases below; other
            // buttons are not handled.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const display::Point p = fromWindow(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN && owner_ == Owner::None) {
                owner_ = Owner::Mouse;
                router_.press(p);
            } else if (e.type == SDL_MOUSEBUTTONUP && owner_ == Owner::Mouse) {
                owner_ = Owner::None;
                router_.release(p);
            }
            // Reported as handled even when a finger owns the touch and the router heard nothing.
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            if (owner_ == Owner::Mouse) router_.move(fromWindow(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const display::Point p = fromNormalised(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) {
                if (owner_ != Owner::None) return true;  // a second finger
                owner_ = Owner::Finger;
                touch_ = e.tfinger.touchId;
                finger_ = e.tfinger.fingerId;
                router_.press(p);
                return true;
            }
            // Both ids must match those stored at the press, so a second finger moving or lifting
            // neither drags nor ends the first one's touch.
            if (owner_ != Owner::Finger || e.tfinger.touchId != touch_ || e.tfinger.fingerId != finger_) return true;
            if (e.type == SDL_FINGERMOTION) {
                router_.move(p);
            } else {
                owner_ = Owner::None;
                router_.release(p);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                setWindowSize(e.window.data1, e.window.data2);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && owner_ != Owner::None) {
                owner_ = Owner::None;
                router_.cancel();
            }
            // Window events are acted on but reported as unhandled, since they are not pointer
            // events.
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            if (owner_ != Owner::None) {
                owner_ = Owner::None;
                router_.cancel();
            }
            return false;
        default:
            return false;
    }
}

}  // namespace qv::input
