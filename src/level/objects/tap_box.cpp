// A box that opens on a tap; see tap_box.h.
#include "level/objects/tap_box.h"

namespace qv::level::objects {

// Plays a box open after a tap and offers its items on the open frame, which appear() goes to
// directly when the flag is already set.
int TapBox::openFrame() const { return data_ && data_->openFrame > 0 ? data_->openFrame : totalFrames(); }

void TapBox::onConstruct() {
    addFrameScript(1, [this] { appear(); });
}

void TapBox::appear() {
    stop();
    if (!bind()) return;
    addFrameScript(openFrame(), [this] { opened(); });
    if (host_->flag(data_->flag)) {
        gotoAndStop(openFrame());
        return;
    }
    if (isView()) return takeNoTouches();
    setMouseChildren(false);
    arm(*this, [this](const display::Event&) { tapped(); });
}

void TapBox::tapped() {
    if (!host_ || host_->flag(data_->flag)) return;
    if (data_->clearsHints || data_->variantA) host_->clearHintOverlays();
    host_->setFlag(data_->flag);
    disarm(*this);
    later(kOpenDelay, [this] { gotoAndPlay(2); });
}

void TapBox::opened() {
    stop();
    if (isView()) {
        takeNoTouches();
    } else {
        // Undoes the setMouseChildren(false) that made the closed box a single target; without
        // this the item images inside would get no taps.
        setMouseChildren(true);
    }
    offerItems();
}

}  // namespace qv::level::objects
