// Draws a texture onto a rectangle of an object's own coordinates under a full affine
// transform: two textured triangles, so rotated, skewed and mirrored objects are exact.
// Unrotated, unmirrored rectangles take the plain copy; a copy at exactly the texture's
// size lands on whole pixels, which keeps text sharp.
#pragma once

#include <SDL2/SDL.h>

#include "platform/display/geometry.h"

namespace qv::render {

// `cull` is the target's extent: quads entirely outside it are not submitted.
void drawTexturedRect(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight,
                      const display::Rect& local, const display::Affine& m, double alpha,
                      const display::Rect& cull);

}  // namespace qv::render
