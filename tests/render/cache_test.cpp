// The caches behind the drawing: decode once per asset and size, re-render text only when
// it changed, evict the least recently used, and draw nothing for an unchanged stage.
#include "platform/render/null_renderer.h"
#include "platform/render/texture_cache.h"
#include "render/canvas_fixture.h"

namespace qv::render::test {
namespace {

TEST_F(CanvasTest, SameAssetAndSizeDecodesOnce) {
    auto asset = halvesSvg(50, 50);
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_shared<display::Bitmap>();
        b->setImage(asset, 100, 100);
        b->setPosition(i * 120.0, 0);
        root().addChild(b);
    }
    draw();
    draw();
    EXPECT_EQ(canvas.drawer().images().decodeCount(), 1u);
}

// A screen left behind gives its textures back at the next frame, not when the cap is
// reached: the art of a removed bitmap whose asset is gone, and a removed shape's raster.
TEST_F(CanvasTest, TexturesOfRemovedArtAreFreedAtTheNextFrame) {
    auto b = std::make_shared<display::Bitmap>();
    b->setImage(halvesSvg(50, 50), 100, 100);
    root().addChild(b);
    auto s = std::make_shared<display::Shape>();
    s->setRect(0, 0, 40, 40, 0xFF00FF00);
    root().addChild(s);
    draw();
    ASSERT_GT(canvas.drawer().images().bytes(), 0u);
    root().removeChild(b.get());
    root().removeChild(s.get());
    b.reset();
    s.reset();
    draw();
    EXPECT_EQ(canvas.drawer().images().bytes(), 0u);
}

TEST_F(CanvasTest, SmallScaleChangesReuseTheRasterAndLargeOnesDoNot) {
    auto b = std::make_shared<display::Bitmap>();
    b->setImage(halvesSvg(50, 50), 100, 100);
    root().addChild(b);
    draw();
    b->setScale(1.03);  // a pulsing button
    draw();
    b->setScale(0.99);
    draw();
    EXPECT_EQ(canvas.drawer().images().decodeCount(), 2u);  // 1 and the step above it
    b->setScale(2);
    draw();
    EXPECT_EQ(canvas.drawer().images().decodeCount(), 3u);
}

TEST_F(CanvasTest, PngIsDecodedOnceWhateverItsShownSize) {
    auto asset = pngAsset(16, 16, 0xFF336699);
    auto b = std::make_shared<display::Bitmap>();
    b->setImage(asset, 16, 16);
    root().addChild(b);
    draw();
    b->setScale(3);
    draw();
    EXPECT_EQ(canvas.drawer().images().decodeCount(), 1u);
}

TEST_F(CanvasTest, ShapeIsRasterisedAgainOnlyWhenItChanges) {
    auto s = rectShape(0, 0, 50, 50, 0xFFFF0000);
    root().addChild(s);
    draw();
    s->setPosition(100, 100);
    draw();
    EXPECT_EQ(canvas.drawer().images().decodeCount(), 1u);
    s->setRect(0, 0, 50, 50, 0xFF00FF00);
    draw();
    EXPECT_EQ(canvas.drawer().images().decodeCount(), 2u);
    EXPECT_EQ(at(120, 120).g, 255);
}

TEST_F(CanvasTest, TextIsRenderedAgainOnlyWhenItsRevisionOrSizeChanges) {
    auto field = std::make_shared<display::TextField>();
    field->setText("Play");
    root().addChild(field);
    draw();
    field->setPosition(10, 10);
    field->setAlpha(0.5);
    draw();
    EXPECT_EQ(canvas.drawer().textRenderCount(), 1u);
    field->setText("Settings");
    draw();
    EXPECT_EQ(canvas.drawer().textRenderCount(), 2u);
    field->setScale(2);
    draw();
    EXPECT_EQ(canvas.drawer().textRenderCount(), 3u);
}

TEST_F(CanvasTest, NewFieldAtAnOldFieldsAddressIsNotShownWithTheOldText) {
    // Revisions start equal for every new field; a dead field's texture must not be reused.
    for (const char* text : {"Play", "Language"}) {
        root().removeChildren();
        auto field = std::make_shared<display::TextField>();
        field->setText(text);
        root().addChild(field);
        draw();
    }
    EXPECT_EQ(canvas.drawer().textRenderCount(), 2u);
}

TEST_F(CanvasTest, GlowIsRenderedOnceWhileTheContentStaysTheSame) {
    auto clip = std::make_shared<display::Clip>();
    auto inner = rectShape(0, 0, 40, 40, 0xFFFF0000);
    clip->addChild(inner);
    clip->setGlow(display::GlowFilter{});
    root().addChild(clip);
    draw();
    clip->setPosition(200, 200);  // moving the glowing clip keeps its image
    draw();
    EXPECT_EQ(canvas.drawer().glowRenderCount(), 1u);
    inner->setX(5);  // a change inside it does not
    draw();
    EXPECT_EQ(canvas.drawer().glowRenderCount(), 2u);
}

TEST_F(CanvasTest, UnchangedStageIsNotDrawn) {
    root().addChild(rectShape(0, 0, 50, 50, 0xFFFF0000));
    EXPECT_TRUE(stage.needsRedraw());
    EXPECT_TRUE(canvas.render(stage));
    EXPECT_FALSE(stage.needsRedraw());
    EXPECT_TRUE(at(10, 10).r > 200);
    EXPECT_FALSE(canvas.render(stage));
    auto moved = rectShape(100, 0, 50, 50, 0xFF00FF00);
    root().addChild(moved);
    EXPECT_TRUE(canvas.render(stage));
    EXPECT_EQ(at(120, 10).g, 255);
}

TEST_F(CanvasTest, ScreenshotDrawLeavesTheChangeMarkAlone) {
    root().addChild(rectShape(0, 0, 50, 50, 0xFFFF0000));
    canvas.draw(stage);
    EXPECT_TRUE(stage.needsRedraw());
}

TEST(NullRenderer, ClearsTheMarkLikeAWindowWould) {
    time::Scheduler scheduler;
    display::Stage stage(scheduler);
    NullRenderer renderer;
    EXPECT_TRUE(renderer.render(stage));
    EXPECT_FALSE(stage.needsRedraw());
    EXPECT_FALSE(renderer.render(stage));
    stage.root().setX(5);
    EXPECT_TRUE(renderer.render(stage));
    EXPECT_EQ(renderer.framesDrawn(), 2u);
}

SizedTexture fakeTexture(int side) {
    SizedTexture t;
    t.width = side;
    t.height = side;
    return t;
}

// Pixel sizes key the caches and size the rasters: content scaled absurdly (nested scales
// multiply) must give a large positive size, not an int overflow.
TEST(PixelScale, PixelLengthStaysPositiveAndInRange) {
    struct Case {
        double length, scale;
        int atLeast, atMost;
    };
    const Case cases[] = {
        {100, 1, 100, 100}, {100, 1.5, 150, 150}, {0.2, 1, 1, 1}, {0, 3, 1, 1},
        {1e5, 1e8, ImageCache::kMaxSide, 1 << 30}, {1e5, -1e8, 1, 1},
    };
    for (const Case& c : cases) {
        const int px = pixelLength(c.length, c.scale);
        EXPECT_GE(px, c.atLeast) << c.length << " x " << c.scale;
        EXPECT_LE(px, c.atMost) << c.length << " x " << c.scale;
    }
}

TEST(TextureCache, EvictsLeastRecentlyUsedBeyondItsCap) {
    ObjectTextureCache cache(3 * 400);  // three textures of 10 × 10
    int a, b, c, d;
    cache.insert({&a}, fakeTexture(10));
    cache.insert({&b}, fakeTexture(10));
    cache.insert({&c}, fakeTexture(10));
    ASSERT_NE(cache.find({&a}), nullptr);  // a is now the most recent; b the least
    cache.insert({&d}, fakeTexture(10));
    EXPECT_EQ(cache.find({&b}), nullptr);
    EXPECT_NE(cache.find({&a}), nullptr);
    EXPECT_NE(cache.find({&c}), nullptr);
    EXPECT_NE(cache.find({&d}), nullptr);
    EXPECT_EQ(cache.bytes(), 3u * 400);
    // One texture over the cap alone still stays: it is needed for this frame.
    cache.insert({&a, 1}, fakeTexture(40));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find({&a, 1}), nullptr);
}

TEST(TextureCache, SweepDropsEveryEntryOfADeadOwnerAndKeepsTheRest) {
    ObjectTextureCache cache(1 << 20);
    auto gone = std::make_shared<int>(1);
    auto kept = std::make_shared<int>(2);
    int untracked;
    cache.insert({gone.get()}, fakeTexture(4), {}, gone);
    cache.insert({kept.get()}, fakeTexture(4), {}, kept);
    cache.insert({&untracked}, fakeTexture(4));
    gone.reset();
    cache.dropExpired();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), 2u * 64);
    EXPECT_NE(cache.find({kept.get()}), nullptr);
    EXPECT_NE(cache.find({&untracked}), nullptr);
}

TEST(TextureCache, EntryOfADeadOwnerIsStale) {
    ObjectTextureCache cache(1 << 20);
    auto owner = std::make_shared<int>(1);
    cache.insert({owner.get()}, fakeTexture(4), {}, owner);
    EXPECT_NE(cache.find({owner.get()}), nullptr);
    const void* address = owner.get();
    owner.reset();
    EXPECT_EQ(cache.find({address}), nullptr);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace qv::render::test
