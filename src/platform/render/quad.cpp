// Textured quads.
#include "platform/render/quad.h"

#include <algorithm>
#include <cmath>

namespace qv::render {

// Draws nothing when the texture is null, the rectangle is empty or outside the cull area, or the
// opacity rounds to zero. Otherwise it picks one of two paths by the matrix: a plain copy with
// opacity in the texture's alpha modulation, or two triangles with opacity in the vertices.
void drawTexturedRect(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight,
                      const display::Rect& local, const display::Affine& m, double alpha,
                      const display::Rect& cull) {
    if (!texture || local.empty() || alpha <= 0) return;
    if (!m.mapRect(local).intersects(cull)) return;
    const Uint8 a = static_cast<Uint8>(std::lround(std::min(1.0, alpha) * 255));
    if (a == 0) return;

    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        const display::Point tl = m.apply({local.x, local.y});
        SDL_FRect dst{static_cast<float>(tl.x), static_cast<float>(tl.y), static_cast<float>(local.width * m.a),
                      static_cast<float>(local.height * m.d)};
        // A size within 0.01 pixel counts as unscaled: a 200-pixel texture shown 199.995 wide at x
        // 10.4 is drawn 200 wide at 10, so filtering does not blur it.
        if (std::abs(dst.w - textureWidth) < 0.01f && std::abs(dst.h - textureHeight) < 0.01f) {
            dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(textureWidth),
                   static_cast<float>(textureHeight)};
        }
        SDL_SetTextureAlphaMod(texture, a);
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        return;
    }

    // Corners run top left, top right, bottom right, bottom left. kU, kV and kIndices rely on this
    // order; the triangles share the diagonal from 0 to 2.
    const display::Point p[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                                 m.apply({local.right(), local.bottom()}), m.apply({local.x, local.bottom()})};
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {0, 0, 1, 1};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {static_cast<float>(p[i].x), static_cast<float>(p[i].y)};
        v[i].color = {255, 255, 255, a};
        v[i].tex_coord = {kU[i], kV[i]};
    }
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
}

}  // namespace qv::render
