// The exit door's frames and tap; see exit_door.h.
#include "level/runtime/exit_door.h"

#include "level/runtime/scene_clip.h"

namespace qv::level::runtime {

// Ties the door's frames to its scene, reporting the start and end of the opening and passing taps
// on to it.
void ExitDoor::onConstruct() {
    addFrameScript(2, [this] {
        if (auto* scene = sceneOf(*this)) scene->exitDoorOpening();
    });
    addFrameScript(kOpenFrame, [this] {
        stop();
        if (auto* scene = sceneOf(*this)) scene->exitDoorOpen();
    });
    addFrameScript(1, [this] {
        auto* scene = sceneOf(*this);
        // With the flag set, the door jumps to its open frame and returns before the tap listener
        // is added.
        if (scene && *scene->state().doorFlag().second) {
            gotoAndStop(kOpenFrame);
            return;
        }
        stop();
        addEventListener(display::EventType::Tap, "door", [this](const display::Event&) {
            if (auto* s = sceneOf(*this)) s->exitDoorTapped(*this);
        });
    });
}

}  // namespace qv::level::runtime
