// The stage's frame tick: who advances and in which order, frame listeners, the frame
// clock, and change tracking that leaves an idle stage unmarked.
#include <gtest/gtest.h>

#include "display/display_test_kit.h"
#include "platform/display/text_field.h"

using namespace qv::display;
using namespace qv::display::testkit;
using Log = std::vector<std::string>;

namespace {

// Ticks a stage over small clip trees and compares what was logged, or whether the stage asks for
// a redraw. Clips come from a resolver with two classes, a three-frame "Anim" that plays and a
// one-frame "Still". The ordering tests read the shared log, to which frame scripts and frame
// listeners append. The redraw tests call markDrawn() once the tree is built, because building it
// marks the stage too, and only then make the change they judge.
class StageTick : public ::testing::Test {
protected:
    qv::time::Scheduler scheduler;
    Stage stage{scheduler};
    FakeResolver classes;
    Log log;

    void SetUp() override {
        classes.define("Anim", 3);
        classes.define("Still", 1);
    }
    // A playing clip that logs its name on every frame after the first.
    std::shared_ptr<Clip> anim(const std::string& name) {
        auto c = classes.make("Anim");
        c->setName(name);
        // Frame 1 gets no script, so neither construction nor a wrap back to frame 1 adds an
        // entry; the first one comes from the first tick.
        for (int f = 2; f <= 3; ++f) c->addFrameScript(f, [this, name] { log.push_back(name); });
        return c;
    }
};

// The walk is depth first: a, then its child a1, then the contents of the plain holder, then b.
// The holder logs nothing itself but still passes the tick on to h1.
TEST_F(StageTick, ParentsAdvanceBeforeChildrenBackToFront) {
    auto a = anim("a");
    auto a1 = anim("a1");
    auto b = anim("b");
    auto holderClip = holder("h");
    auto h1 = anim("h1");
    a->addChild(a1);
    holderClip->addChild(h1);
    stage.root().addChild(a);
    stage.root().addChild(holderClip);
    stage.root().addChild(b);
    stage.tick();
    EXPECT_EQ(log, (Log{"a", "a1", "h1", "b"}));
    EXPECT_EQ(stage.tickCount(), 1u);
}

// The set can shrink during a tick but not grow. The script of a removes b and stops c before
// their turn, so neither logs, while the clip it adds waits on frame 1 until the next tick.
TEST_F(StageTick, WhoAdvancesIsFixedBeforeTheFirstClipMoves) {
    auto a = anim("a");
    auto b = anim("b");
    auto c = anim("c");
    // Held outside the script so that the new clip's frame can be read after each tick.
    std::shared_ptr<Clip> born;
    a->addFrameScript(2, [&] {
        log.push_back("a");
        stage.root().removeChild(b.get());
        c->stop();
        born = anim("born");
        stage.root().addChild(born);
    });
    stage.root().addChild(a);
    stage.root().addChild(b);
    stage.root().addChild(c);
    stage.tick();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(born->currentFrame(), 1);
    EXPECT_EQ(b->currentFrame(), 1);
    stage.tick();
    EXPECT_EQ(born->currentFrame(), 2);
}

TEST_F(StageTick, FrameListenersRunAfterClipsInOrderOfAdding) {
    stage.root().addChild(anim("clip"));
    stage.addFrameListener("one", [this] { log.push_back("one"); });
    stage.addFrameListener("two", [this] { log.push_back("two"); });
    // Adding under a name already in use replaces the callback but keeps its place, so "one'" runs
    // ahead of "two" and the first "one" is gone.
    stage.addFrameListener("one", [this] { log.push_back("one'"); });
    stage.tick();
    EXPECT_EQ(log, (Log{"clip", "one'", "two"}));
    log.clear();
    stage.addFrameListener("three", [this] {
        log.push_back("three");
        stage.removeFrameListener("three");
    });
    // Removal takes effect within the running tick: "two" is skipped although its turn had not
    // come yet, and "three" may remove itself while it runs.
    stage.addFrameListener("one", [this] {
        log.push_back("one removes two");
        stage.removeFrameListener("two");
    });
    stage.tick();
    stage.tick();
    EXPECT_EQ(log, (Log{"clip", "one removes two", "three", "one removes two"}));  // frame 1 has no script
}

TEST_F(StageTick, FrameClockTicksAtTheFrameRateAndStopsAtZero) {
    EXPECT_EQ(stage.frameRate(), Stage::kDefaultFrameRate);
    // Moving the scheduler is enough to tick the stage; nothing here calls tick().
    scheduler.advanceTo(1000);
    EXPECT_EQ(stage.tickCount(), 24u);
    stage.setFrameRate(0);
    scheduler.advanceTo(5000);
    EXPECT_EQ(stage.tickCount(), 24u);
}

TEST_F(StageTick, IdleStageStaysUnmarked) {
    // A few hundred objects, none playing, nothing changing.
    for (int i = 0; i < 30; ++i) {
        auto group = holder("g" + std::to_string(i));
        for (int j = 0; j < 10; ++j) group->addChild(square(4, "s", j * 5.0, 0));
        group->addChild(classes.make("Still"));
        stage.root().addChild(group);
    }
    auto stopped = classes.make("Anim");
    stopped->gotoAndStop(2);
    stage.root().addChild(stopped);
    // Clears the marks left by adding the objects, so a mark found after the five ticks could only
    // come from the ticks.
    stage.markDrawn();
    for (int i = 0; i < 5; ++i) stage.tick();
    EXPECT_FALSE(stage.needsRedraw());
}

// The rows share objects and depend on their order. "same x" needs the 5 written by "move",
// "off-stage object" has to come before "add", and "reorder" and "remove" after it. The glow is
// set on an object already hidden and still marks the stage.
TEST_F(StageTick, VisibleChangesMarkTheStageAndEqualWritesDoNot) {
    auto s = square(10);
    auto t = std::make_shared<TextField>();
    auto loose = square(3);
    stage.root().addChild(s);
    stage.root().addChild(t);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool marks;
    };
    const Case cases[] = {
        {"move", [&] { s->setX(5); }, true},
        {"same x", [&] { s->setX(5); }, false},
        {"same alpha", [&] { s->setAlpha(1); }, false},
        {"hide", [&] { s->setVisible(false); }, true},
        {"glow", [&] { s->setGlow(GlowFilter{}); }, true},
        {"text", [&] { t->setText("hello"); }, true},
        {"same text", [&] { t->setText("hello"); }, false},
        {"colour", [&] { t->setColor(0xFF0000); }, true},
        {"off-stage object", [&] { loose->setX(9); }, false},
        {"add", [&] { stage.root().addChild(loose); }, true},
        {"reorder", [&] { stage.root().setChildIndex(loose.get(), 0); }, true},
        {"remove", [&] { stage.root().removeChild(loose.get()); }, true},
        {"rename", [&] { s->setName("renamed"); }, false},
    };
    for (const Case& c : cases) {
        // Each row starts unmarked, so the result belongs to that change alone.
        stage.markDrawn();
        c.change();
        EXPECT_EQ(stage.needsRedraw(), c.marks) << c.what;
    }
}

// Moving the playhead is not itself a visible change. "late" spans frames 3 to 4, so going from 1
// to 2 leaves the children as they were.
TEST_F(StageTick, FrameChangesMarkOnlyWhenTheyAlterChildren) {
    Symbol& s = classes.define("Blink", 4);
    s.placements = {place("always", 1, 4), place("late", 3, 4)};
    auto c = classes.make("Blink");
    stage.root().addChild(c);
    stage.markDrawn();
    stage.tick();  // frame 2: nothing new
    EXPECT_FALSE(stage.needsRedraw());
    stage.tick();  // frame 3: "late" appears
    EXPECT_TRUE(stage.needsRedraw());
}

}  // namespace
