// A three-slot holder; see slot_holder.h.
#include "level/objects/slot_holder.h"

namespace qv::level::objects {

// Drives a holder through filling, rest and last frame by scripts placed on those frames. appear()
// binds, registers the scripts and jumps to the rest frame if the holder's flag is set.
// fillStarts() raises filling_, and atRest() or lastFrame() clears it, which tells a fill that has
// just played from a return to a holder filled earlier.
int SlotHolder::restFrame() const {
    const int rest = frameOfLabel(kRestLabel);
    return rest > 0 ? rest : totalFrames();
}

void SlotHolder::onConstruct() {
    addFrameScript(1, [this] { appear(); });
}

void SlotHolder::appear() {
    stop();
    if (!bind()) return;
    if (isView()) takeNoTouches();
    addFrameScript(2, [this] { fillStarts(); });
    // When the rest frame is also the last, only lastFrame() is registered, so the items are
    // offered without waiting for opens.
    if (restFrame() != totalFrames()) addFrameScript(restFrame(), [this] { atRest(); });
    addFrameScript(totalFrames(), [this] { lastFrame(); });
    if (host_->flag(data_->flag)) {
        showSlots(true);
        gotoAndStop(restFrame());
        return;
    }
    showSlots(false);
}

void SlotHolder::showSlots(bool all) {
    for (const auto& slot : data_->slots) showChild(slot.image, all || host_->flag(slot.flag));
}

void SlotHolder::fillStarts() {
    if (!host_ || !data_) return;
    filling_ = true;
    showSlots(true);
    if (!data_->bubble.empty()) host_->showPart(data_->bubble, false);
    const bool waits = !data_->opens.empty() && !host_->flag(data_->opens);
    if (!data_->variantA && waits && !data_->leadsTo.empty() && !isView()) host_->goToScene(data_->leadsTo);
}

void SlotHolder::atRest() {
    stop();
    if (!host_ || !data_) return;
    showSlots(true);
    if (data_->opens.empty() || host_->flag(data_->opens)) {
        // Solved before the holder was filled: it opens without asking for the puzzle again.
        gotoAndStop(totalFrames());
        return;
    }
    const bool filled = filling_;
    filling_ = false;
    if (filled && data_->variantA && !data_->leadsTo.empty() && !isView()) host_->goToScene(data_->leadsTo);
}

void SlotHolder::lastFrame() {
    stop();
    if (!host_ || !data_) return;
    filling_ = false;
    showSlots(true);
    offerItems();
    // Called without a pick-up here, because the items may all have been taken on an earlier
    // visit; a holder with no items hides the control too.
    itemTaken();
}

void SlotHolder::itemTaken() {
    if (!data_->spentControl.empty() && allTaken()) showChild(data_->spentControl, false);
}

}  // namespace qv::level::objects
