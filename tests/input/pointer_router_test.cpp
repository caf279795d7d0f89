// Which objects get which touch events, in which order, from one finger.
#include <utility>

#include "input/input_fixture.h"

namespace qv::input::testing {
namespace {

using Log = std::vector<std::string>;

// Feeds the router one finger's press, moves and release, and compares the exact sequence of
// events that the listeners record. The router finds the innermost object under the finger and
// lets the event bubble through its parents. Between calls it remembers which object was pressed
// and which one the finger was last over, and from these it decides on tap and out. Handlers may
// change the stage in the middle of a touch, so several tests remove or destroy objects to check
// that remembered ones are dropped. Order matters throughout, because an out event for the old
// object comes before the event for the new one.
TEST_F(InputTest, PressBubblesFromTheInnermostObjectWithTargetAndCurrentTarget) {
    auto panel = box("panel", 100, 100, 300, 200);
    auto button = box("button", 20, 20, 50, 50, panel.get());
    // The box's background shape is what the finger really hits, so it is the target even though
    // the button is the named clip.
    auto face = button->getChildAt(0);
    std::vector<std::pair<std::string, std::string>> seen;  // currentTarget, target
    for (display::DisplayObject* o : {face.get(), static_cast<display::DisplayObject*>(button.get()),
                                      static_cast<display::DisplayObject*>(panel.get())}) {
        o->addEventListener(EventType::Press, "log", [&](const display::Event& e) {
            seen.emplace_back(e.currentTarget->name(), e.target->name());
            // The stage position stays the same for each listener, however deep its object lies.
            EXPECT_DOUBLE_EQ(e.stage.x, 130);
        });
    }
    // The point is (10, 10) inside the button: 100 for the panel, 20 for the button and 10 more.
    router.press({130, 130});
    const std::vector<std::pair<std::string, std::string>> expected{
        {"button.bg", "button.bg"}, {"button", "button.bg"}, {"panel", "button.bg"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputTest, TapNeedsReleaseOverTheObjectPressed) {
    struct Case {
        const char* what;
        std::vector<Point> path;  // press, moves..., release
        Log expected;
    };
    // Release goes to whatever lies under the finger, even if the press began elsewhere, while a
    // tap also needs the press to have begun on that object. Leaving and coming back still counts
    // as a tap, because only the two ends of the touch are compared.
    const Case cases[] = {
        {"still finger", {{10, 10}, {10, 10}}, {"press a", "release a", "tap a"}},
        {"jitter inside", {{10, 10}, {14, 7}, {16, 12}}, {"press a", "release a", "tap a"}},
        {"released on another", {{10, 10}, {210, 10}}, {"press a", "out a", "release b"}},
        {"left and came back", {{10, 10}, {210, 10}, {20, 10}},
         {"press a", "out a", "out b", "release a", "tap a"}},
        {"pressed on nothing", {{500, 500}, {10, 10}}, {"release a"}},
    };
    for (const Case& c : cases) {
        stage.root().removeChildren();
        auto a = box("a", 0, 0, 100, 100);
        auto b = box("b", 200, 0, 100, 100);
        listen(*a);
        listen(*b);
        log.clear();
        router.press(c.path.front());
        // Only the points between the first and the last are moves, so a path of two points makes
        // none.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) router.move(c.path[i]);
        router.release(c.path.back());
        EXPECT_EQ(log, c.expected) << c.what;
        router.move({900, 500});  // off both boxes for the next case
    }
}

// The move onto b produces two events, out for a and then move for b. The release over empty stage
// reaches nobody, so the log ends with b's out.
TEST_F(InputTest, OutGoesToTheObjectLeftAndMoveToTheOneUnderTheFinger) {
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 200, 0, 100, 100);
    listen(*a, {EventType::Press, EventType::Move, EventType::Out, EventType::Release});
    listen(*b, {EventType::Press, EventType::Move, EventType::Out, EventType::Release});
    router.press({50, 50});
    router.move({60, 50});
    router.move({250, 50});
    router.move({500, 50});
    router.release({500, 50});
    EXPECT_EQ(log, (Log{"press a", "move a", "out a", "move b", "out b"}));
}

// The second press is dropped, and the first release ends the touch wherever it came from. The
// last release then finds no finger down and does nothing.
TEST_F(InputTest, SecondFingerIsIgnoredWhileOneIsDown) {
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 200, 0, 100, 100);
    listen(*a);
    listen(*b);
    router.press({50, 50});
    router.press({250, 50});
    router.release({50, 50});
    router.release({250, 50});
    EXPECT_EQ(log, (Log{"press a", "release a", "tap a"}));
}

// The removed card must get neither out, release nor tap. The release lands on what is now under
// the finger, but without a tap, since the touch did not begin there.
TEST_F(InputTest, ObjectRemovedInAHandlerGetsNoFurtherEvents) {
    auto back = box("back", 0, 0, 400, 400);
    // Added after back, so it lies on top and takes the press at (50, 50).
    auto card = box("card", 0, 0, 100, 100);
    listen(*back);
    listen(*card);
    // The card leaves the scene as soon as it is pressed (a collected item).
    card->addEventListener(EventType::Press, "take", [&](const display::Event&) { stage.root().removeChild(card.get()); });
    router.press({50, 50});
    router.move({300, 300});
    router.release({50, 50});
    EXPECT_EQ(log, (Log{"press card", "release back"}));

    // Removed by the release handler: no tap follows.
    log.clear();
    auto door = box("door", 0, 0, 100, 100);
    listen(*door);
    door->addEventListener(EventType::Release, "open", [&](const display::Event&) { stage.root().removeChild(door.get()); });
    router.press({50, 50});
    router.release({50, 50});
    // The last touch ended over back, so the press on the door that now covers it first reports
    // that back was left.
    EXPECT_EQ(log, (Log{"out back", "press door", "release door"}));
}

// The router must not keep the object alive or go on using its address. After the last owner lets
// go, the rest of the touch finds nothing and logs nothing.
TEST_F(InputTest, ObjectDestroyedWhileTheFingerIsOverItIsForgotten) {
    auto a = box("a", 0, 0, 100, 100);
    listen(*a);
    router.press({50, 50});
    stage.root().removeChild(a.get());
    a.reset();  // nobody holds it now
    router.move({60, 60});
    router.release({60, 60});
    EXPECT_EQ(log, (Log{"press a"}));
}

// An out handler that destroys what the finger moved onto (a panel closing as the finger
// leaves its opener): the object hit is gone before its own event, and nothing touches it.
TEST_F(InputTest, OutHandlerDestroyingTheObjectNowUnderTheFingerIsSafe) {
    struct Case {
        const char* what;
        bool lift;  // the finger lifts over b instead of moving onto it
    };
    // Both ways of reaching b are tried, because a move and a release each send out to the old
    // object before their own event to the new one.
    for (const Case c : {Case{"move", false}, Case{"release", true}}) {
        stage.root().removeChildren();
        log.clear();
        auto a = box("a", 0, 0, 100, 100);
        auto b = box("b", 200, 0, 100, 100);
        listen(*a, {EventType::Out});
        listen(*b, {EventType::Move, EventType::Release, EventType::Tap});
        // Its own allocation (not make_shared), so a touch after its end is a use after free.
        std::shared_ptr<Shape> own(new Shape);
        own->setRect(0, 0, 100, 100, 0xFF808080);
        // Takes away the box's usual background, so the shape made here is the only thing in b
        // that can be hit.
        b->removeChildren();
        b->addChild(own);
        // The test keeps only a weak pointer, which leaves b as the shape's owner, so emptying b
        // in the out handler really destroys it.
        std::weak_ptr<display::DisplayObject> face = own;
        own.reset();
        a->addEventListener(EventType::Out, "close", [&](const display::Event&) { b->removeChildren(); });
        router.press({50, 50});
        // The release goes straight from a to b without a move, so the out event has to be sent
        // from within the release.
        if (c.lift) {
            router.release({250, 50});
        } else {
            router.move({250, 50});
            router.release({250, 50});
        }
        EXPECT_TRUE(face.expired()) << c.what;
        // The clip b is still on the stage and listening, yet it hears nothing, because the object
        // that was hit is gone and b has nothing left to touch.
        EXPECT_EQ(log, (Log{"out a"})) << c.what;
        // Clears what the router remembers of this touch before the next case builds new boxes.
        router.cancel();
    }
}

// A cancelled touch tells the object that the finger is gone through out, so a pressed look can be
// undone. The release that comes afterwards belongs to no touch and is ignored.
TEST_F(InputTest, CancelEndsTheTouchWithoutReleaseOrTap) {
    auto a = box("a", 0, 0, 100, 100);
    listen(*a);
    router.press({50, 50});
    router.cancel();
    router.release({50, 50});
    EXPECT_EQ(log, (Log{"press a", "out a"}));
    EXPECT_FALSE(router.fingerDown());
}

}  // namespace
// A release handler can ask where the touch started, for example to accept only a drop that came
// from a certain object. The press target therefore has to stay set until the release handlers
// have run.
TEST_F(InputTest, ReleaseHandlersSeeWhereTheTouchBegan) {
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 200, 0, 100, 100);
    std::vector<std::string> seen;
    for (auto* clip : {a.get(), b.get()}) {
        clip->addEventListener(EventType::Release, "seen", [&](const display::Event&) {
            auto pressed = router.pressTarget();
            // The press target is null when the touch began on empty stage, so it has to be
            // checked before its name is read.
            seen.push_back(pressed ? pressed->name() : "none");
        });
    }
    router.press({10, 10});
    EXPECT_EQ(router.pressTarget()->name(), "a.bg");  // the innermost object
    router.release({210, 10});
    router.press({500, 500});  // on nothing
    router.release({10, 10});
    // The first touch went from a to b, so b's handler sees a's background. The second began on
    // nothing and ended on a, and must not still show the target of the first.
    EXPECT_EQ(seen, (std::vector<std::string>{"a.bg", "none"}));
    EXPECT_EQ(router.pressTarget(), nullptr);  // between touches
}

}  // namespace qv::input::testing
