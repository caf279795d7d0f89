// Asking the X server for its direct-rendering extensions; see gpu_probe.h.
#include "platform/render/gpu_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>

namespace qv::render {

bool hardwareRenderingLikely(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;  // the user's choice holds
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem != SDL_SYSWM_X11) return true;
    // SDL has libX11 loaded already; looked up by name, the game does not link it.
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return true;
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    bool direct = !query;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (query && query(info.info.x11.display, extension, &opcode, &event, &error)) direct = true;
    }
    SDL_UnloadObject(x11);
    return direct;
#else
    return true;
#endif
}

}  // namespace qv::render
