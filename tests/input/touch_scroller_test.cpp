// The touch scroller on a strip of tiles: hold area, drag, fling, bounds, percentages and
// frames; and the motion math underneath.
#include "platform/input/touch_scroller.h"

#include <cmath>

#include "input/input_fixture.h"

namespace qv::input::testing {
namespace {

// Velocity is in stage units per millisecond, measured over the 100 ms before the lift. In the
// second case that is (150 - 100) / (200 - 100) = 0.5; counting from the first sample would give
// 0.75. When the window holds no movement or no time has passed, the result is 0 and nothing is
// divided by zero.
TEST(ScrollMotion, VelocityComesFromTheLastMomentsBeforeTheLift) {
    struct Case {
        const char* what;
        std::vector<std::pair<time::Millis, double>> samples;  // the first resets
        time::Millis liftAt;
        double expected;
    };
    const Case cases[] = {
        {"steady", {{0, 0}, {20, -10}, {40, -20}, {60, -30}}, 60, -0.5},
        {"only the last 100 ms", {{0, 0}, {100, 100}, {150, 100}, {200, 150}}, 200, 0.5},
        {"stopped before the lift", {{0, 0}, {50, 80}, {400, 80}}, 400, 0},
        {"no time passed", {{10, 0}, {10, 50}}, 10, 0},
    };
    for (const Case& c : cases) {
        VelocityTracker v;
        // The first sample starts the tracker and the others are added to it, so a case needs at
        // least one.
        v.reset(c.samples[0].first, c.samples[0].second);
        for (std::size_t i = 1; i < c.samples.size(); ++i) v.add(c.samples[i].first, c.samples[i].second);
        EXPECT_DOUBLE_EQ(v.velocity(c.liftAt), c.expected) << c.what;
    }
}

TEST(ScrollMotion, FlingLeavesAtTheFingersSpeedAndEndsExactlyOnTarget) {
    for (double velocity : {-2.0, 0.5, 3.0}) {
        // The animation runs from 100 to its target, starting at time 1000 and lasting 600 ms.
        // flingDistance picks the target so that the first millisecond covers about `velocity`
        // units, which lets the content go on from the drag without a jump in speed.
        const ScrollAnimation fling{100, 100 + flingDistance(velocity, 600), 1000, 600};
        EXPECT_NEAR(fling.positionAt(1001) - fling.positionAt(1000), velocity, std::abs(velocity) * 0.01);
        // The end is compared without a tolerance: from 1600 on the position is the target itself,
        // and it stays there however late it is asked for.
        EXPECT_DOUBLE_EQ(fling.positionAt(1600), fling.to);
        EXPECT_DOUBLE_EQ(fling.positionAt(5000), fling.to);
        EXPECT_TRUE(fling.finishedAt(1600));
        EXPECT_FALSE(fling.finishedAt(1599));
    }
}

// Ten 100 × 100 tiles side by side in a 400 wide viewport at (100, 50) on the stage.
class ScrollerTest : public InputTest {
protected:
    static constexpr time::Millis kFling = 500;

    ScrollerTest() {
        viewport = box("viewport", 100, 50, 400, 100);
        content = std::make_shared<Clip>();
        content->setName("strip");
        viewport->addChild(content);
        for (int i = 0; i < 10; ++i) {
            auto tile = box("tile" + std::to_string(i), i * 100, 0, 100, 100, content.get());
            // The tile is captured as a raw pointer because it owns this listener; a shared one
            // would keep the tile alive for good. The scroller's flag is read when the tap
            // arrives, which lets each tap record whether that touch counted as a scroll.
            tile->addEventListener(EventType::Tap, "open", [this, tile = tile.get()](const display::Event&) {
                taps.push_back(tile->name() + (scroller->touchMovedContent() ? " ignored" : " opened"));
            });
        }
        TouchScroller::Options o;
        o.axis = TouchScroller::Axis::Horizontal;
        o.holdArea = 10;
        o.flingDuration = kFling;
        // Ten tiles are 1000 wide and the viewport shows 400, so the strip's x runs from 0, its
        // start, to 400 - 1000 = -600, its end.
        o.minPosition = -600;
        o.maxPosition = 0;
        scroller = std::make_unique<TouchScroller>(router, content, o);
    }

    // Press at x = `fromX`, then `steps` moves of `dx` each `ms` apart, then lift where the
    // finger is.
    void swipe(double fromX, double dx, int steps, time::Millis ms) {
        router.press({fromX, 100});
        double x = fromX;
        for (int i = 0; i < steps; ++i) {
            // The clock moves before each step, so the finger travels at dx / ms. The lift follows
            // the last move with no time between, otherwise the pause would lower the release
            // velocity.
            scheduler.advanceBy(ms);
            x += dx;
            router.move({x, 100});
        }
        router.release({x, 100});
    }

    // The extra 100 ms let a frame fall after the end of the animation, since the position changes
    // only on frames.
    void settle() { scheduler.advanceBy(kFling + 100); }

    std::shared_ptr<Clip> viewport;
    std::shared_ptr<Clip> content;
    std::unique_ptr<TouchScroller> scroller;
    std::vector<std::string> taps;
};

TEST_F(ScrollerTest, InsideTheHoldAreaNothingMovesAndTheTapGoesThrough) {
    swipe(150, -4, 2, 20);  // 8 units
    settle();
    EXPECT_DOUBLE_EQ(scroller->position(), 0);
    EXPECT_FALSE(scroller->touchMovedContent());
    EXPECT_EQ(taps, std::vector<std::string>{"tile0 opened"});
}

TEST_F(ScrollerTest, PastTheHoldAreaTheContentFollowsTheFingerAndTheTileIgnoresTheTap) {
    router.press({150, 100});
    scheduler.advanceBy(20);
    router.move({135, 100});  // past the hold area: the drag starts here
    EXPECT_TRUE(scroller->touchMovedContent());
    // The offset is measured from where the strip stands once the drag has begun, so the 15 units
    // used to get past the hold area are not part of the comparison: x = 90 must give start - 45.
    const double start = scroller->position();
    for (double x : {125.0, 105.0, 90.0}) {
        scheduler.advanceBy(20);
        router.move({x, 100});
        EXPECT_DOUBLE_EQ(scroller->position(), start + (x - 135));  // 1:1
    }
    router.release({90, 100});
    // The tile rode along under the finger, so a tap arrives, and it knows to ignore it.
    EXPECT_EQ(taps, std::vector<std::string>{"tile0 ignored"});
    settle();
    EXPECT_TRUE(scroller->touchMovedContent());  // until the next touch
}

TEST_F(ScrollerTest, FlingEndsFromTheReleaseVelocityInsideTheBounds) {
    struct Case {
        const char* what;
        double startPercent;
        double dx;
        time::Millis ms;
        int steps;
        bool clamped;
        double end;  // when clamped
    };
    const Case cases[] = {
        {"gentle", 0, -10, 20, 5, false, 0},
        {"hard towards the end", 0, -50, 10, 6, true, -600},
        {"hard towards the start", 50, 50, 10, 6, true, 0},
    };
    // The cases share one scroller, so each sets its starting position first. The hard swipes
    // start dragging at their first move and cover 250 units before the lift: from 0 to -250, and
    // from -300 to -50. Both still have room to fling before they meet a bound.
    for (const Case& c : cases) {
        scroller->setPercent(c.startPercent);
        swipe(300, c.dx, c.steps, c.ms);
        const double atRelease = scroller->position();
        ASSERT_TRUE(scroller->animating()) << c.what;
        const double velocity = c.dx / static_cast<double>(c.ms);
        const double expected = c.clamped ? c.end : atRelease + flingDistance(velocity, kFling);
        scheduler.advanceBy(kFling / 2);
        const double midway = scroller->position();
        // The product is positive only when the midway position lies strictly between the release
        // and the end, whichever way the strip moves.
        EXPECT_TRUE((midway - atRelease) * (expected - midway) > 0) << c.what << " moves on towards the end";
        settle();
        EXPECT_DOUBLE_EQ(scroller->position(), expected) << c.what;
        EXPECT_FALSE(scroller->animating()) << c.what;
    }
}

TEST_F(ScrollerTest, WithoutStickingTheContentWaitsAndThenGlidesTheWholeWay) {
    scroller->setStickToTouch(false);
    router.press({300, 100});
    double x = 300;
    for (int i = 0; i < 5; ++i) {
        scheduler.advanceBy(20);
        // The finger passes 290, 280, 270, 260 and 250. At 290 it has gone exactly 10 units, which
        // is still inside the hold area, so the drag starts at 280 and 30 units of travel are left
        // to make up.
        router.move({x -= 10, 100});
        EXPECT_DOUBLE_EQ(scroller->position(), 0);
    }
    router.release({x, 100});
    // The flag is set although the strip has not moved yet, so a tap from this touch would be
    // ignored too.
    EXPECT_TRUE(scroller->touchMovedContent());
    settle();
    // The travel after the hold area (30 of 50 units) plus the fling.
    EXPECT_DOUBLE_EQ(scroller->position(), -30 + flingDistance(-0.5, kFling));
}

TEST_F(ScrollerTest, PercentAndBounds) {
    // Percentages run from maxPosition at 0 to minPosition at 100, so 25 gives -600 · 0.25 = -150.
    // Values outside that range are clamped, and percent() then reads back the clamped value.
    const std::pair<double, double> cases[] = {{50, -300}, {0, 0}, {100, -600}, {150, -600}, {-20, 0}, {25, -150}};
    for (auto [percent, position] : cases) {
        scroller->setPercent(percent);
        EXPECT_DOUBLE_EQ(scroller->position(), position) << percent;
        EXPECT_DOUBLE_EQ(scroller->percent(), std::clamp(percent, 0.0, 100.0)) << percent;
    }
    scroller->setPercent(100);
    // The strip stands at -600 and the new range ends at -200, so setting the bounds also pulls
    // the content back inside them.
    scroller->setBounds(0, -200);  // in either order
    EXPECT_DOUBLE_EQ(scroller->minPosition(), -200);
    EXPECT_DOUBLE_EQ(scroller->position(), -200);
    EXPECT_DOUBLE_EQ(scroller->percent(), 100);
    // A range of no length has no proportion to work out, so percent() answers 0 instead of
    // dividing by zero.
    scroller->setBounds(0, 0);  // nothing to scroll
    EXPECT_DOUBLE_EQ(scroller->percent(), 0);
}

TEST_F(ScrollerTest, AnimatedPercentEasesThereOnFrames) {
    scroller->setPercent(100, true);
    EXPECT_DOUBLE_EQ(scroller->position(), 0);  // nothing before a frame
    scheduler.advanceBy(kFling / 2);
    EXPECT_LT(scroller->position(), -300);  // an ease-out covers most of the way early
    EXPECT_GT(scroller->position(), -600);
    settle();
    EXPECT_DOUBLE_EQ(scroller->position(), -600);
    EXPECT_FALSE(scroller->animating());
}

TEST_F(ScrollerTest, FrameRateZeroHoldsAFlingStill) {
    scroller->setPercent(100, true);
    scheduler.advanceBy(100);
    stage.setFrameRate(0);
    const double held = scroller->position();
    // The wait is far longer than the fling, yet with no frames the animation neither moves nor
    // finishes.
    scheduler.advanceBy(3000);
    EXPECT_DOUBLE_EQ(scroller->position(), held);
    EXPECT_TRUE(scroller->animating());
    stage.setFrameRate(24);
    // Progress follows the clock and not the number of frames, so the first frame after the pause
    // finds the time used up and puts the strip on its target.
    scheduler.advanceBy(100);
    EXPECT_DOUBLE_EQ(scroller->position(), -600);
}

TEST_F(ScrollerTest, APressThatCatchesAFlingStopsItAndOpensNothing) {
    scroller->setPercent(100, true);
    scheduler.advanceBy(100);
    router.press({150, 100});
    // Read after the press, so the later comparison shows that neither the lift nor the time after
    // it moves the strip on.
    const double caught = scroller->position();
    EXPECT_FALSE(scroller->animating());
    router.release({150, 100});
    settle();
    EXPECT_DOUBLE_EQ(scroller->position(), caught);
    ASSERT_EQ(taps.size(), 1u);
    // Which tile lies under the finger depends on where the strip was caught, so only the outcome
    // is checked.
    EXPECT_NE(taps[0].find("ignored"), std::string::npos);

    // The next plain tap opens its tile again.
    router.press({150, 100});
    // This press finds no animation to stop, so it clears the flag the earlier one had set.
    router.release({150, 100});
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_NE(taps[1].find("opened"), std::string::npos);
}

TEST_F(ScrollerTest, ScrollerDestroyedDuringATouchLeavesTheContentAlone) {
    router.press({300, 100});
    scheduler.advanceBy(20);
    router.move({250, 100});
    const double left = content->x();
    // The move of 50 units is past the hold area, so the scroller goes away in the middle of a
    // drag while the router still holds the touch. Its listeners have to go with it, or the next
    // move would call into a destroyed object.
    scroller.reset();
    scheduler.advanceBy(20);
    router.move({200, 100});
    router.release({200, 100});
    settle();
    EXPECT_DOUBLE_EQ(content->x(), left);
    EXPECT_FALSE(content->hasEventListener(EventType::Press));
}

// An item dragged out of a scrolling strip: the scroller takes the release first, then the
// item lands under the finger, so the strip's last move does not shift it off the finger.
TEST_F(ScrollerTest, ItemDraggedFromTheStripLandsUnderTheFinger) {
    auto tile = content->getChildByName("tile0");
    tile->addEventListener(EventType::Press, "drag", [&](const display::Event&) { router.startDrag(tile); });
    router.press({150, 100});  // grabbed 50 right of its origin
    scheduler.advanceBy(20);
    router.move({135, 100});
    scheduler.advanceBy(20);
    router.move({120, 100});
    scheduler.advanceBy(20);
    // The lift is 20 units beyond the last move. The item keeps its grab offset, so its origin
    // lands at 100 - 50 = 50; a strip that took those 20 units after the drop would carry it to
    // 30.
    router.release({100, 100});
    EXPECT_DOUBLE_EQ(tile->localToGlobal({0, 0}).x, 50);
}

}  // namespace
}  // namespace qv::input::testing
