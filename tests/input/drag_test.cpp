// Dragging an object with the finger: grab offset, centre lock, bounds, parents' transforms,
// and that a drag is not a tap.
#include "input/input_fixture.h"

namespace qv::input::testing {
namespace {

using Log = std::vector<std::string>;

// Drives the router with finger positions and reads back where the dragged item ends up. Each item
// starts its own drag from its Press listener, so a test only has to press on it. The router then
// moves the item with each move and with the release, applying the grab offset or centre lock and
// the bounds, until stopDrag is called. The item is 50 × 40 at (100, 100), so a press at (110,
// 120) gives a grab offset of (10, 20), on which most of the expected numbers rest.
class DragTest : public InputTest {
protected:
    // An inventory item 50 × 40 at (100, 100) that starts dragging when pressed.
    std::shared_ptr<Clip> item(bool lockCentre = false, std::optional<display::Rect> bounds = std::nullopt,
                               Clip* parent = nullptr) {
        auto it = box("item", 100, 100, 50, 40, parent);
        // The listener belongs to the item, so it captures a plain pointer; a shared one would
        // make the item keep itself alive. The shared pointer that startDrag takes is made from it
        // on each press.
        it->addEventListener(EventType::Press, "drag", [this, it = it.get(), lockCentre, bounds](const display::Event&) {
            router.startDrag(std::static_pointer_cast<display::DisplayObject>(it->shared_from_this()), lockCentre,
                             bounds);
        });
        return it;
    }
};

TEST_F(DragTest, ItemKeepsItsGrabOffsetAndLandsOnTheScenery) {
    auto lock = box("lock", 400, 300, 60, 60);
    auto it = item();
    router.press({110, 120});
    // The grab offset (10, 20) is taken from the finger, so (210, 320) puts the item at (200,
    // 300).
    router.move({210, 320});
    EXPECT_DOUBLE_EQ(it->x(), 200);
    EXPECT_DOUBLE_EQ(it->y(), 300);
    EXPECT_FALSE(it->overlaps(*lock));
    bool overLockOnRelease = false;
    it->addEventListener(EventType::Release, "drop", [&](const display::Event&) {
        // The item must already be at the release point when this handler runs: (410, 320) less
        // the offset is (400, 300), right on the lock.
        overLockOnRelease = it->overlaps(*lock);
        router.stopDrag();
    });
    router.release({410, 320});  // the release point counts, even without a move to it
    EXPECT_TRUE(overLockOnRelease);
    router.move({600, 500});
    EXPECT_DOUBLE_EQ(it->x(), 400);  // stopped
}

TEST_F(DragTest, CentreLockPutsTheMiddleOfTheItemUnderTheFinger) {
    auto it = item(true);
    router.press({110, 110});
    EXPECT_DOUBLE_EQ(it->x(), 85);  // centre (25, 20) at the finger at once
    EXPECT_DOUBLE_EQ(it->y(), 90);
    // Half the item's size is taken from the finger: 300 - 25 = 275 and 300 - 20 = 280.
    router.move({300, 300});
    EXPECT_DOUBLE_EQ(it->x(), 275);
    EXPECT_DOUBLE_EQ(it->y(), 280);
}

TEST_F(DragTest, PositionStaysInsideTheBounds) {
    struct Case {
        display::Rect bounds;
        Point finger;
        Point expected;
    };
    // Bounds limit the item's position, not its far edge. In the first case the finger asks for
    // (590, 480), which is held to 50 + 200 = 250 and 50 + 100 = 150. In the last one the height
    // of 0 pins y to 100 while x follows to 290.
    const Case cases[] = {
        {{50, 50, 200, 100}, {600, 500}, {250, 150}},
        {{50, 50, 200, 100}, {0, 0}, {50, 50}},
        {{50, 50, 200, 100}, {160, 130}, {150, 110}},  // inside: the grab offset holds
        {{0, 100, 500, 0}, {300, 400}, {290, 100}},    // a rail: left and right only
    };
    for (const Case& c : cases) {
        stage.root().removeChildren();
        auto it = item(false, c.bounds);
        router.press({110, 120});
        router.move(c.finger);
        EXPECT_DOUBLE_EQ(it->x(), c.expected.x) << c.finger.x << "," << c.finger.y;
        EXPECT_DOUBLE_EQ(it->y(), c.expected.y) << c.finger.x << "," << c.finger.y;
        router.release(c.finger);
        router.stopDrag();
    }
}

TEST_F(DragTest, FollowsTheFingerInItsScaledParentsCoordinates) {
    auto bag = std::make_shared<Clip>();
    bag->setPosition(100, 0);
    bag->setScale(2);
    stage.root().addChild(bag);
    auto it = item(false, std::nullopt, bag.get());  // at (300, 200) on the stage
    // In the bag's coordinates the press is ((310 - 100) / 2, 210 / 2) = (105, 105), an offset of
    // (5, 5). The move gives (125, 115), so the item goes to (120, 110).
    router.press({310, 210});
    router.move({350, 230});
    EXPECT_DOUBLE_EQ(it->x(), 120);
    EXPECT_DOUBLE_EQ(it->y(), 110);
}

TEST_F(DragTest, ADragIsNotATapButAJitterStillIs) {
    struct Case {
        Point releaseAt;
        Log expected;
    };
    // The second path moves 4 across and 3 down, a distance of 5, so the limit between jitter and
    // drag lies somewhere from 5 to 30. Release is delivered in both cases; only the tap is
    // withheld.
    const Case cases[] = {
        {{140, 120}, {"press item", "release item"}},          // dragged 30 units
        {{114, 123}, {"press item", "release item", "tap item"}},  // 5 units of jitter
    };
    for (const Case& c : cases) {
        stage.root().removeChildren();
        auto it = item();
        listen(*it);
        log.clear();
        router.press({110, 120});
        router.move(c.releaseAt);
        router.release(c.releaseAt);
        router.stopDrag();
        EXPECT_EQ(log, c.expected) << c.releaseAt.x;
    }
}

TEST_F(DragTest, ItemTakenOffTheStageStopsTheDrag) {
    auto it = item();
    router.press({110, 120});
    // The test still holds the item, so the drag has to end because it left the stage and not
    // because it was destroyed.
    stage.root().removeChild(it.get());
    router.move({300, 300});
    EXPECT_DOUBLE_EQ(it->x(), 100);
    EXPECT_EQ(router.dragTarget(), nullptr);
    router.release({300, 300});
}

}  // namespace
}  // namespace qv::input::testing
