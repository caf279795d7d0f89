// Textures of the game's images and code-drawn shapes, rasterised at the size they are
// shown: PNG decoded once at its own size; SVG art and shapes rasterised per pixel size
// (the caller quantises the scale, so small changes reuse the texture). Memory is capped,
// the least recently used textures go first. A texture is tied to the SDL_Renderer that
// made it, so every renderer has its own cache.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/image_asset.h"
#include "platform/display/shape.h"
#include "platform/render/pixel_scale.h"
#include "platform/render/texture_cache.h"

namespace qv::render {

class ImageCache {
public:
    static constexpr std::size_t kDefaultCapBytes = 128u << 20;
    static constexpr int kMaxSide = 4096;

    explicit ImageCache(SDL_Renderer* renderer, std::size_t capBytes = kDefaultCapBytes)
        : renderer_(renderer), cache_(capBytes) {}

    // The asset shown at about pixelWidth × pixelHeight pixels. The texture's `local` is not
    // set: the bitmap places it. A texture whose `texture` is null means the image is broken
    // (remembered, so it is not decoded again on every frame).
    const SizedTexture* image(const std::shared_ptr<const display::ImageAsset>& asset, int pixelWidth,
                              int pixelHeight);
    // The shape at a (quantised) pixel scale; `local` is the shape's bounds.
    const SizedTexture* shape(const display::Shape& shape, PixelScale scale);

    // Decodes and rasterisations done so far.
    std::size_t decodeCount() const { return decodes_; }
    std::size_t bytes() const { return cache_.bytes(); }
    const std::string& lastError() const { return lastError_; }
    void clear() { cache_.clear(); }
    // Frees the textures of shapes and images that no longer exist.
    void dropExpired() { cache_.dropExpired(); }

private:
    SDL_Renderer* renderer_;
    ObjectTextureCache cache_;
    std::size_t decodes_ = 0;
    std::string lastError_;
};

}  // namespace qv::render
