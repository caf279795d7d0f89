// The in-memory software canvas.
#include "platform/render/software_canvas.h"

#include <SDL2/SDL_image.h>

#include <filesystem>

namespace qv::render {

// On failure renderer_ and drawer_ both stay null, so drawer() may be called only when ok() is
// true.
SoftwareCanvas::SoftwareCanvas(std::shared_ptr<TextRenderer> text)
    : text_(text ? std::move(text) : std::make_shared<TextRenderer>()) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, display::Stage::kWidth, display::Stage::kHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (!renderer_) {
        error_ = std::string("software renderer unavailable: ") + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<StageDrawer>(renderer_, *text_);
}

SoftwareCanvas::~SoftwareCanvas() {
    drawer_.reset();  // its textures belong to the renderer
    // The renderer draws into surface_, which is a member and so is freed only after this body has
    // run.
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool SoftwareCanvas::render(display::Stage& stage) {
    if (!stage.needsRedraw()) return false;
    draw(stage);
    stage.markDrawn();
    return true;
}

void SoftwareCanvas::draw(display::Stage& stage) {
    if (!renderer_) return;
    drawer_->drawStage(stage, display::Affine{}, display::Stage::kWidth, display::Stage::kHeight);
    // SDL may queue draw calls; presenting carries them out, so that pixel() and savePng() find
    // the finished picture in the surface.
    SDL_RenderPresent(renderer_);
}

std::uint32_t SoftwareCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    return row[x];
}

Result<std::string> SoftwareCanvas::savePng(const std::string& path) const {
    if (!surface_) return Result<std::string>::fail("no image to save");
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure to create the folder is not reported here: the write below then fails and its
    // message is returned. A bare file name has no parent and skips this step.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0)
        return Result<std::string>::fail("cannot write " + path + ": " + IMG_GetError());
    return Result<std::string>::ok(path);
}

}  // namespace qv::render
