// A receptacle; see use_state_clip.h.
#include "level/objects/use_state_clip.h"

namespace qv::level::objects {

// Sets up a receptacle's first, second and last frames so that its items are offered on the last,
// reached by playing or by a jump when the flag is set.
void UseStateClip::onConstruct() {
    addFrameScript(1, [this] {
        stop();
        if (!bind()) return;
        if (isView()) takeNoTouches();
        addFrameScript(totalFrames(), [this] { lastFrame(); });
        if (host_->flag(data_->flag)) gotoAndStop(totalFrames());
    });
    addFrameScript(2, [this] {
        if (host_ && data_ && !data_->bubble.empty()) host_->showPart(data_->bubble, false);
    });
}

void UseStateClip::lastFrame() {
    stop();
    if (!host_ || !data_) return;
    offerItems();
    // An empty hideNeeds means no condition; with one named, its flag has to be set by the time
    // this frame runs.
    if (!data_->hides.empty() && (data_->hideNeeds.empty() || host_->flag(data_->hideNeeds))) {
        host_->hideRoomHotspot(data_->hides);
    }
    if (data_->variantA && data_->hintSlot > 0) host_->markHintSlotSeen(data_->hintSlot);
}

}  // namespace qv::level::objects
