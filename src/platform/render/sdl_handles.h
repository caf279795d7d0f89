// Owning handles for SDL objects, so that textures and surfaces are released on every path.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/display/geometry.h"

namespace qv::render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A texture, its size in pixels and, where its owner needs it, where it lies in the owner's
// own coordinates.
struct SizedTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    display::Rect local;
    std::size_t bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

// A new 32-bit surface with straight (not premultiplied) alpha, all pixels transparent.
inline SurfacePtr makeRgbaSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Uploads a surface as a blended static texture with linear filtering.
inline SizedTexture uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SizedTexture out;
    if (!surface) return out;
    out.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    if (!out.texture) return out;
    SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
    out.width = surface->w;
    out.height = surface->h;
    return out;
}

}  // namespace qv::render
