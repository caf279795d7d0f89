// Whether a window can draw on a graphics card, asked without starting OpenGL. Where the
// display server offers no direct rendering (a virtual X server, a remote display), OpenGL
// is a software rasteriser (Mesa's llvmpipe) that maps about 65 MB of compiler and driver
// and is no faster for our few textured quads than SDL's own software renderer.
#pragma once

struct SDL_Window;

namespace qv::render {

// False only when the window is on an X server without any direct-rendering extension
// (DRI3, DRI2, or NVIDIA's GLX); true elsewhere, and when SDL_RENDER_DRIVER chooses.
bool hardwareRenderingLikely(SDL_Window* window);

}  // namespace qv::render
