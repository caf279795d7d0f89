// The display settings the game asks for: immersive (full screen at the desktop's
// resolution) where there is a window to make full screen, skipped in the headless mode;
// and a render quality, kept for the game to read back but meaning nothing to our renderer.
#pragma once

struct SDL_Window;

namespace qv::system {

enum class RenderQuality { Low, Medium, High, Best };

class DisplayMode {
public:
    explicit DisplayMode(SDL_Window* window) : window_(window) {}  // nullptr: headless
    // The window once the app has one (nullptr again when it is gone).
    void setWindow(SDL_Window* window) { window_ = window; }

    // True when the window now is in the asked mode; false when there is no window or
    // the system refused (then nothing changed).
    bool setImmersive(bool on);
    bool immersive() const { return immersive_; }

    // The game is landscape: a phone keeps it so when the app comes back; a desktop
    // window is landscape already.
    void requestLandscape();
    bool landscapeRequested() const { return landscape_; }

    void setRenderQuality(RenderQuality quality) { quality_ = quality; }
    RenderQuality renderQuality() const { return quality_; }

private:
    SDL_Window* window_;
    bool immersive_ = false;
    bool landscape_ = false;
    RenderQuality quality_ = RenderQuality::High;
};

}  // namespace qv::system
