// The drawing core shared by every renderer: walks the display tree back to front onto the
// current target of an SDL_Renderer. Invisible subtrees are skipped; alpha multiplies down
// the tree (each object is drawn with the product of its own alpha and its ancestors');
// transforms compose fully, so rotated, mirrored and non-uniformly scaled nesting is exact.
// Art, shapes and text are rasterised at the pixel size they are shown and cached; an object
// with a glow is drawn offscreen once with its halo and reused while it stays unchanged.
#pragma once

#include <optional>

#include <SDL2/SDL.h>

#include <cstdint>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/image_cache.h"
#include "platform/render/pixel_scale.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"

namespace qv::render {

class StageDrawer {
public:
    struct Limits {
        std::size_t imageBytes = ImageCache::kDefaultCapBytes;
        std::size_t textBytes = 32u << 20;
        std::size_t glowBytes = 64u << 20;
    };

    StageDrawer(SDL_Renderer* renderer, TextRenderer& text, Limits limits);
    StageDrawer(SDL_Renderer* renderer, TextRenderer& text) : StageDrawer(renderer, text, Limits{}) {}

    // Clears the current target to the background colour and draws the stage. `output` maps
    // stage units to the target's pixels.
    void drawStage(display::Stage& stage, const display::Affine& output, int targetWidth, int targetHeight);

    void setBackground(SDL_Color c) { background_ = c; }
    // Drops every cached texture (after the renderer lost its textures, or to free memory).
    void clearCaches();

    // For tests and the frame statistics.
    const ImageCache& images() const { return images_; }
    std::size_t textRenderCount() const { return textRenders_; }
    std::size_t glowRenderCount() const { return glowRenders_; }

private:
    PixelScale shownScale(const display::Affine& m) const;
    void drawObject(const display::DisplayObject& o, const display::Affine& parent, double alpha);
    void drawContent(const display::DisplayObject& o, const display::Affine& m, double alpha);
    void drawBitmap(const display::Bitmap& b, const display::Affine& m, double alpha);
    void drawText(const display::TextField& t, const display::Affine& m, double alpha);
    void drawShape(const display::Shape& s, const display::Affine& m, double alpha);
    // A clip with a window: its children clipped to it.
    void drawWindowed(const display::Clip& clip, const display::Affine& m, double alpha);
    // The renderer's clip rectangle to `clip_` (none: the whole target).
    void applyClip();
    void drawGlowing(const display::DisplayObject& o, const display::Affine& m, double alpha);
    SizedTexture renderGlow(const display::DisplayObject& o, const display::Rect& bounds, PixelScale scale,
                            int padX, int padY, double blurX, double blurY);
    void drawTexture(const SizedTexture& t, const display::Affine& m, double alpha);

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    ImageCache images_;
    ObjectTextureCache texts_;
    ObjectTextureCache glows_;
    SDL_Color background_{0, 0, 0, 255};
    display::Affine output_;
    PixelScale outputScale_;
    display::Rect cull_;
    std::optional<SDL_Rect> clip_;  // in target pixels, while drawing inside a window
    std::size_t textRenders_ = 0;
    std::size_t glowRenders_ = 0;
};

}  // namespace qv::render
