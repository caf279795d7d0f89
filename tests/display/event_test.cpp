// Touch events: bubbling through ancestors, target and currentTarget, stopping, keyed
// listeners, and handlers that change the tree while an event is under way.
#include <gtest/gtest.h>

#include "display/display_test_kit.h"

using namespace qv::display;
using namespace qv::display::testkit;
using Log = std::vector<std::string>;

namespace {

// Sends events into a small tree, a knob in a drawer in a room, and compares the order in which
// listeners write to a shared log. dispatchBubbling starts at the object it is given and climbs
// the parents; listen() adds a logging handler under a key to one of them. Google Test makes a new
// fixture for each test, so the tree, the listeners and the log start fresh every time. The last
// two tests let handlers alter the tree and the listeners while an event is on its way.
class Events : public ::testing::Test {
protected:
    std::shared_ptr<Clip> room = holder("room");
    std::shared_ptr<Clip> drawer = holder("drawer");
    std::shared_ptr<Shape> knob = square(10, "knob");
    Log log;

    void SetUp() override {
        drawer->addChild(knob);
        room->addChild(drawer);
    }
    // Logs "<listener object>/<key> got <target>" for taps.
    void listen(DisplayObject& o, const std::string& key) {
        // The object is captured by reference and must outlive its listener; the key is copied.
        o.addEventListener(EventType::Tap, key, [this, &o, key](const Event& e) {
            EXPECT_EQ(e.currentTarget, &o);
            log.push_back(o.name() + "/" + key + " got " + e.target->name());
        });
    }
};

TEST_F(Events, BubbleFromTheTargetThroughEachAncestor) {
    listen(*room, "a");
    listen(*knob, "a");
    listen(*drawer, "a");
    // The listeners were added in the order room, knob, drawer, so the logged order can only come
    // from the tree.
    dispatchBubbling(*knob, EventType::Tap, {3, 4});
    EXPECT_EQ(log, (Log{"knob/a got knob", "drawer/a got knob", "room/a got knob"}));
}

TEST_F(Events, OnlyListenersOfTheEventsTypeRun) {
    listen(*knob, "a");
    knob->addEventListener(EventType::Press, "p", [this](const Event& e) {
        log.push_back("press at " + std::to_string(int(e.stage.x)));
    });
    // The tap listener on the same knob must stay silent: the log holds the press alone.
    dispatchBubbling(*knob, EventType::Press, {7, 0});
    EXPECT_EQ(log, (Log{"press at 7"}));
    EXPECT_TRUE(knob->hasEventListener(EventType::Tap));
    EXPECT_FALSE(knob->hasEventListener(EventType::Out));
}

TEST_F(Events, StopPropagationSparesTheCurrentObjectsOtherListeners) {
    drawer->addEventListener(EventType::Tap, "stop", [this](const Event& e) {
        log.push_back("drawer/stop");
        // Stops the climb, not the object at hand: "after" on the drawer still runs, and the room
        // hears nothing.
        e.stopPropagation();
    });
    listen(*drawer, "after");
    listen(*room, "a");
    dispatchBubbling(*knob, EventType::Tap, {});
    EXPECT_EQ(log, (Log{"drawer/stop", "drawer/after got knob"}));
}

TEST_F(Events, SameKeyReplacesInPlaceAndNeverDoubles) {
    listen(*knob, "first");
    listen(*knob, "second");
    // The key "first" is taken, so the new handler takes over the old one's place ahead of
    // "second" instead of joining the end of the list.
    knob->addEventListener(EventType::Tap, "first", [this](const Event&) { log.push_back("first again"); });
    dispatchBubbling(*knob, EventType::Tap, {});
    EXPECT_EQ(log, (Log{"first again", "knob/second got knob"}));
    log.clear();
    knob->removeEventListener(EventType::Tap, "first");
    dispatchBubbling(*knob, EventType::Tap, {});
    EXPECT_EQ(log, (Log{"knob/second got knob"}));
    knob->removeAllEventListeners();
    EXPECT_FALSE(knob->hasEventListener(EventType::Tap));
}

TEST_F(Events, HandlerMayRemoveObjectsOfTheChainAndDropTheirLastOwners) {
    knob->addEventListener(EventType::Tap, "take", [this](const Event&) {
        log.push_back("taken");
        // The climb is settled before handlers run: the room is still told, although the knob no
        // longer has a way up to it.
        room->removeChild(drawer.get());
        drawer.reset();  // the chain keeps the drawer alive until the event is done
        knob.reset();
    });
    room->addEventListener(EventType::Tap, "room", [this](const Event&) { log.push_back("room"); });
    // The handler resets the knob member, so the test keeps an owner of its own for the object
    // that the running call refers to.
    auto target = knob;
    dispatchBubbling(*target, EventType::Tap, {});
    EXPECT_EQ(log, (Log{"taken", "room"}));
    EXPECT_EQ(room->numChildren(), 0);
}

TEST_F(Events, HandlerMayChangeListenersWhileTheEventRuns) {
    knob->addEventListener(EventType::Tap, "once", [this](const Event&) {
        log.push_back("once");
        // The handler removes itself and then goes on using what it captured, so the dispatch has
        // to keep it alive until it returns.
        knob->removeEventListener(EventType::Tap, "once");
        knob->addEventListener(EventType::Tap, "later", [this](const Event&) { log.push_back("later"); });
    });
    dispatchBubbling(*knob, EventType::Tap, {});
    dispatchBubbling(*knob, EventType::Tap, {});
    // "later" was added during the first tap but runs only from the second one on, when "once" is
    // already gone.
    EXPECT_EQ(log, (Log{"once", "later"}));
}

}  // namespace
