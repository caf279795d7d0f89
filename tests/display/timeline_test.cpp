// The timeline of clips: play state on construction, reconciling placed children as the
// playhead moves, keyframes, the order of scripts and the rules for gotos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_test_kit.h"

using namespace qv::display;
using namespace qv::display::testkit;
using Log = std::vector<std::string>;

namespace {

// Defines small clip classes, moves the playhead of their instances and checks the children, the
// frame and the scripts that ran. A test first describes a class with define(), adds placements or
// labels, and may attach construction code with behave(). Then make() builds the clip, which
// already enters frame 1 and runs its script. After that, advance() or a goto moves it. The log
// records the order of scripts and construction code, and the sink collects reported errors.
class Timeline : public ::testing::Test {
protected:
    FakeResolver classes;
    RecordingSink sink;
    Log log;

    // Logs "<tag>:<frame>" from every frame's script of the clip.
    void logFrames(Clip& c, const std::string& tag) {
        for (int f = 1; f <= c.totalFrames(); ++f) {
            // The tag and the frame number are captured by value, because the loop and the
            // argument are gone when the script runs.
            c.addFrameScript(f, [this, tag, f] { log.push_back(tag + ":" + std::to_string(f)); });
        }
    }
    // The scripts are added while the clip is being constructed, early enough for its first frame
    // to be logged too.
    void logAllFrames(const std::string& className, const std::string& tag) {
        classes.behave(className, [this, tag](HookedClip& c) { logFrames(c, tag); });
    }
    void SetUp() override { classes.sink = &sink; }
    std::shared_ptr<Clip> make(const std::string& className) { return classes.make(className); }
};

// A clip with a single frame does not play even when play() is called. A playing clip still shows
// frame 1 until it is advanced.
TEST_F(Timeline, ConstructionPlaysOnlyMultiFrameAutoPlayClips) {
    classes.define("One", 1);
    classes.define("Many", 3);
    classes.define("Still", 3).autoPlay = false;
    EXPECT_FALSE(make("One")->isPlaying());
    EXPECT_TRUE(make("Many")->isPlaying());
    EXPECT_FALSE(make("Still")->isPlaying());
    auto one = make("One");
    one->play();
    EXPECT_FALSE(one->isPlaying());
    EXPECT_EQ(make("Many")->currentFrame(), 1);
}

// Three steps in order: the children of frame 1 are placed, the construction code runs, then the
// script of frame 1. That is why the code can find "door" and can still add a script for the frame
// being entered.
TEST_F(Timeline, BehaviourSeesFrameOneChildrenAndItsFrameOneScriptRuns) {
    Symbol& s = classes.define("Room", 2);
    s.placements.push_back(place("door", 1, 2));
    classes.behave("Room", [this](HookedClip& c) {
        log.push_back(c.getChildByName("door") ? "construct sees door" : "construct without door");
        c.addFrameScript(1, [this] { log.push_back("Room:1"); });
    });
    make("Room");
    EXPECT_EQ(log, (Log{"construct sees door", "Room:1"}));
}

TEST_F(Timeline, PlayingKeepsInstancesInsideTheirSpansAndWrapsToFrameOne) {
    Symbol& s = classes.define("Scene", 4);
    s.placements = {place("all", 1, 4), place("mid", 2, 3), place("late", 3, 4)};
    auto c = make("Scene");
    const auto all = c->getChildByName("all");
    ASSERT_TRUE(all);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"all"}));

    c->advance();  // 2
    // Holding this pointer keeps the removed instance alive, so the later comparison cannot be
    // fooled by a new object at the same address.
    const auto mid = c->getChildByName("mid");
    ASSERT_TRUE(mid);
    c->advance();  // 3
    EXPECT_EQ(c->getChildByName("mid"), mid);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"all", "mid", "late"}));
    c->advance();  // 4
    EXPECT_FALSE(c->getChildByName("mid"));
    EXPECT_EQ(mid->parent(), nullptr);

    c->advance();  // wraps to 1: "late" spans only late frames and goes; "all" stays
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"all"}));
    EXPECT_EQ(c->getChildByName("all"), all);

    c->advance();  // 2 again: a new instance, not the old one
    ASSERT_TRUE(c->getChildByName("mid"));
    EXPECT_NE(c->getChildByName("mid"), mid);
}

// Both the old and the new frame count. Going from 4 to 6 stays within 3..6 and keeps the
// instance, while coming back from 8 to 3 enters the span afresh and builds another.
TEST_F(Timeline, GotoKeepsCreatesOrRemovesByTheSpans) {
    Symbol& s = classes.define("Scene", 8);
    s.autoPlay = false;
    s.placements = {place("whole", 1, 8), place("window", 3, 6)};
    auto c = make("Scene");
    const auto whole = c->getChildByName("whole");
    EXPECT_FALSE(c->getChildByName("window"));

    c->gotoAndStop(4);  // into the span
    const auto window = c->getChildByName("window");
    ASSERT_TRUE(window);
    c->gotoAndStop(6);  // within it
    EXPECT_EQ(c->getChildByName("window"), window);
    c->gotoAndStop(8);  // out of it
    EXPECT_FALSE(c->getChildByName("window"));
    c->gotoAndStop(3);  // back in: created anew
    ASSERT_TRUE(c->getChildByName("window"));
    EXPECT_NE(c->getChildByName("window"), window);
    EXPECT_EQ(c->getChildByName("whole"), whole);  // never left its span
}

// Depth is relative to the other placed children, not a fixed index. "mid" is second in the
// placement list but lands at index 2, between "back" and "front", because "under" was put in
// front of them all.
TEST_F(Timeline, NewChildrenTakeTheirPlacementDepthAndCodeAddedChildrenStay) {
    Symbol& s = classes.define("Scene", 3);
    s.autoPlay = false;
    s.placements = {place("back", 1, 3), place("mid", 2, 2), place("front", 1, 3)};
    auto c = make("Scene");
    c->addChild(square(5, "overlay"));
    c->addChildAt(square(5, "under"), 0);

    c->gotoAndStop(2);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"under", "back", "mid", "front", "overlay"}));
    c->gotoAndStop(3);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"under", "back", "front", "overlay"}));
    c->gotoAndStop(1);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"under", "back", "front", "overlay"}));
}

// At frame 2 "first" is gone, so no placed sibling is left to position "second" against; it goes
// to the bottom, beneath "popup".
TEST_F(Timeline, ChildrenPlacedInSpansThatDoNotTouchGoBelowCodeAddedOnes) {
    Symbol& s = classes.define("Scene", 2);
    s.autoPlay = false;
    s.placements = {place("first", 1, 1), place("second", 2, 2)};
    auto c = make("Scene");
    c->addChild(square(5, "popup"));
    c->gotoAndStop(2);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"second", "popup"}));
}

// Frame 2 is still inside the span 1..2, so the removal holds. Frame 3 leaves the span, and the
// return to frame 1 counts as a new entry that creates a new instance.
TEST_F(Timeline, PlacedChildRemovedByCodeStaysAwayUntilItsSpanIsEnteredAgain) {
    Symbol& s = classes.define("Scene", 4);
    s.autoPlay = false;
    s.placements = {place("key", 1, 2)};
    auto c = make("Scene");
    const auto key = c->getChildByName("key");
    c->removeChild(key.get());
    c->gotoAndStop(2);
    EXPECT_FALSE(c->getChildByName("key"));
    c->gotoAndStop(3);
    c->gotoAndStop(1);
    ASSERT_TRUE(c->getChildByName("key"));
    EXPECT_NE(c->getChildByName("key"), key);
}

// Moving the item to another parent ends the timeline's hold on it, and putting it back does not
// restore that hold. Frame 3 lies outside the span 1..1, yet the item stays.
TEST_F(Timeline, PlacedChildTakenByCodeIsNoLongerTheTimelines) {
    Symbol& s = classes.define("Scene", 3);
    s.autoPlay = false;
    s.placements = {place("item", 1, 1)};
    auto c = make("Scene");
    auto bag = holder("bag");
    const auto item = c->getChildByName("item");
    bag->addChild(item);  // picked up into the inventory
    c->addChild(item);    // and put back by code: now a code-added child
    c->gotoAndStop(3);
    EXPECT_EQ(c->getChildByName("item"), item);
}

TEST_F(Timeline, PlacementsApplyNameGlowVisibilityAndTouchFlags) {
    classes.define("Button", 1);
    Symbol& s = classes.define("Panel", 1);
    Placement p = place("ok_btn", 1, 1, ClassRef{"Button"});
    p.glow = GlowFilter{0xFF0000, 4, 4, 3};
    p.visible = false;
    p.mouseChildren = false;
    // A single key on frame 1 supplies the x of 40 and the alpha of 0.5 checked below.
    p.keys = {key(1, 40, 0.5)};
    s.placements.push_back(p);
    auto c = make("Panel");
    auto btn = c->child<Clip>("ok_btn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->className(), "Button");
    EXPECT_EQ(btn->glow(), p.glow);
    EXPECT_FALSE(btn->visible());
    EXPECT_FALSE(btn->mouseChildren());
    EXPECT_TRUE(btn->mouseEnabled());
    EXPECT_EQ(btn->x(), 40);
    EXPECT_EQ(btn->alpha(), 0.5);
}

// The unknown class comes first in the list, so finding "real" shows that building goes on after
// the error.
TEST_F(Timeline, UnknownClassIsReportedAndLeftOut) {
    Symbol& s = classes.define("Panel", 1);
    s.placements = {place("ghost", 1, 1, ClassRef{"NoSuchClass"}), place("real", 1, 1)};
    auto c = make("Panel");
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"real"}));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("NoSuchClass"), std::string::npos);
}

struct EaseCase {
    Ease ease;
    double midX;  // x halfway between keys at 0 and 100
};

class KeyframeEase : public Timeline, public ::testing::WithParamInterface<EaseCase> {};

// The keys sit on frames 3 and 7, so frame 5 is exactly halfway. The later key carries QuadIn,
// which must have no effect here: with it the Linear row would give 25 instead of 50.
TEST_P(KeyframeEase, InterpolatesByTheEaseOfTheEarlierKeyframe) {
    Symbol& s = classes.define("Anim", 9);
    s.autoPlay = false;
    Placement p = place("ball", 1, 9);
    p.keys = {key(3, 0, 0, GetParam().ease), key(7, 100, 1, Ease::QuadIn)};
    s.placements.push_back(p);
    auto c = make("Anim");
    auto ball = c->getChildByName("ball");
    EXPECT_EQ(ball->x(), 0);  // before the first keyframe: held
    c->gotoAndStop(5);
    EXPECT_NEAR(ball->x(), GetParam().midX, 1e-9);
    // Alpha runs from 0 to 1 over the same keys as x from 0 to 100, so it follows the same curve
    // at a hundredth of the size.
    EXPECT_NEAR(ball->alpha(), GetParam().midX / 100, 1e-9);
    c->gotoAndStop(7);
    EXPECT_EQ(ball->x(), 100);
    c->gotoAndStop(9);  // after the last: held
    EXPECT_EQ(ball->x(), 100);
    EXPECT_EQ(c->getChildByName("ball"), ball);
}

// The values are each ease at one half, times 100: QuadIn gives 0.5² = 0.25, QuadOut 1 - 0.25 =
// 0.75, and ExpoOut 1 - 2^-5 = 1 - 1/32.
INSTANTIATE_TEST_SUITE_P(Eases, KeyframeEase,
                         ::testing::Values(EaseCase{Ease::Linear, 50}, EaseCase{Ease::QuadIn, 25},
                                           EaseCase{Ease::QuadOut, 75}, EaseCase{Ease::QuadInOut, 50},
                                           EaseCase{Ease::ExpoOut, 100 * (1 - 1.0 / 32)}));

// A placement with one key is not written again on later frames, so a position set by code
// survives. With two keys the position is recomputed on the frame change: frame 2 is halfway
// between 0 and 30, so 15 replaces the 500.
TEST_F(Timeline, CodeMovesStickOnStaticPlacementsButNotOnAnimatedOnes) {
    Symbol& s = classes.define("Anim", 3);
    s.autoPlay = false;
    Placement still = place("still", 1, 3);
    still.keys = {key(1, 10)};
    Placement moving = place("moving", 1, 3);
    moving.keys = {key(1, 0), key(3, 30)};
    s.placements = {still, moving};
    auto c = make("Anim");
    c->getChildByName("still")->setX(500);
    c->getChildByName("moving")->setX(500);
    c->gotoAndStop(2);
    EXPECT_EQ(c->getChildByName("still")->x(), 500);
    EXPECT_EQ(c->getChildByName("moving")->x(), 15);
}

// Entering frame 2 completes "a" before "b" is begun. The Leaf inside Kid is constructed and runs
// its frame 1 before Kid:1, then the second Leaf follows, and Parent:2 comes last, when all its
// children are ready.
TEST_F(Timeline, ChildrenEnterTheirFirstFrameDepthFirstBeforeTheParentsScript) {
    Symbol& leaf = classes.define("Leaf", 1);
    (void)leaf;
    Symbol& kid = classes.define("Kid", 2);
    kid.placements = {place("leaf", 1, 2, ClassRef{"Leaf"})};
    Symbol& parent = classes.define("Parent", 2);
    parent.autoPlay = false;
    parent.placements = {place("a", 2, 2, ClassRef{"Kid"}), place("b", 2, 2, ClassRef{"Leaf"})};
    classes.behave("Leaf", [this](HookedClip& c) {
        log.push_back("Leaf construct");
        logFrames(c, "Leaf");
    });
    logAllFrames("Kid", "Kid");
    logAllFrames("Parent", "Parent");
    auto p = make("Parent");
    // Drops the parent's own frame 1 entry, logged while it was built.
    log.clear();
    p->gotoAndStop(2);
    EXPECT_EQ(log, (Log{"Leaf construct", "Leaf:1", "Kid:1", "Leaf construct", "Leaf:1", "Parent:2"}));
}

TEST_F(Timeline, PlacedChildIsNamedAndAttachedBeforeItsOwnCodeRuns) {
    // A hint bubble reads its page from its instance name; a text clip finds its screen.
    classes.define("Bubble", 1);
    Symbol& room = classes.define("Room", 1);
    room.placements = {place("mcHint_03", 1, 1, ClassRef{"Bubble"})};
    Clip* seenParent = nullptr;
    std::string seenName;
    bool sawStage = false;
    classes.behave("Bubble", [&](HookedClip& c) {
        seenName = c.name();
        seenParent = c.parent();
        // The script keeps the clip's address by value, so it does not depend on the parameter c
        // when it runs later.
        c.addFrameScript(1, [&, self = &c] { sawStage = self->onStage(); });
    });
    qv::time::Scheduler scheduler;
    Stage stage(scheduler);
    // This local name hides the test kit's holder() function for the rest of the test, so the clip
    // is made directly.
    auto holder = std::make_shared<Clip>();
    stage.root().addChild(holder);
    auto bound = classes.bound("Room");
    holder->addChild(bound);
    // Construction comes after attaching to the stage. The Bubble is placed during this call and
    // can therefore reach the stage from its first frame script.
    bound->construct();
    EXPECT_EQ(seenName, "mcHint_03");
    EXPECT_EQ(seenParent, bound.get());
    EXPECT_TRUE(sawStage);
}

TEST_F(Timeline, GotoInsideAScriptWaitsForTheScriptAndTheLastOneWins) {
    Symbol& s = classes.define("Scene", 5);
    s.autoPlay = false;
    s.placements = {place("only3", 3, 3)};
    classes.behave("Scene", [this](HookedClip& c) {
        logFrames(c, "Scene");
        // Replaces the logging script that logFrames() just put on frame 2, which is why the log
        // has no "Scene:2".
        c.addFrameScript(2, [this, &c] {
            c.gotoAndStop(3);
            c.gotoAndStop(4);
            log.push_back("still on " + std::to_string(c.currentFrame()));
        });
    });
    auto c = make("Scene");
    c->gotoAndStop(2);
    // The goto to 3 is overwritten by the goto to 4 before either is carried out, so frame 3
    // neither runs its script nor places "only3".
    EXPECT_EQ(log, (Log{"Scene:1", "still on 2", "Scene:4"}));
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_FALSE(c->getChildByName("only3"));
}

// The goto is kept until frame 1 has been entered and its script has run; then the clip jumps
// straight to 3 without running frame 2. The stop also overrides the automatic start of a clip
// with several frames.
TEST_F(Timeline, GotoFromOnConstructTakesEffectAfterFrameOne) {
    classes.define("Door", 3);
    classes.behave("Door", [this](HookedClip& c) {
        logFrames(c, "Door");
        c.gotoAndStop(3);
    });
    auto c = make("Door");
    EXPECT_EQ(log, (Log{"Door:1", "Door:3"}));
    EXPECT_FALSE(c->isPlaying());
}

// A goto to the current frame does not reconcile children either: "thing" was removed by code and
// is not brought back, though frame 1 is within its span.
TEST_F(Timeline, GotoToTheShownFrameRunsNothingButFollowsPlayState) {
    Symbol& s = classes.define("Scene", 3);
    s.placements = {place("thing", 1, 3)};
    logAllFrames("Scene", "Scene");
    auto c = make("Scene");
    c->removeChild(c->getChildByName("thing").get());
    log.clear();
    ASSERT_TRUE(c->isPlaying());
    c->gotoAndStop(1);
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndPlay(1);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(c->getChildByName("thing"));
}

// The goto inside the script still stops the clip, but it asks for the frame already shown and so
// does not queue another run.
TEST_F(Timeline, ScriptThatGoesToItsOwnFrameDoesNotRunAgain) {
    classes.define("Loop", 3);
    classes.behave("Loop", [this](HookedClip& c) {
        c.addFrameScript(2, [this, &c] {
            log.push_back("two");
            c.gotoAndStop(2);
        });
    });
    auto c = make("Loop");
    c->advance();
    EXPECT_EQ(log, (Log{"two"}));
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(Timeline, EndlessGotoLoopIsCutAndReported) {
    // With gotoAndPlay the cut clip must also stop, or it jumps again on every tick.
    classes.define("PingPlay", 2);
    classes.behave("PingPlay", [](HookedClip& c) {
        c.addFrameScript(1, [&c] { c.gotoAndPlay(2); });
        c.addFrameScript(2, [&c] { c.gotoAndPlay(1); });
    });
    // The loop starts and is cut inside make(), since the frame 1 script already jumps.
    auto playing = make("PingPlay");
    EXPECT_FALSE(playing->isPlaying());
    // As the clip is stopped, advancing it does not restart the loop, and the message count stays
    // at one.
    playing->advance();
    ASSERT_EQ(sink.messages.size(), 1u);
    sink.messages.clear();

    classes.define("PingPong", 2);
    classes.behave("PingPong", [](HookedClip& c) {
        c.addFrameScript(1, [&c] { c.gotoAndStop(2); });
        c.addFrameScript(2, [&c] { c.gotoAndStop(1); });
    });
    auto c = make("PingPong");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("keeps jumping"), std::string::npos);
    // Still usable afterwards.
    c->addFrameScript(1, {});
    c->addFrameScript(2, {});
    // With both looping scripts replaced by empty ones, an ordinary goto works on the clip that
    // was cut.
    c->gotoAndStop(1);
    EXPECT_EQ(c->currentFrame(), 1);
}

// With labels on 2 and 4, frame 1 has no label before it and gives "", while frame 3 still belongs
// to "intro". An unknown label yields 0, which is no frame, as frames count from 1.
TEST_F(Timeline, LabelsNameFramesAndTheCurrentLabelIsTheNearestBefore) {
    Symbol& s = classes.define("Menu", 6);
    s.autoPlay = false;
    s.labels = {{"intro", 2}, {"loop", 4}};
    auto c = make("Menu");
    EXPECT_EQ(c->currentLabel(), "");
    EXPECT_EQ(c->frameOfLabel("loop"), 4);
    EXPECT_EQ(c->frameOfLabel("nope"), 0);
    EXPECT_TRUE(c->gotoAndStop("intro"));
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_EQ(c->currentLabel(), "intro");
    c->gotoAndStop(3);
    EXPECT_EQ(c->currentLabel(), "intro");
    EXPECT_TRUE(c->gotoAndPlay("loop"));
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->currentLabel(), "loop");
}

TEST_F(Timeline, UnknownLabelIsReportedAndChangesNothing) {
    Symbol& s = classes.define("Menu", 6);
    s.labels = {{"intro", 2}};
    auto c = make("Menu");
    // The clip is stopped on frame 3 first, so a failed gotoAndPlay() that moved it or started it
    // would show.
    c->gotoAndStop(3);
    EXPECT_FALSE(c->gotoAndPlay("outro"));
    EXPECT_FALSE(c->gotoAndStop("outro"));
    EXPECT_FALSE(c->addFrameScript("outro", [] {}));
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying());
    // One report for each of the three failed calls, addFrameScript() included.
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_NE(sink.messages[0].find("outro"), std::string::npos);
}

TEST_F(Timeline, ErrorsGoToTheStageSinkWhenTheClipHasNone) {
    qv::time::Scheduler scheduler;
    Stage stage(scheduler);
    RecordingSink stageSink;
    stage.setDebugSink(&stageSink);
    classes.define("Menu", 2);
    // Cleared before the clip is made, so it has no sink of its own and its error can only arrive
    // through the stage it is added to.
    classes.sink = nullptr;
    auto c = classes.make("Menu");
    stage.root().addChild(c);
    c->gotoAndStop("missing");
    EXPECT_EQ(stageSink.messages.size(), 1u);
}

// A step past either end runs no script. The first prevFrame() only stops the clip on frame 1, and
// the third nextFrame() stays on 3, so the log has "Strip:3" once.
TEST_F(Timeline, NextAndPrevFrameStopAndStepButNotPastTheEnds) {
    logAllFrames("Strip", "Strip");
    classes.define("Strip", 3);
    auto c = make("Strip");
    ASSERT_TRUE(c->isPlaying());
    c->prevFrame();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->currentFrame(), 1);
    c->nextFrame();
    c->nextFrame();
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 3);
    c->prevFrame();
    EXPECT_EQ(log, (Log{"Strip:1", "Strip:2", "Strip:3", "Strip:2"}));
}

TEST_F(Timeline, StoppedClipDoesNotAdvance) {
    classes.define("Strip", 3).autoPlay = false;
    auto c = make("Strip");
    c->advance();
    EXPECT_EQ(c->currentFrame(), 1);
    c->play();
    // play() alone does not move the playhead; this call makes the one step from 1 to 2.
    c->advance();
    EXPECT_EQ(c->currentFrame(), 2);
}

}  // namespace
