// The headless renderer: draws nothing, but takes the change mark off the stage as a real
// renderer would, so the frame logic runs the same with and without a window.
#pragma once

#include <cstdint>

#include "platform/render/renderer.h"

namespace qv::render {

class NullRenderer : public Renderer {
public:
    // True for a marked stage: the frame counts as drawn, as it would in a window.
    bool render(display::Stage& stage) override {
        if (!stage.needsRedraw()) return false;
        stage.markDrawn();
        ++frames_;
        return true;
    }
    std::uint64_t framesDrawn() const { return frames_; }

private:
    std::uint64_t frames_ = 0;
};

}  // namespace qv::render
