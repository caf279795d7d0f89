// Traversal and draw calls of the drawing core.
#include "platform/render/stage_drawer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/display/clip.h"
#include "platform/render/content_signature.h"
#include "platform/render/glow.h"
#include "platform/render/quad.h"

namespace qv::render {

StageDrawer::StageDrawer(SDL_Renderer* renderer, TextRenderer& text, Limits limits)
    : renderer_(renderer), text_(text), images_(renderer, limits.imageBytes), texts_(limits.textBytes),
      glows_(limits.glowBytes) {}

void StageDrawer::clearCaches() {
    images_.clear();
    texts_.clear();
    glows_.clear();
}

void StageDrawer::drawStage(display::Stage& stage, const display::Affine& output, int targetWidth,
                            int targetHeight) {
    output_ = output;
    outputScale_ = axisScale(output);
    if (!(outputScale_.x > 0) || !(outputScale_.y > 0)) return;
    cull_ = {0, 0, static_cast<double>(targetWidth), static_cast<double>(targetHeight)};
    clip_.reset();
    applyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, background_.a);
    SDL_RenderClear(renderer_);
    drawObject(stage.root(), output, 1.0);
    // What was removed since the last frame is not drawn again: free its textures now rather
    // than when the caps are reached, so a screen left behind gives its memory back.
    images_.dropExpired();
    texts_.dropExpired();
    glows_.dropExpired();
}

PixelScale StageDrawer::shownScale(const display::Affine& m) const {
    // Only the objects' own scale is quantised; the window's factor is exact, so at scale 1
    // art and text land 1:1 on the target's pixels.
    const PixelScale s = axisScale(m);
    return {quantiseScale(s.x / outputScale_.x) * outputScale_.x, quantiseScale(s.y / outputScale_.y) * outputScale_.y};
}

void StageDrawer::drawObject(const display::DisplayObject& o, const display::Affine& parent, double alpha) {
    if (!o.visible()) return;
    const double a = alpha * o.alpha();
    if (a <= 0) return;
    const display::Affine m = parent * o.localTransform();
    if (o.glow()) {
        drawGlowing(o, m, a);
    } else {
        drawContent(o, m, a);
    }
}

void StageDrawer::drawContent(const display::DisplayObject& o, const display::Affine& m, double alpha) {
    switch (o.kind()) {
    case display::ObjectKind::Clip: {
        const auto& clip = static_cast<const display::Clip&>(o);
        if (clip.clipRect()) {
            drawWindowed(clip, m, alpha);
        } else {
            for (const auto& child : clip.children()) drawObject(*child, m, alpha);
        }
        break;
    }
    case display::ObjectKind::Bitmap:
        drawBitmap(static_cast<const display::Bitmap&>(o), m, alpha);
        break;
    case display::ObjectKind::Text:
        drawText(static_cast<const display::TextField&>(o), m, alpha);
        break;
    case display::ObjectKind::Shape:
        drawShape(static_cast<const display::Shape&>(o), m, alpha);
        break;
    }
}

void StageDrawer::drawWindowed(const display::Clip& clip, const display::Affine& m, double alpha) {
    const display::Rect window = m.mapRect(*clip.clipRect()).intersected(cull_);
    if (window.empty()) return;
    // Whole pixels, rounded at each edge, so that two windows side by side neither overlap
    // nor leave a gap.
    const int left = static_cast<int>(std::lround(window.x)), top = static_cast<int>(std::lround(window.y));
    SDL_Rect pixels{left, top, static_cast<int>(std::lround(window.right())) - left,
                    static_cast<int>(std::lround(window.bottom())) - top};
    if (clip_) SDL_IntersectRect(&pixels, &*clip_, &pixels);
    if (pixels.w <= 0 || pixels.h <= 0) return;
    const std::optional<SDL_Rect> previousClip = clip_;
    const display::Rect previousCull = cull_;
    clip_ = pixels;
    cull_ = window;
    applyClip();
    for (const auto& child : clip.children()) drawObject(*child, m, alpha);
    clip_ = previousClip;
    cull_ = previousCull;
    applyClip();
}

void StageDrawer::applyClip() { SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr); }

void StageDrawer::drawTexture(const SizedTexture& t, const display::Affine& m, double alpha) {
    if (t.texture) drawTexturedRect(renderer_, t.texture.get(), t.width, t.height, t.local, m, alpha, cull_);
}

void StageDrawer::drawBitmap(const display::Bitmap& b, const display::Affine& m, double alpha) {
    const display::Rect local = b.contentBounds();
    if (local.empty() || !m.mapRect(local).intersects(cull_)) return;
    const PixelScale s = shownScale(m);
    if (!(s.x > 0) || !(s.y > 0)) return;
    const SizedTexture* t = images_.image(b.image(), pixelLength(local.width, s.x), pixelLength(local.height, s.y));
    if (t && t->texture) drawTexturedRect(renderer_, t->texture.get(), t->width, t->height, local, m, alpha, cull_);
}

void StageDrawer::drawText(const display::TextField& t, const display::Affine& m, double alpha) {
    if (t.text().empty()) return;
    // Off the target, text is not even laid out; text may run past its box, hence the margin.
    const display::Rect box = t.contentBounds();
    const display::Rect reach{box.x - box.width, box.y - box.height, 3 * box.width, 3 * box.height};
    if (!m.mapRect(reach).intersects(cull_)) return;
    // One font size for both axes: the larger, so the text is never magnified.
    const PixelScale shown = shownScale(m);
    // A text zoomed enormously is rasterised coarser rather than into a giant texture.
    const double scale = std::min(std::max(shown.x, shown.y),
                                  ImageCache::kMaxSide / std::max({1.0, box.width, box.height}));
    if (!(scale > 0)) return;
    const ObjectKey key{&t, t.revision(), std::bit_cast<std::uint64_t>(scale)};
    const SizedTexture* texture = texts_.find(key);
    if (!texture) {
        ++textRenders_;
        TextImage image = text_.render(t.text(), t.lang(), t.style(), scale);
        SizedTexture uploaded = uploadSurface(renderer_, image.surface.get());
        uploaded.local = image.local;
        texture = texts_.insert(key, std::move(uploaded), {}, t.weak_from_this());
    }
    drawTexture(*texture, m, alpha);
}

void StageDrawer::drawShape(const display::Shape& s, const display::Affine& m, double alpha) {
    const PixelScale scale = shownScale(m);
    if (!(scale.x > 0) || !(scale.y > 0)) return;
    if (!m.mapRect(s.contentBounds()).intersects(cull_)) return;
    if (const SizedTexture* t = images_.shape(s, scale)) drawTexture(*t, m, alpha);
}

void StageDrawer::drawGlowing(const display::DisplayObject& o, const display::Affine& m, double alpha) {
    const display::GlowFilter& glow = *o.glow();
    const display::Rect bounds = o.contentBounds();
    if (bounds.empty()) return;
    PixelScale scale = shownScale(m);
    if (!(scale.x > 0) || !(scale.y > 0)) return;
    // Blur is measured in stage units, as the art was made: it does not grow with the object.
    const double blurX = std::max(0.0, glow.blurX) * outputScale_.x;
    const double blurY = std::max(0.0, glow.blurY) * outputScale_.y;
    const int padX = glowPadding(blurX), padY = glowPadding(blurY);
    const double over = std::max((bounds.width * scale.x + 2 * padX) / ImageCache::kMaxSide,
                                 (bounds.height * scale.y + 2 * padY) / ImageCache::kMaxSide);
    if (over > 1) scale = {scale.x / over, scale.y / over};

    std::uint64_t version = contentSignature(o);
    for (double v : {scale.x, scale.y, blurX, blurY, glow.strength, bounds.x, bounds.y, bounds.width, bounds.height})
        version = (version ^ std::bit_cast<std::uint64_t>(v)) * 0x100000001b3ULL;
    const ObjectKey key{&o, version, glow.color};
    const SizedTexture* texture = glows_.find(key);
    if (!texture) {
        ++glowRenders_;
        texture = glows_.insert(key, renderGlow(o, bounds, scale, padX, padY, blurX, blurY), {}, o.weak_from_this());
    }
    if (texture->texture) {
        drawTexture(*texture, m, alpha);
    } else {
        // No offscreen target on this renderer (remembered, not retried every frame): the
        // object at least shows, without its halo.
        drawContent(o, m, alpha);
    }
}

SizedTexture StageDrawer::renderGlow(const display::DisplayObject& o, const display::Rect& bounds, PixelScale scale,
                                     int padX, int padY, double blurX, double blurY) {
    const int w = pixelLength(bounds.width, scale.x) + 2 * padX;
    const int h = pixelLength(bounds.height, scale.y) + 2 * padY;
    TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    SurfacePtr pixels = makeRgbaSurface(w, h);
    if (!target || !pixels) return {};
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_BLEND);

    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const display::Rect previousCull = cull_;
    const std::optional<SDL_Rect> previousClip = clip_;
    if (SDL_SetRenderTarget(renderer_, target.get()) != 0) return {};
    clip_.reset();  // the offscreen picture is whole; the window clips it where it is drawn
    applyClip();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    cull_ = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    const display::Affine inner{scale.x, 0, 0, scale.y, padX - bounds.x * scale.x, padY - bounds.y * scale.y};
    drawContent(o, inner, 1.0);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    cull_ = previousCull;
    clip_ = previousClip;
    applyClip();  // a change of target resets the renderer's clip
    if (!read) return {};

    // The target held premultiplied colour; the halo goes under it on the CPU.
    SurfacePtr composed = composeGlow(*pixels, *o.glow(), blurX, blurY);
    SizedTexture out = uploadSurface(renderer_, composed.get());
    out.local = {bounds.x - padX / scale.x, bounds.y - padY / scale.y, w / scale.x, h / scale.y};
    return out;
}

}  // namespace qv::render
