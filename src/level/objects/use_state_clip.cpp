// A receptacle; see use_state_clip.h.
#include "level/objects/use_state_clip.h"

namespace qv::level::objects {

void UseStateClip::onConstruct() {
    addFrameScript(1, [this] {
        stop();
        if (!bind()) return;
        if (isView()) takeNoTouches();
        addFrameScript(totalFrames(), [this] { lastFrame(); });
        if (host_->flag(spec_->flag)) gotoAndStop(totalFrames());
    });
    addFrameScript(2, [this] {
        if (host_ && spec_ && !spec_->bubble.empty()) host_->showPart(spec_->bubble, false);
    });
}

void UseStateClip::lastFrame() {
    stop();
    if (!host_ || !spec_) return;
    offerItems();
    if (!spec_->hides.empty() && (spec_->hideNeeds.empty() || host_->flag(spec_->hideNeeds))) {
        host_->hideRoomHotspot(spec_->hides);
    }
    if (spec_->variantA && spec_->hintSlot > 0) host_->markHintSlotSeen(spec_->hintSlot);
}

}  // namespace qv::level::objects
