// The logo animation; see jrv_logo.h.
#include "shell/jrv_logo.h"

namespace qv::shell {

void JrvLogo::onConstruct() {
    stop();
    if (totalFrames() < 2) return;
    addFrameScript(totalFrames(), [this] {
        stop();
        if (auto ended = std::move(ended_)) {
            ended_ = nullptr;
            ended();
        }
    });
}

void JrvLogo::playFromStart(std::function<void()> ended) {
    ended_ = std::move(ended);
    if (totalFrames() < 2) {  // nothing to play: the splash ends at once
        if (auto e = std::move(ended_)) e();
        return;
    }
    gotoAndPlay(2);
}

}  // namespace qv::shell
