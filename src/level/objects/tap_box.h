// TapBox (behaviour "TapBox"): a box that opens on a tap and offers the item inside. Frame 1
// (label "a1") is closed; frames 2 to the open frame (label "a2") its opening. The tap stores
// the box's flag at once (a box left before it opens is open on the next visit), disarms the
// box and opens it 200 ms later, without locking input. Variant A (and every box with
// `clearsHints`) clears the hint overlays at the tap.
#pragma once

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class TapBox : public SceneObject {
public:
    static constexpr const char* kBehaviour = "TapBox";
    static constexpr time::Millis kOpenDelay = 200;

protected:
    void onConstruct() override;

private:
    void appear();
    void tapped();
    void opened();
    int openFrame() const;
};

}  // namespace qv::level::objects
