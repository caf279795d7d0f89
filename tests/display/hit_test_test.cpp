// Hit testing under the touch flags, visibility and drawing order, and bounds of rotated and
// scaled objects in stage coordinates.
#include <gtest/gtest.h>

#include "display/display_test_kit.h"

using namespace qv::display;
using namespace qv::display::testkit;

namespace {

// Places a button holding two squares on a stage and asks which object lies under given stage
// points. The button sits at (100,100), so a stage point minus 100 on each axis is the local
// point, as long as nothing is scaled or rotated. Each hit test changes a flag, a visibility, a
// transform or the child order and probes again. The Bounds tests at the end use loose trees
// without a stage, where the outermost clip's parent space serves as stage coordinates.
class HitTest : public ::testing::Test {
protected:
    qv::time::Scheduler scheduler;
    // The stage is built from the scheduler, so the scheduler has to be declared first: members
    // are constructed in this order and destroyed in reverse.
    Stage stage{scheduler};
    // A button at (100,100) holding a 50×50 face and a 10×10 icon at its corner.
    std::shared_ptr<Clip> button = holder("button");
    std::shared_ptr<Shape> face = square(50, "face");
    std::shared_ptr<Shape> icon = square(10, "icon");

    // The icon is added after the face and so is drawn over it; several expectations below depend
    // on that order.
    void SetUp() override {
        button->setPosition(100, 100);
        button->addChild(face);
        button->addChild(icon);
        stage.root().addChild(button);
    }
};

// (105,105) is local (5,5), inside both squares, so drawing order decides. (130,130) is local
// (30,30), which only the face covers.
TEST_F(HitTest, TopmostDrawnObjectWins) {
    EXPECT_EQ(stage.hitTest({105, 105}), icon.get());
    EXPECT_EQ(stage.hitTest({130, 130}), face.get());
    EXPECT_EQ(stage.hitTest({99, 105}), nullptr);
    EXPECT_EQ(stage.hitTest({150, 140}), nullptr);  // right edge is outside
    // Index 0 is the back, so the icon drops beneath the face and the same point now yields the
    // face.
    button->setChildIndex(icon.get(), 0);
    EXPECT_EQ(stage.hitTest({105, 105}), face.get());
}

struct FlagCase {
    bool mouseEnabled;
    bool mouseChildren;
    const char* expected;  // name of the object hit at the icon, "" for none
};

class HitTestFlags : public HitTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(HitTestFlags, TouchFlagsOfAClip) {
    // The large square goes in at the back, so a touch the button lets through lands on a named
    // object instead of giving null.
    auto below = square(300, "below");
    stage.root().addChildAt(below, 0);
    button->setMouseEnabled(GetParam().mouseEnabled);
    button->setMouseChildren(GetParam().mouseChildren);
    DisplayObject* hit = stage.hitTest({105, 105});
    ASSERT_NE(hit, nullptr);  // "below" lies under everything
    EXPECT_EQ(hit->name(), GetParam().expected);
}

// mouseEnabled matters only once mouseChildren is off: the first two rows differ in it and both
// give the icon.
INSTANTIATE_TEST_SUITE_P(Flags, HitTestFlags,
                         ::testing::Values(FlagCase{true, true, "icon"},       // children take it
                                           FlagCase{false, true, "icon"},      // still its children
                                           FlagCase{true, false, "button"},    // hit as a whole
                                           FlagCase{false, false, "below"}));  // lets it through

// Hiding the face leaves the icon's 10×10 corner as the only content. Local (5,5) still counts for
// the button, while local (30,30) no longer does.
TEST_F(HitTest, ClipHitAsAWholeCountsOnlyItsChildrensContent) {
    button->setMouseChildren(false);
    face->setVisible(false);
    EXPECT_EQ(stage.hitTest({105, 105}), button.get());
    EXPECT_EQ(stage.hitTest({130, 130}), nullptr);
}

TEST_F(HitTest, InvisibleSubtreesNeverHitButTransparentOnesDo) {
    face->setAlpha(0);
    EXPECT_EQ(stage.hitTest({130, 130}), face.get());
    button->setVisible(false);
    EXPECT_EQ(stage.hitTest({105, 105}), nullptr);
    // The button must be shown again first, or its own hidden state would mask the effect of
    // hiding the icon.
    button->setVisible(true);
    icon->setVisible(false);
    EXPECT_EQ(stage.hitTest({105, 105}), face.get());
}

TEST_F(HitTest, RotatedObjectsAreHitByTheirShapeNotTheirBox) {
    face->setRotation(45);  // a diamond hanging from its top corner at (100,100)
    icon->setVisible(false);
    EXPECT_EQ(stage.hitTest({100, 130}), face.get());
    // Relative to the top corner the point is 25 across and 5 down. The diamond's edges fall at 45
    // degrees, so 5 down it is only 5 wide to each side.
    EXPECT_EQ(stage.hitTest({125, 105}), nullptr);  // inside the bounding box, outside the diamond
    const Rect b = face->stageBounds();
    EXPECT_TRUE(b.contains({125, 105}));
}

// Scale 0 collapses the button onto its origin, and (100,100) is that origin, the one point that
// could still have matched.
TEST_F(HitTest, ZeroScaleIsNeverHit) {
    button->setScale(0);
    EXPECT_EQ(stage.hitTest({100, 100}), nullptr);
    EXPECT_TRUE(button->stageBounds().empty());
}

// Traced from the inside out: the rotation gives x -10..0 and y 0..10, the scale gives -20..0 and
// 0..20, and the move gives 80..100 and 50..70. The tolerance absorbs rounding in the rotation.
TEST(Bounds, FollowRotationAndScaleThroughTheTree) {
    auto outer = holder();
    auto inner = holder();
    auto s = square(10);
    inner->addChild(s);
    outer->addChild(inner);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setRotation(90);  // (0..10, 0..10) turns to (-10..0, 0..10)
    const Rect r = s->stageBounds();
    EXPECT_NEAR(r.x, 80, 1e-9);
    EXPECT_NEAR(r.y, 50, 1e-9);
    EXPECT_NEAR(r.width, 20, 1e-9);
    EXPECT_NEAR(r.height, 20, 1e-9);
    // Out and back through both parents: (3,4) turns to (-4,3), doubles to (-8,6) and lands at
    // (92,56) before returning.
    const Point back = s->globalToLocal(s->localToGlobal({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);

    const Rect ob = outer->stageBounds();
    EXPECT_NEAR(ob.x, 80, 1e-9);
    EXPECT_NEAR(ob.width, 20, 1e-9);
}

TEST(Bounds, ClipBoundsAreItsVisibleChildrenAndEmptyWithoutThem) {
    auto c = holder();
    EXPECT_TRUE(c->contentBounds().empty());
    EXPECT_TRUE(c->stageBounds().empty());
    auto a = square(10, "a", 0, 0);
    auto b = square(10, "b", 30, 5);
    c->addChild(a);
    c->addChild(b);
    // The union of x 0..10 with 30..40 and y 0..10 with 5..15, so the gap between the squares is
    // included.
    const Rect r = c->contentBounds();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.right(), 40);
    EXPECT_EQ(r.bottom(), 15);
    b->setVisible(false);
    EXPECT_EQ(c->contentBounds().right(), 10);
}

TEST(Bounds, ShapeBoundsCoverEveryPrimitiveAndTheStrokeOutside) {
    ShapePrimitive poly;
    poly.kind = ShapePrimitive::Kind::Polygon;
    poly.points = {{10, 10}, {30, 0}, {20, 40}};
    poly.stroke = 0xFF000000;
    poly.strokeWidth = 2;
    ShapeSpec desc = box(5, 5, -5, -5);
    desc.primitives.push_back(poly);
    Shape s(desc);
    // The polygon reaches x 30 and y 40, and half of the stroke width of 2 lies outside it, giving
    // 31 and 41. The box supplies the left and top edges at -5.
    const Rect r = s.contentBounds();
    EXPECT_EQ(r.x, -5);
    EXPECT_EQ(r.y, -5);
    EXPECT_EQ(r.right(), 31);
    EXPECT_EQ(r.bottom(), 41);
}

TEST(Bounds, OverlapIsInStageCoordinates) {
    auto left = holder();
    auto right = holder();
    auto a = square(10);
    auto b = square(10);
    left->addChild(a);
    right->addChild(b);
    // The squares now span x 0..10 and 15..25. Doubling the left one makes it reach 20, past 15.
    right->setX(15);
    EXPECT_FALSE(a->overlaps(*b));
    left->setScaleX(2);  // a now spans 0..20
    EXPECT_TRUE(a->overlaps(*b));
    EXPECT_TRUE(b->overlaps(*a));
    right->setY(10);  // touching edges do not overlap
    EXPECT_FALSE(a->overlaps(*b));
}

}  // namespace
