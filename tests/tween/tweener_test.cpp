// Property tweens on the stage's frame ticks: exact end values, easing, one tween per
// property, completions, freezing at frame rate 0 and targets that leave.
#include <gtest/gtest.h>

#include "display/display_test_kit.h"
#include "platform/tween/tweener.h"

using namespace qv::display;
using namespace qv::display::testkit;
using qv::tween::Tweener;
using qv::tween::TweenProps;

namespace {

// Ticks at 24 fps land at 41, 83, 125, ... ms; the one at 500 ms is exactly halfway
// through a 1000 ms tween started at 0.
class Tweens : public ::testing::Test {
protected:
    // Each member is built from the one above it, so the order of these lines matters. Destruction
    // runs the other way: the tweener goes first, then the stage, then the scheduler.
    qv::time::Scheduler scheduler;
    Stage stage{scheduler};
    Tweener tweener{stage};
    std::shared_ptr<Shape> box = square(10, "box");

    // The box has to be on the stage before a test starts a tween, because a tween whose target is
    // off the stage ends without completing.
    void SetUp() override { stage.root().addChild(box); }
    // Sets x alone and leaves the other properties unset, so a tween made from it claims nothing
    // but x.
    static TweenProps toX(double x) {
        TweenProps p;
        p.x = x;
        return p;
    }
};

TEST_F(Tweens, EndExactlyOnTheEndValuesAndCompleteOnceAfterThem) {
    int completions = 0;
    TweenProps p;
    // In doubles 0.1 + 0.2 is 0.30000000000000004, not 0.3. EXPECT_EQ compares exactly, so an end
    // value that was computed from start plus distance could miss it by the last bit.
    p.x = 0.1 + 0.2;
    p.alpha = 0.3;
    p.rotation = -33.3;
    p.scaleX = 1.7;
    p.scaleY = 0.1;
    p.y = 1e-3;
    tweener.to(box, p, 300, Ease::ExpoOut, [&] {
        ++completions;
        EXPECT_EQ(box->x(), 0.1 + 0.2);
        EXPECT_EQ(box->alpha(), 0.3);
    });
    EXPECT_TRUE(tweener.isTweening(box.get()));
    // The tween is over at 300 ms. The many ticks after that would show a second completion or a
    // late write to the box.
    scheduler.advanceTo(2000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->rotation(), -33.3);
    EXPECT_EQ(box->scaleX(), 1.7);
    EXPECT_EQ(box->scaleY(), 0.1);
    EXPECT_EQ(box->y(), 1e-3);
    EXPECT_FALSE(tweener.isTweening(box.get()));
    EXPECT_EQ(tweener.activeCount(), 0u);
}

struct EaseCase {
    Ease ease;
    double half;  // x at half time of a 0 → 100 tween
};

class TweenEase : public Tweens, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEase, HalfwayValue) {
    // With t = 0.5, Linear gives 0.5, QuadIn 0.5² = 0.25, QuadOut 1 - 0.25 = 0.75 and ExpoOut 1 -
    // 2^-5 = 0.96875, each times 100.
    tweener.to(box, toX(100), 1000, GetParam().ease);
    scheduler.advanceTo(500);
    EXPECT_NEAR(box->x(), GetParam().half, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Eases, TweenEase,
                         ::testing::Values(EaseCase{Ease::Linear, 50}, EaseCase{Ease::QuadOut, 75},
                                           EaseCase{Ease::ExpoOut, 100 * (1 - 1.0 / 32)},
                                           EaseCase{Ease::QuadIn, 25}));

TEST_F(Tweens, DefaultEaseIsQuadOut) {
    tweener.to(box, toX(100), 1000);
    scheduler.advanceTo(500);
    EXPECT_NEAR(box->x(), 75, 1e-9);
}

TEST_F(Tweens, NewTweenTakesOnlyItsOwnPropertiesFromAnOlderOne) {
    int firstDone = 0, secondDone = 0, thirdDone = 0;
    TweenProps xy;
    xy.x = 100;
    xy.y = 100;
    tweener.to(box, xy, 1000, Ease::Linear, [&] { ++firstDone; });
    scheduler.advanceTo(250);
    // At 250 ms the first tween has brought x and y to 25. This one takes x over from there and
    // ends at 750 ms, while y goes on to 75.
    tweener.to(box, toX(-50), 500, Ease::Linear, [&] { ++secondDone; });
    scheduler.advanceTo(750);
    EXPECT_EQ(box->x(), -50);
    EXPECT_EQ(secondDone, 1);
    EXPECT_NEAR(box->y(), 75, 1e-9);  // still the first tween's
    // The first tween ends at 1000 ms. Had it kept its claim on x, it would put x at 100 here
    // instead of leaving -50.
    scheduler.advanceTo(1100);
    EXPECT_EQ(box->x(), -50);
    EXPECT_EQ(box->y(), 100);
    EXPECT_EQ(firstDone, 1);

    // A tween left with no property of its own ends without its completion.
    tweener.to(box, toX(0), 1000, Ease::Linear, [&] { ++thirdDone; });
    // Takes x, the only property of the tween started just above. Time then runs well past that
    // tween's end, so a completion that was still pending would show.
    tweener.to(box, toX(10), 100);
    scheduler.advanceTo(3000);
    EXPECT_EQ(thirdDone, 0);
    EXPECT_EQ(box->x(), 10);
}

TEST_F(Tweens, CompletionMayStartTheNextTweenWhichStepsFromTheNextTick) {
    std::vector<double> seen;
    tweener.to(box, toX(100), 0, Ease::Linear, [&] {
        // Started inside a tick, so it must wait for the next one: the tick at 41 ms records only
        // 100, and the one at 83 ms records 200.
        tweener.to(box, toX(200), 0, Ease::Linear, [&] { seen.push_back(box->x()); });
        seen.push_back(box->x());
    });
    EXPECT_EQ(box->x(), 0);  // nothing before the next tick
    scheduler.advanceTo(41);
    EXPECT_EQ(seen, (std::vector<double>{100}));
    scheduler.advanceTo(83);
    EXPECT_EQ(seen, (std::vector<double>{100, 200}));
}

TEST_F(Tweens, FrameRateZeroFreezesAndTheyGoOnWhereTheyStopped) {
    tweener.to(box, toX(100), 1000, Ease::Linear);
    scheduler.advanceTo(500);
    stage.setFrameRate(0);
    scheduler.advanceTo(60'000);
    EXPECT_NEAR(box->x(), 50, 1e-9);
    stage.setFrameRate(24);
    scheduler.advanceBy(41);
    EXPECT_GT(box->x(), 50);
    // The tween covers 100 units in 1000 ms, a tenth of a unit per ms, so one step of kMaxStep ms
    // moves x by kMaxStep / 10. Counting the whole frozen time would end the tween at once.
    EXPECT_LT(box->x(), 50 + Tweener::kMaxStep / 10.0 + 1e-9);
    EXPECT_TRUE(tweener.isTweening(box.get()));
}

TEST_F(Tweens, TargetsThatLeaveTheStageOrDieEndSilently) {
    int done = 0;
    auto other = square(5);
    stage.root().addChild(other);
    tweener.to(box, toX(100), 500, Ease::Linear, [&] { ++done; });
    tweener.to(other, toX(100), 500, Ease::Linear, [&] { ++done; });
    scheduler.advanceTo(100);
    stage.root().removeChild(box.get());
    const double xWhenRemoved = box->x();
    const std::weak_ptr<Shape> watch = other;
    stage.root().removeChild(other.get());
    // Removing the child drops the parent's reference and this drops the test's, so the weak
    // pointer expires only if the tweener holds no owning one.
    other.reset();
    EXPECT_TRUE(watch.expired());  // a tween does not keep its target alive
    scheduler.advanceTo(1000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(box->x(), xWhenRemoved);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(Tweens, CancelledTweensStopWithoutCompletion) {
    int done = 0;
    auto a = tweener.to(box, toX(100), 500, Ease::Linear, [&] { ++done; });
    TweenProps fade;
    fade.alpha = 0;
    tweener.to(box, fade, 500, Ease::Linear, [&] { ++done; });
    EXPECT_TRUE(tweener.cancel(a));
    EXPECT_FALSE(tweener.cancel(a));
    EXPECT_TRUE(tweener.isTweening(box.get()));
    tweener.cancelAll(box.get());
    EXPECT_FALSE(tweener.isTweening(box.get()));
    scheduler.advanceTo(1000);
    EXPECT_EQ(done, 0);
    // No tick ran before the cancelling, so this also shows that starting a tween writes nothing
    // to its target.
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->alpha(), 1);
}

// A screen that owns its tweener closes when its fade-out completes: the tweener goes in its
// own completion, and the tweens still due that tick must not touch it.
TEST_F(Tweens, ATweenerDestroyedByACompletionStopsSafely) {
    // Held by a pointer so that the completion can destroy it. The lambda captures that pointer by
    // reference and does nothing after the reset.
    auto screen = std::make_unique<Tweener>(stage);
    auto other = square(5);
    stage.root().addChild(other);
    int done = 0;
    screen->to(box, toX(100), 100, Ease::Linear, [&] {
        ++done;
        screen.reset();
    });
    // Has the same length as the tween above, so both are due on the tick at 125 ms. The count
    // stays at 1 only if the first completion stops this one.
    screen->to(other, toX(100), 100, Ease::Linear, [&] { ++done; });
    scheduler.advanceTo(1000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box->x(), 100);
}

TEST_F(Tweens, NothingToTweenStartsNothing) {
    // An id of 0 means that no tween was started, here for want of properties and below for want
    // of a target.
    EXPECT_EQ(tweener.to(box, TweenProps{}, 100), 0u);
    EXPECT_EQ(tweener.to(nullptr, toX(1), 100), 0u);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(Tweens, ATweenAtRestDoesNotMarkTheStage) {
    tweener.to(box, toX(0), 1000, Ease::Linear);  // already there
    // Clears the mark left by adding the box to the stage, so that a mark found later can only
    // come from the tween's ticks.
    stage.markDrawn();
    scheduler.advanceTo(500);
    EXPECT_FALSE(stage.needsRedraw());
}

}  // namespace
