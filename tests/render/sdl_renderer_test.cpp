// The windowed renderer on SDL's dummy video driver: the stage fills the whole window,
// unchanged frames are not drawn, and a resize draws again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/render/sdl_renderer.h"
#include "platform/time/scheduler.h"

namespace qv::render {
namespace {

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 800, 300, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        auto made = SdlRenderer::create(window_);
        ASSERT_TRUE(made) << made.error();
        renderer_ = std::move(*made);
    }
    void TearDown() override {
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // 0xAARRGGBB of a window pixel as last presented.
    std::uint32_t windowPixel(int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_->sdlRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    time::Scheduler scheduler_;
    display::Stage stage_{scheduler_};
};

TEST_F(SdlRendererTest, StageStretchesOverTheWholeWindow) {
    auto green = std::make_shared<display::Shape>();
    green->setRect(0, 0, 1024, 600, 0xFF00FF00);
    auto red = std::make_shared<display::Shape>();
    red->setRect(0, 0, 512, 300, 0xFFFF0000);  // the stage's top left quarter
    stage_.root().addChild(green);
    stage_.root().addChild(red);
    ASSERT_TRUE(renderer_->render(stage_));
    // No bars: every corner of the 800 × 300 window shows the stage.
    EXPECT_EQ(windowPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(windowPixel(799, 0), 0x00FF00u);
    EXPECT_EQ(windowPixel(0, 299), 0x00FF00u);
    EXPECT_EQ(windowPixel(799, 299), 0x00FF00u);
    // The quarter is stretched to the window's quarter.
    EXPECT_EQ(windowPixel(390, 140), 0xFF0000u);
    EXPECT_EQ(windowPixel(410, 140), 0x00FF00u);
    EXPECT_EQ(windowPixel(390, 160), 0x00FF00u);
}

TEST_F(SdlRendererTest, DrawsOnlyWhenChangedOrResized) {
    EXPECT_TRUE(renderer_->render(stage_));
    EXPECT_FALSE(stage_.needsRedraw());
    EXPECT_FALSE(renderer_->render(stage_));
    SDL_SetWindowSize(window_, 640, 400);
    EXPECT_TRUE(renderer_->render(stage_));
    EXPECT_FALSE(renderer_->render(stage_));
    renderer_->invalidate();
    EXPECT_TRUE(renderer_->render(stage_));
    stage_.root().setAlpha(0.5);
    EXPECT_TRUE(renderer_->render(stage_));
}

TEST_F(SdlRendererTest, AfterADeviceResetTheNextFrameIsBuiltAndDrawnAgain) {
    auto red = std::make_shared<display::Shape>();
    red->setRect(0, 0, 1024, 600, 0xFFFF0000);
    stage_.root().addChild(red);
    ASSERT_TRUE(renderer_->render(stage_));
    renderer_->deviceReset();
    EXPECT_TRUE(renderer_->render(stage_)) << "an unchanged stage is drawn again after a reset";
    EXPECT_EQ(windowPixel(400, 150), 0xFF0000u);
}

TEST_F(SdlRendererTest, ArtIsRasterisedAtTheWindowsPixelsNotStretchedAfterwards) {
    SDL_SetWindowSize(window_, 1536, 900);  // the stage at 1.5 times
    // 10 × 10 art, left half red, right half blue, shown at 100 × 100 units.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/><rect x='5' y='0' width='5' height='10' fill='#0000ff'/></svg>";
    auto asset = std::make_shared<display::ImageAsset>();
    asset->format = display::ImageAsset::Format::Svg;
    asset->bytes.assign(svg.begin(), svg.end());
    asset->width = asset->height = 10;
    auto bitmap = std::make_shared<display::Bitmap>();
    bitmap->setImage(asset, 100, 100);
    stage_.root().addChild(bitmap);
    ASSERT_TRUE(renderer_->render(stage_));
    EXPECT_EQ(renderer_->targetWidth(), 1536);
    // The split at 50 units falls on window pixel 75, sharp: no blend of red and blue.
    EXPECT_EQ(windowPixel(74, 50), 0xFF0000u);
    EXPECT_EQ(windowPixel(75, 50), 0x0000FFu);
    EXPECT_EQ(windowPixel(149, 50), 0x0000FFu);
    EXPECT_EQ(windowPixel(151, 50), 0x000000u);
}

}  // namespace
}  // namespace qv::render
