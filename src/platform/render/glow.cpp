// Halo by repeated box blur of the alpha channel, then "content over halo".
#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::render {

namespace {

constexpr int kPasses = 2;  // two box blurs approach a soft, rounded falloff

// One box blur of `radius` along rows (stride 1) or columns (stride = width).
void boxBlur(std::vector<float>& a, std::vector<float>& tmp, int w, int h, int radius, bool rows) {
    if (radius <= 0) return;
    const int n = rows ? w : h, lines = rows ? h : w;
    const std::size_t step = rows ? 1 : static_cast<std::size_t>(w);
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        const std::size_t base = rows ? static_cast<std::size_t>(line) * w : static_cast<std::size_t>(line);
        float sum = 0;
        // A sliding window; outside the image counts as transparent.
        for (int i = 0; i <= std::min(radius, n - 1); ++i) sum += a[base + i * step];
        for (int i = 0; i < n; ++i) {
            tmp[i] = sum * norm;
            const int add = i + radius + 1, drop = i - radius;
            if (add < n) sum += a[base + add * step];
            if (drop >= 0) sum -= a[base + drop * step];
        }
        for (int i = 0; i < n; ++i) a[base + i * step] = tmp[i];
    }
}

}  // namespace

int glowPadding(double blur) { return static_cast<int>(std::ceil(std::max(0.0, blur))) + 2; }

SurfacePtr composeGlow(const SDL_Surface& src, const display::GlowFilter& glow, double blurX, double blurY) {
    const int w = src.w, h = src.h;
    SurfacePtr out = makeRgbaSurface(w, h);
    if (!out || src.format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;

    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + y * src.pitch);
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = (row[x] >> 24) / 255.0f;
    }
    std::vector<float> halo = alpha, tmp(std::max(w, h));
    // The passes' radii add up: a blur of b pixels reaches b pixels beyond the edge.
    const int rx = static_cast<int>(std::lround(blurX / kPasses));
    const int ry = static_cast<int>(std::lround(blurY / kPasses));
    for (int pass = 0; pass < kPasses; ++pass) {
        boxBlur(halo, tmp, w, h, std::max(rx, blurX > 0 ? 1 : 0), true);
        boxBlur(halo, tmp, w, h, std::max(ry, blurY > 0 ? 1 : 0), false);
    }

    const float strength = static_cast<float>(std::clamp(glow.strength, 0.0, 255.0));
    const float gr = ((glow.color >> 16) & 0xFF), gg = ((glow.color >> 8) & 0xFF), gb = (glow.color & 0xFF);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + y * src.pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const float ca = alpha[i];
            const float g = std::min(1.0f, halo[i] * strength) * (1 - ca);
            const float oa = ca + g;
            if (oa <= 0) {
                dst[x] = 0;
                continue;
            }
            // Source colour is premultiplied: it adds as it is; the halo adds weighted.
            const Uint32 p = in[x];
            const float r = (((p >> 16) & 0xFF) + gr * g) / oa;
            const float gch = (((p >> 8) & 0xFF) + gg * g) / oa;
            const float b = ((p & 0xFF) + gb * g) / oa;
            const auto c8 = [](float v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
            dst[x] = (c8(oa * 255) << 24) | (c8(r) << 16) | (c8(gch) << 8) | c8(b);
        }
    }
    return out;
}

}  // namespace qv::render
