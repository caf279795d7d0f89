// Draws the stage with SDL's software renderer into a 1024 × 600 image in memory: for
// screenshots and the pixel tests. Needs no window and works with SDL_VIDEODRIVER=dummy.
// Its output is the reference: golden images come only from here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/result.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/stage_drawer.h"
#include "platform/render/text_renderer.h"

namespace qv::render {

class SoftwareCanvas : public Renderer {
public:
    // `text` may be shared with another renderer; without one the canvas makes its own.
    explicit SoftwareCanvas(std::shared_ptr<TextRenderer> text = nullptr);
    ~SoftwareCanvas() override;
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False when SDL could not make the surface or renderer; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    bool render(display::Stage& stage) override;
    // Draws now, changed or not, and leaves the change mark alone (a screenshot must not
    // change what the window shows next).
    void draw(display::Stage& stage);

    // 0xAARRGGBB of a pixel of the last drawing; 0 outside the image.
    std::uint32_t pixel(int x, int y) const;
    const SDL_Surface* surface() const { return surface_.get(); }
    // Writes the last drawing as PNG; the value is the path written.
    Result<std::string> savePng(const std::string& path) const;

    StageDrawer& drawer() { return *drawer_; }

private:
    std::shared_ptr<TextRenderer> text_;
    SurfacePtr surface_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageDrawer> drawer_;
    std::string error_;
};

}  // namespace qv::render
