// The windowed renderer. Draws the stage into a target texture and stretches that texture
// over the whole window in one copy: the game fills the window, it is never letterboxed.
//
// The target is as large as the window's drawable area (at least the stage's 1024 × 600),
// so art and text are rasterised at the size the player sees them and stay sharp on a
// large or high-density window; when asked, it stays at 1024 × 600 and the one copy does
// the stretching.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/result.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/stage_drawer.h"
#include "platform/render/text_renderer.h"

namespace qv::render {

class SdlRenderer : public Renderer {
public:
    struct Options {
        bool targetAtWindowResolution = true;
        SDL_Color background{0, 0, 0, 255};
    };

    // An accelerated renderer for the window, or the software one when there is none.
    static Result<std::unique_ptr<SdlRenderer>> create(SDL_Window* window, std::shared_ptr<TextRenderer> text,
                                                       Options options);
    static Result<std::unique_ptr<SdlRenderer>> create(SDL_Window* window) { return create(window, nullptr, {}); }
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws a changed stage; also draws after the window changed size or invalidate().
    bool render(display::Stage& stage) override;
    // The window's content or the render targets were lost (window exposed, targets reset):
    // the next render() draws even if the stage did not change.
    void invalidate() { redraw_ = true; }
    // The device lost every texture (SDL_RENDER_DEVICE_RESET): drop the caches and the
    // target, so the next render() builds them again.
    void deviceReset();

    bool accelerated() const { return accelerated_; }
    int targetWidth() const { return targetW_; }
    int targetHeight() const { return targetH_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    SdlRenderer(SDL_Renderer* renderer, bool accelerated, std::shared_ptr<TextRenderer> text, Options options);
    bool ensureTarget();

    SDL_Renderer* renderer_;
    bool accelerated_;
    Options options_;
    std::shared_ptr<TextRenderer> text_;
    std::unique_ptr<StageDrawer> drawer_;
    TexturePtr target_;
    int targetW_ = 0, targetH_ = 0;
    int outputW_ = 0, outputH_ = 0;
    bool redraw_ = true;
};

}  // namespace qv::render
