// The window's renderer on a virtual X server (run under Xvfb by ctest): with no direct
// rendering there it takes SDL's software renderer without starting OpenGL, and a renderer
// the user names through SDL_RENDER_DRIVER is left to SDL.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/render/gpu_probe.h"
#include "platform/render/sdl_renderer.h"
#include "platform/time/scheduler.h"

namespace {

TEST(WindowRenderer, WithoutDirectRenderingItDrawsInSoftwareWithoutOpenGL) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("renderer", 0, 0, 320, 200, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_FALSE(qv::render::hardwareRenderingLikely(window)) << "Xvfb offers no DRI";
    {
        auto renderer = qv::render::SdlRenderer::create(window);
        ASSERT_TRUE(renderer) << renderer.error();
        EXPECT_FALSE((*renderer)->accelerated());
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo((*renderer)->sdlRenderer(), &info), 0);
        EXPECT_STREQ(info.name, "software");
        // It draws the stage into the window, stretched to fill it.
        qv::time::Scheduler scheduler;
        qv::display::Stage stage(scheduler);
        auto red = std::make_shared<qv::display::Shape>();
        red->setRect(0, 0, 512, 600, 0xFFFF0000);
        stage.root().addChild(red);
        ASSERT_TRUE((*renderer)->render(stage));
        Uint32 left = 0, right = 0;
        SDL_Rect l{10, 100, 1, 1}, r{310, 100, 1, 1};
        SDL_RenderReadPixels((*renderer)->sdlRenderer(), &l, SDL_PIXELFORMAT_ARGB8888, &left, 4);
        SDL_RenderReadPixels((*renderer)->sdlRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &right, 4);
        EXPECT_EQ(left & 0xFFFFFF, 0xFF0000u);
        EXPECT_NE(right & 0xFFFFFF, 0xFF0000u);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    EXPECT_TRUE(qv::render::hardwareRenderingLikely(window)) << "the user's choice holds";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
