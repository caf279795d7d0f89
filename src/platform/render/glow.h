// The glow filter on the CPU: from an object's drawn pixels (premultiplied, as an offscreen
// render target holds them) makes one image of the object over a soft halo in the glow
// colour, the halo being the object's alpha blurred and strengthened.
#pragma once

#include "platform/display/symbol.h"
#include "platform/render/sdl_handles.h"

namespace qv::render {

// Pixels the halo may reach beyond the content for a blur of `blur` pixels.
int glowPadding(double blur);

// `premultiplied` is an ARGB8888 surface whose colour is premultiplied by its alpha; the
// result has straight alpha, the same size, content over halo. Blur radii in pixels.
SurfacePtr composeGlow(const SDL_Surface& premultiplied, const display::GlowFilter& glow, double blurX,
                       double blurY);

}  // namespace qv::render
