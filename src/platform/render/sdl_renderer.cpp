// The windowed renderer: a stage target texture and one stretching copy per frame.
#include "platform/render/sdl_renderer.h"

#include <algorithm>

#include "platform/render/gpu_probe.h"

namespace qv::render {

// Sets up an SDL renderer, accelerated if possible and otherwise software, and shows the stage
// through an intermediate texture. Each render call first lets ensureTarget follow the window
// size, then has the drawer paint the stage into the target and copies that to the window. A frame
// is skipped when the stage is unmarked, the window size is unchanged and redraw_ is false.
Result<std::unique_ptr<SdlRenderer>> SdlRenderer::create(SDL_Window* window, std::shared_ptr<TextRenderer> text,
                                                         Options options) {
    using R = Result<std::unique_ptr<SdlRenderer>>;
    if (!window) return R::fail("no window");
    SDL_Renderer* r = nullptr;
    if (hardwareRenderingLikely(window))
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    const bool accelerated = r != nullptr;
    if (!r) {
        // Presented straight to the window, not through an OpenGL texture: without a card
        // that would load the very software OpenGL this avoids.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) return R::fail(std::string("cannot create a renderer: ") + SDL_GetError());
    if (!text) text = std::make_shared<TextRenderer>();
    return R::ok(std::unique_ptr<SdlRenderer>(new SdlRenderer(r, accelerated, std::move(text), options)));
}

// text_ must stay declared before drawer_ in the class: members are initialised in that order, and
// the drawer is built from *text_.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool accelerated, std::shared_ptr<TextRenderer> text,
                         Options options)
    : renderer_(renderer), accelerated_(accelerated), options_(options), text_(std::move(text)),
      drawer_(std::make_unique<StageDrawer>(renderer, *text_)) {
    drawer_->setBackground(options_.background);
}

SdlRenderer::~SdlRenderer() {
    // Textures must go before the renderer that made them. Left to the members' own destructors,
    // they would be released after SDL_DestroyRenderer.
    drawer_.reset();
    target_.reset();
    SDL_DestroyRenderer(renderer_);
}

// Makes the target match the window; true when it was made anew (everything must be drawn).
bool SdlRenderer::ensureTarget() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (target_ && w == outputW_ && h == outputH_) return false;
    outputW_ = w;
    outputH_ = h;
    int tw = display::Stage::kWidth, th = display::Stage::kHeight;
    // Each side is raised separately: an 800 × 1200 window gets a 1024 × 1200 target.
    if (options_.targetAtWindowResolution) {
        tw = std::max(tw, w);
        th = std::max(th, h);
    }
    if (!target_ || tw != targetW_ || th != targetH_) {
        target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th));
        SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeLinear);
        targetW_ = tw;
        targetH_ = th;
    }
    // Also true when only the window size changed and the target was kept, as from 800 × 500 to
    // 900 × 550: the window still needs a new copy.
    return true;
}

void SdlRenderer::deviceReset() {
    drawer_->clearCaches();
    target_.reset();
    redraw_ = true;
}

bool SdlRenderer::render(display::Stage& stage) {
    const bool resized = ensureTarget();
    // The stage's mark and redraw_ are left set, so the pending change is drawn once a target can
    // be made.
    if (!target_) return false;
    if (!stage.needsRedraw() && !resized && !redraw_) return false;
    SDL_SetRenderTarget(renderer_, target_.get());
    // The axes scale independently: a 2048 × 600 target gives 2 across and 1 down.
    const display::Affine output{static_cast<double>(targetW_) / display::Stage::kWidth, 0, 0,
                                 static_cast<double>(targetH_) / display::Stage::kHeight, 0, 0};
    drawer_->drawStage(stage, output, targetW_, targetH_);
    SDL_SetRenderTarget(renderer_, nullptr);
    stage.markDrawn();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Copies without blending, so alpha left in the target cannot let the black clear colour show
    // through.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, target_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    redraw_ = false;
    return true;
}

}  // namespace qv::render
