// What the main loop draws the stage through. A renderer draws only a stage that changed
// since the last draw, then clears its change mark.
#pragma once

#include "platform/display/stage.h"

namespace qv::render {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the stage if it is marked changed and clears the mark; returns whether it drew.
    virtual bool render(display::Stage& stage) = 0;
};

}  // namespace qv::render
