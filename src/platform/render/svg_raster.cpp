// Image decoding through SDL_image.
#include "platform/render/svg_raster.h"

#include <SDL2/SDL_image.h>

namespace qv::render {

SurfacePtr decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over: SDL_image closes it whether or not decoding succeeds. The
    // caller's bytes are only read, never freed.
    return SurfacePtr(IMG_LoadTyped_RW(rw, 1, "PNG"));
}

SurfacePtr rasteriseSvg(std::span<const std::uint8_t> bytes, int width, int height) {
    if (bytes.empty() || width <= 0 || height <= 0) return nullptr;
    // nanosvg parses in place and wants the text terminated: IMG_LoadSizedSVG_RW copies it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
    // Unlike the PNG loader above, the sized SVG loader leaves the stream open, so it is closed
    // here even when s is null.
    SDL_RWclose(rw);
    return s;
}

SurfacePtr rasteriseSvg(std::string_view svg, int width, int height) {
    // Views the same characters as bytes without copying them.
    return rasteriseSvg(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()), width, height);
}

}  // namespace qv::render
