// ExitDoor (behaviour "ExitDoor"): the level's last door, 20 frames from closed (1) to open
// (20). It is its own tap target; the scene clip that holds it keeps its flag and its timers.
// Shown again with its flag set, it stands open and leads on to the end text.
#pragma once

#include "platform/display/clip.h"

namespace qv::level::runtime {

class ExitDoor : public display::Clip {
public:
    static constexpr const char* kBehaviour = "ExitDoor";
    static constexpr int kOpenFrame = 20;

protected:
    void onConstruct() override;
};

}  // namespace qv::level::runtime
