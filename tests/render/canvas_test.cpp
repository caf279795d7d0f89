// What the drawing core puts on the software canvas: placement, alpha, visibility,
// transforms, vector art at its shown size and the glow.
#include <cmath>

#include "render/canvas_fixture.h"

namespace qv::render::test {
namespace {

using display::Clip;

constexpr std::uint32_t kRed = 0xFFFF0000;

bool isRed(Rgba p) { return p.r > 240 && p.g < 16 && p.b < 16; }
bool isBlack(Rgba p) { return p.r < 8 && p.g < 8 && p.b < 8; }

TEST_F(CanvasTest, RectangleCoversExactlyItsPixels) {
    root().addChild(rectShape(100, 50, 40, 30, kRed));
    draw();
    EXPECT_TRUE(isRed(at(100, 50)));
    EXPECT_TRUE(isRed(at(139, 79)));
    EXPECT_TRUE(isRed(at(120, 65)));
    EXPECT_TRUE(isBlack(at(99, 65)));
    EXPECT_TRUE(isBlack(at(140, 65)));
    EXPECT_TRUE(isBlack(at(120, 49)));
    EXPECT_TRUE(isBlack(at(120, 80)));
    EXPECT_TRUE(isBlack(at(500, 300)));
}

TEST_F(CanvasTest, AlphaMultipliesDownTheTree) {
    auto outer = std::make_shared<Clip>();
    auto inner = std::make_shared<Clip>();
    outer->addChild(inner);
    root().addChild(outer);
    auto half = rectShape(0, 0, 20, 20, 0xFFFFFFFF);
    half->setAlpha(0.5);
    auto quarter = rectShape(40, 0, 20, 20, 0xFFFFFFFF);
    inner->addChild(half);
    outer->addChild(quarter);
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    draw();
    // White over black: the product of the alphas is what shows.
    EXPECT_NEAR(at(10, 10).g, 255 * 0.125, 3);
    EXPECT_NEAR(at(50, 10).g, 255 * 0.5, 3);
}

TEST_F(CanvasTest, InvisibleParentHidesItsChildrenAndZeroAlphaDrawsNothing) {
    auto parent = std::make_shared<Clip>();
    parent->addChild(rectShape(0, 0, 50, 50, kRed));
    root().addChild(parent);
    auto faded = rectShape(100, 0, 50, 50, kRed);
    faded->setAlpha(0);
    root().addChild(faded);
    parent->setVisible(false);
    draw();
    EXPECT_TRUE(isBlack(at(25, 25)));
    EXPECT_TRUE(isBlack(at(125, 25)));
    parent->setVisible(true);
    draw();
    EXPECT_TRUE(isRed(at(25, 25)));
}

TEST_F(CanvasTest, ClipWithAWindowShowsItsChildrenOnlyInsideIt) {
    // A strip wider than its window, moved as a scroller moves it, with a glowing child
    // (drawn offscreen, so the renderer's clip must survive the change of target).
    auto window = std::make_shared<Clip>();
    window->setPosition(100, 100);
    window->setClipRect(display::Rect{0, 0, 200, 50});
    auto strip = std::make_shared<Clip>();
    strip->setX(-50);
    auto glowing = rectShape(100, 0, 10, 10, kRed);
    glowing->setGlow(display::GlowFilter{0xFFFF00, 4, 4, 1});
    strip->addChild(glowing);
    strip->addChild(rectShape(0, 0, 600, 50, kRed));
    window->addChild(strip);
    root().addChild(window);
    root().addChild(rectShape(400, 200, 10, 10, kRed));  // after the window: not clipped
    draw();
    EXPECT_TRUE(isRed(at(100, 100)));
    EXPECT_TRUE(isRed(at(299, 149)));
    EXPECT_TRUE(isBlack(at(99, 120)));
    EXPECT_TRUE(isBlack(at(300, 120)));
    EXPECT_TRUE(isBlack(at(200, 150)));
    EXPECT_TRUE(isRed(at(405, 205)));
    // Bounds and touches end at the window too.
    EXPECT_DOUBLE_EQ(window->stageBounds().width, 200);
    EXPECT_EQ(stage.hitTest({150, 120}), strip->getChildAt(1).get());
    EXPECT_EQ(stage.hitTest({320, 120}), nullptr);
}

TEST_F(CanvasTest, LaterChildrenDrawOverEarlierOnes) {
    root().addChild(rectShape(0, 0, 50, 50, kRed));
    root().addChild(rectShape(25, 0, 50, 50, 0xFF00FF00));
    draw();
    EXPECT_TRUE(isRed(at(10, 10)));
    EXPECT_EQ(at(30, 10).g, 255);
    EXPECT_EQ(at(30, 10).r, 0);
}

struct TransformCase {
    const char* name;
    double rotation, scaleX, scaleY;
    int insideX, insideY;    // a pixel the 100 × 20 bar must cover
    int outsideX, outsideY;  // one it must not
};

class TransformTest : public CanvasTest, public ::testing::WithParamInterface<TransformCase> {};

// A bar from (0,0) to (100,20) in a clip placed at (300,300).
TEST_P(TransformTest, BarLandsWhereTheTransformPutsIt) {
    const TransformCase& c = GetParam();
    auto clip = std::make_shared<Clip>();
    clip->addChild(rectShape(0, 0, 100, 20, kRed));
    clip->setPosition(300, 300);
    clip->setRotation(c.rotation);
    clip->setScaleX(c.scaleX);
    clip->setScaleY(c.scaleY);
    root().addChild(clip);
    draw();
    EXPECT_TRUE(isRed(at(c.insideX, c.insideY))) << c.name;
    EXPECT_TRUE(isBlack(at(c.outsideX, c.outsideY))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformTest,
    ::testing::Values(
        // Clockwise 90°: x runs down, y runs left.
        TransformCase{"rotate90", 90, 1, 1, 290, 380, 350, 310},
        TransformCase{"rotate180", 180, 1, 1, 250, 290, 350, 310},
        TransformCase{"rotate45", 45, 1, 1, 335, 345, 380, 310},
        TransformCase{"stretchX", 0, 3, 1, 590, 310, 610, 310},
        TransformCase{"stretchY", 0, 1, 4, 350, 375, 350, 385},
        TransformCase{"mirrorX", 0, -1, 1, 250, 310, 350, 310},
        TransformCase{"rotate90Stretched", 90, 2, 0.5, 295, 490, 295, 510}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, NestedTransformsCompose) {
    auto outer = std::make_shared<Clip>();
    auto inner = std::make_shared<Clip>();
    outer->setPosition(200, 100);
    outer->setScale(2);
    inner->setPosition(10, 10);
    inner->setRotation(90);
    inner->addChild(rectShape(0, 0, 30, 5, kRed));
    outer->addChild(inner);
    root().addChild(outer);
    draw();
    // Bar in inner runs down from inner's origin, 10 units wide leftwards after rotation;
    // outer doubles it: stage x in [210, 220], y in [120, 180].
    EXPECT_TRUE(isRed(at(215, 170)));
    EXPECT_TRUE(isBlack(at(225, 170)));
    EXPECT_TRUE(isBlack(at(215, 185)));
}

TEST_F(CanvasTest, SvgArtIsRasterisedAtItsShownSizeNotScaledUp) {
    // A tiny 10 × 10 art shown at 200 × 200: a bitmap scaled up would blur the split
    // between the halves over many pixels.
    auto bitmap = std::make_shared<display::Bitmap>();
    bitmap->setImage(halvesSvg(10, 10), 200, 200);
    bitmap->setPosition(100, 100);
    root().addChild(bitmap);
    draw();
    EXPECT_TRUE(isRed(at(298 - 100, 200)));
    EXPECT_EQ(at(201 - 2, 200).b, 0);
    EXPECT_EQ(at(201, 200).r, 0);
    EXPECT_EQ(at(201, 200).b, 255);
    EXPECT_TRUE(isBlack(at(99, 200)));
    EXPECT_TRUE(isBlack(at(301, 200)));
}

TEST_F(CanvasTest, PngBitmapIsDrawnAtItsShownSize) {
    auto bitmap = std::make_shared<display::Bitmap>();
    bitmap->setImage(pngAsset(8, 8, 0xFF00FF00), 64, 32);
    bitmap->setPosition(10, 20);
    root().addChild(bitmap);
    draw();
    EXPECT_EQ(at(10, 20).g, 255);
    EXPECT_EQ(at(73, 51).g, 255);
    EXPECT_TRUE(isBlack(at(74, 40)));
    EXPECT_TRUE(isBlack(at(40, 52)));
}

TEST_F(CanvasTest, GlowAddsItsColourAroundTheContentOnly) {
    auto box = rectShape(0, 0, 60, 60, kRed);
    box->setPosition(400, 200);
    box->setGlow(display::GlowFilter{0x00FF00, 10, 10, 2});
    root().addChild(box);
    draw();
    EXPECT_TRUE(isRed(at(430, 230)));
    // Just outside the edge: clearly green, no red.
    const Rgba near = at(397, 230);
    EXPECT_GT(near.g, 100);
    EXPECT_LT(near.r, 10);
    const Rgba below = at(430, 263);
    EXPECT_GT(below.g, 100);
    // Well beyond the blur: untouched.
    EXPECT_TRUE(isBlack(at(380, 230)));
    EXPECT_TRUE(isBlack(at(430, 285)));
}

TEST_F(CanvasTest, ClipGlowSurroundsTheWholeClipAndFollowsItsAlpha) {
    auto clip = std::make_shared<Clip>();
    clip->addChild(rectShape(0, 0, 40, 40, kRed));
    clip->addChild(rectShape(100, 0, 40, 40, kRed));
    clip->setPosition(100, 300);
    clip->setGlow(display::GlowFilter{0xFFFF00, 8, 8, 2});
    root().addChild(clip);
    draw();
    const Rgba leftOfFirst = at(97, 320), rightOfSecond = at(242, 320);
    EXPECT_GT(leftOfFirst.r, 100);
    EXPECT_GT(leftOfFirst.g, 100);
    EXPECT_GT(rightOfSecond.g, 100);
    EXPECT_TRUE(isRed(at(120, 320)));
    EXPECT_TRUE(isBlack(at(170, 320)));  // between the boxes, far from both

    clip->setAlpha(0.5);
    draw();
    EXPECT_NEAR(at(120, 320).r, 128, 4);
}

TEST_F(CanvasTest, GlowOnARotatedClipTurnsWithIt) {
    auto clip = std::make_shared<Clip>();
    clip->addChild(rectShape(0, 0, 100, 20, kRed));
    clip->setPosition(600, 100);
    clip->setRotation(90);
    clip->setGlow(display::GlowFilter{0x00FF00, 8, 8, 2});
    root().addChild(clip);
    draw();
    EXPECT_TRUE(isRed(at(590, 150)));
    EXPECT_GT(at(577, 150).g, 100);   // beside the turned bar
    EXPECT_TRUE(isBlack(at(650, 110)));  // where the unturned bar would be
}

TEST_F(CanvasTest, TextDrawsInkInsideItsBox) {
    auto field = std::make_shared<display::TextField>();
    display::TextStyle style;
    style.size = 32;
    style.color = 0xFFFFFF;
    style.width = 300;
    style.height = 50;
    field->setStyle(style);
    field->setText("Settings");
    field->setPosition(50, 50);
    root().addChild(field);
    draw();
    int ink = 0, outside = 0;
    for (int y = 40; y < 120; ++y)
        for (int x = 40; x < 400; ++x) {
            const bool lit = at(x, y).r > 128;
            const bool inBox = x >= 50 && x < 350 && y >= 50 && y < 100;
            (inBox ? ink : outside) += lit;
        }
    EXPECT_GT(ink, 150);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace qv::render::test
