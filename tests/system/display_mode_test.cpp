// Immersive mode: skipped without a window, full screen at desktop size with one; render
// quality kept as set.
#include "platform/system/display_mode.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qv::system {
namespace {

// Drives a DisplayMode first with a null window, where a request for immersive mode must be
// refused and leave the state off, then with a hidden SDL window whose flags are read back after
// each switch.
TEST(DisplayMode, HeadlessSkipsImmersiveAndKeepsRenderQuality) {
    DisplayMode mode(nullptr);
    EXPECT_FALSE(mode.setImmersive(true));
    EXPECT_FALSE(mode.immersive());
    mode.setRenderQuality(RenderQuality::Low);
    EXPECT_EQ(mode.renderQuality(), RenderQuality::Low);
}

TEST(DisplayMode, WindowGoesFullScreenAtDesktopSizeAndBack) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("immersive", 0, 0, 1024, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    DisplayMode mode(window);

    ASSERT_TRUE(mode.setImmersive(true)) << SDL_GetError();
    EXPECT_TRUE(mode.immersive());
    // The desktop flag contains the plain SDL_WINDOW_FULLSCREEN bit plus one more, so the masked
    // value is compared whole; a nonzero check would also pass for exclusive full screen.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP});

    ASSERT_TRUE(mode.setImmersive(false));
    EXPECT_FALSE(mode.immersive());
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace qv::system
