// SlotHolder (behaviour "SlotHolder"): a holder of three slots that the inventory fills. Frame 1
// (label "a1") shows the slot images whose use flags are set; once the holder's flag is set the
// inventory plays it from frame 2 and it comes to rest on its label "a2" (its last frame if it
// has no other). A holder that `opens` on a further flag (the ring puzzle solved) waits at "a2",
// where its filling leads to the scene `leadsTo` (variant B as the filling starts, variant A
// when it comes to rest), and shows its last frame once that flag is set. The last frame offers
// the holder's items; when all are taken its `spentControl` is hidden.
#pragma once

#include "level/objects/scene_object.h"

namespace qv::level::objects {

class SlotHolder : public SceneObject {
public:
    static constexpr const char* kBehaviour = "SlotHolder";
    static constexpr const char* kRestLabel = "a2";

protected:
    void onConstruct() override;
    void itemTaken() override;

private:
    void appear();
    void fillStarts();
    void atRest();
    void lastFrame();
    void showSlots(bool all);
    int restFrame() const;
    bool filling_ = false;
};

}  // namespace qv::level::objects
