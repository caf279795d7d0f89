// The code lock's state lamp; see code_lock_state.h.
#include "level/objects/code_lock_state.h"

namespace qv::level::objects {

void CodeLockState::onConstruct() {
    addFrameScript(1, [this] {
        if (!data_ && !bind()) return stop();
        takeNoTouches();
        if (host_->flag(data_->flag)) return gotoAndStop(totalFrames());
        play();
    });
    if (totalFrames() < 3) return;
    // The loop leaves out the last frame; each pass looks again, so the lamp turns as soon
    // as the lock opens.
    addFrameScript(totalFrames() - 1, [this] {
        if (host_ && data_ && host_->flag(data_->flag)) return gotoAndStop(totalFrames());
        gotoAndPlay(1);
    });
}

}  // namespace qv::level::objects
