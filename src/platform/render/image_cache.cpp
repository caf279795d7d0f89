// Decoding and rasterising into cached textures.
#include "platform/render/image_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shape_svg.h"
#include "platform/render/svg_raster.h"

namespace qv::render {

namespace {

// The pixel size to rasterise SVG art at: at least the shown size along both axes while
// keeping the art's aspect ratio (the rasteriser fits into the box), at most kMaxSide.
std::pair<int, int> svgRasterSize(const display::ImageAsset& a, int w, int h) {
    if (a.width <= 0 || a.height <= 0) return {std::min(w, ImageCache::kMaxSide), std::min(h, ImageCache::kMaxSide)};
    double s = std::max(static_cast<double>(w) / a.width, static_cast<double>(h) / a.height);
    s = std::min(s, static_cast<double>(ImageCache::kMaxSide) / std::max(a.width, a.height));
    return {std::max(1, static_cast<int>(std::ceil(a.width * s - 1e-6))),
            std::max(1, static_cast<int>(std::ceil(a.height * s - 1e-6)))};
}

}  // namespace

const SizedTexture* ImageCache::image(const std::shared_ptr<const display::ImageAsset>& asset, int pixelWidth,
                                      int pixelHeight) {
    if (!asset || pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
    const bool svg = asset->format == display::ImageAsset::Format::Svg;
    const auto [w, h] = svg ? svgRasterSize(*asset, pixelWidth, pixelHeight) : std::pair{0, 0};
    const ObjectKey key{asset.get(), 0, packSize(w, h)};
    if (const SizedTexture* hit = cache_.find(key)) return hit;

    ++decodes_;
    SurfacePtr surface = svg ? rasteriseSvg(asset->bytes, w, h) : decodePng(asset->bytes);
    SizedTexture texture = uploadSurface(renderer_, surface.get());
    if (!texture.texture) lastError_ = "cannot show image " + asset->name + ": " + SDL_GetError();
    // Tied to the asset, not keeping it: when its package is unloaded the texture goes too.
    return cache_.insert(key, std::move(texture), {}, asset);
}

const SizedTexture* ImageCache::shape(const display::Shape& shape, PixelScale scale) {
    const display::Rect bounds = shape.contentBounds();
    if (bounds.empty()) return nullptr;
    const ObjectKey key{&shape, shape.revision(),
                        packSize(pixelLength(bounds.width, scale.x), pixelLength(bounds.height, scale.y))};
    if (const SizedTexture* hit = cache_.find(key)) return hit;

    ++decodes_;
    // A huge shape is rasterised coarser rather than into an enormous texture.
    PixelScale s = scale;
    const double over = std::max(bounds.width * s.x, bounds.height * s.y) / kMaxSide;
    if (over > 1) s = {s.x / over, s.y / over};
    const ShapeSvg doc = shapeSvg(shape.desc(), bounds, s);
    SurfacePtr surface = rasteriseSvg(doc.svg, doc.width, doc.height);
    SizedTexture texture = uploadSurface(renderer_, surface.get());
    texture.local = bounds;
    return cache_.insert(key, std::move(texture), {}, shape.weak_from_this());
}

}  // namespace qv::render
