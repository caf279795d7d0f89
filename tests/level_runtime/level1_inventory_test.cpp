// Level 1's inventory on the real QGame1 package: pick-ups that shift the strip, uses that
// close the gap, the restore checked against the flags, the full strip, the releases that use
// nothing, the examine view from item 9 and the scroll at both ends.
#include <gtest/gtest.h>

#include "level_runtime/level1_fixture.h"
#include "platform/display/shape.h"

namespace qv::level::test {
namespace {

using record::Array;
using record::Map;

// Drives the level through its own entry points: a pick-up goes in through clickFunction, a drag
// through downFun and then upFun. Results are read back from the slots, the live data and the
// stored record, so a test can tell when these disagree.
class Inventory : public Level1Fixture {
protected:
    // Picks up item `id` and lets its flight and growth end.
    bool pickUp(int id) {
        // The answer is kept from the tap itself, because a refusal is decided there. The clock is
        // then advanced either way.
        const bool taken = game().clickFunction(id, "obj_taken" + std::to_string(id), {400, 300});
        // The scene stays locked while the item flies and grows; the extra 50 carries the clock
        // past the end of both, so the next call meets an unlocked scene.
        advance(level1::GameMc_1::kFlight + level1::GameMc_1::kGrow + 50);
        return taken;
    }
    std::vector<int> strip() const {
        std::vector<int> out;
        // Slots count from 1, and an empty one reads as 0, which ends the walk. A gap in the strip
        // would therefore cut the list short and fail the comparison with the expected items.
        for (int k = 1; k <= runtime::kInventorySlots && game().itemIn(k); ++k) out.push_back(game().itemIn(k));
        return out;
    }
    static std::vector<int> ints(const Array& a) {
        std::vector<int> out;
        for (const auto& v : a) out.push_back(v.asInt());
        return out;
    }
    // A receptacle as the scene objects will stand: a two-frame clip named `name` at `box`.
    std::shared_ptr<display::Clip> receptacle(const std::string& name, display::Rect box) {
        auto c = standIn(name, 2);
        auto face = std::make_shared<display::Shape>();
        // Drawn from the clip's own origin, since the clip is moved to the box below; using box.x
        // and box.y here as well would shift the area twice.
        face->setRect(0, 0, box.width, box.height, 0xff808080);
        c->addChild(face);
        c->setPosition(box.x, box.y);
        return c;
    }
    // Presses slot k, drags it to `to` and releases it there.
    void dragSlot(int k, display::Point to) {
        // k is a position, not an item id. After a use closes the gap, the same k can hold another
        // item.
        auto s = game().slot(k);
        game().downFun(*s);
        game().upFun(to);
    }
};

TEST_F(Inventory, PickUpsLandInSlotOneAndShiftTheOthersEvenFromAScrolledStrip) {
    play();
    EXPECT_TRUE(pickUp(3));
    EXPECT_TRUE(pickUp(6));
    game().onArrowUP();  // scrolled one step
    advance(1000);
    EXPECT_EQ(game().scr_count, 1);
    EXPECT_TRUE(pickUp(2));
    EXPECT_EQ(game().scr_count, 0) << "the strip jumps back to its start";
    // Each new item enters at slot 1 and pushes the rest along: 3, then 6 3, then 2 6 3.
    EXPECT_EQ(strip(), (std::vector<int>{2, 6, 3}));
    // The two stored lists run in parallel: the first holds slot numbers, the second the item in
    // each of those slots.
    EXPECT_EQ(ints(record()["invShownHint"].asArray()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ints(record()["invFrameHint"].asArray()), (std::vector<int>{2, 6, 3}));
    EXPECT_TRUE(record()["obj_taken6"].asBool());
    EXPECT_EQ(record()["inven1"].asArray().size(), 4u);
    EXPECT_FALSE(scene().state().locked());
    EXPECT_FALSE(pickUp(6)) << "an item enters once";
    EXPECT_EQ(strip().size(), 3u);
}

TEST_F(Inventory, APickUpIsHeldFromTheTapAndAFullStripRefusesIt) {
    play();
    // Called directly instead of through pickUp, which would let the flight end before the checks
    // below.
    game().clickFunction(4, "obj_taken4", {400, 300});
    EXPECT_TRUE(record()["obj_taken4"].asBool()) << "stored at the tap, before the flight";
    EXPECT_EQ(ints(record()["invFrameHint"].asArray()), (std::vector<int>{4}));
    EXPECT_TRUE(scene().state().locked());
    scene().removel();  // the level goes during the flight
    // A timer left pending here would fire for a level that has already gone.
    EXPECT_EQ(scene().timers().pendingCount(), 0u);
    removeLevel();
    play({{"obj_taken4", true}, {"invShownHint", Array{1}}, {"invFrameHint", Array{4}}});
    EXPECT_EQ(strip(), (std::vector<int>{4}));
    // Marks the slots as occupied without picking anything up, which is enough for the strip to
    // count as full.
    for (int k = 1; k <= runtime::kInventorySlots; ++k) game().placed[k] = true;
    EXPECT_FALSE(game().clickFunction(5, "obj_taken5", {400, 300}));
    // A refused item must leave no trace: no flag in the live data, none in the record, and no
    // lock that would stop further play.
    EXPECT_FALSE(game().data().obj_taken[5]);
    EXPECT_FALSE(record().has("obj_taken5"));
    EXPECT_FALSE(scene().state().locked());
}

// The flags decide which items are held and the lists only give their order. Listed items that
// were never taken or are already used drop out, a repeat counts once, and a taken item the lists
// lack goes to the end, so a list of 10 with flags for 1 and 10 gives 10, 1.
TEST_F(Inventory, ARestoredStripIsCheckedAgainstTheFlags) {
    struct Case {
        const char* what;
        Map rec;
        std::vector<int> items;
    } cases[] = {
        {"as stored", Map{{"obj_taken2", true}, {"obj_taken6", true}, {"invShownHint", Array{1, 2}},
                          {"invFrameHint", Array{2, 6}}}, {2, 6}},
        {"an item never taken", Map{{"obj_taken2", true}, {"invShownHint", Array{1, 2}}, {"invFrameHint", Array{2, 6}}},
         {2}},
        {"an item used up", Map{{"obj_taken3", true}, {"i_hit3", true}, {"obj_taken9", true},
                                {"invShownHint", Array{1, 2}}, {"invFrameHint", Array{3, 9}}}, {9}},
        {"a taken item missing from the lists", Map{{"obj_taken1", true}, {"obj_taken10", true},
                                                   {"invShownHint", Array{1}}, {"invFrameHint", Array{10}}}, {10, 1}},
        {"an item listed twice", Map{{"obj_taken8", true}, {"invShownHint", Array{1, 2}}, {"invFrameHint", Array{8, 8}}},
         {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.rec);
        EXPECT_EQ(strip(), c.items);
        // The live list has to be corrected along with the slots, or the two would disagree after
        // a restore.
        EXPECT_EQ(ints(game().data().invFrameHint), c.items);
        removeLevel();
    }
}

TEST_F(Inventory, AUseClosesTheGapAndStoresItsFlag) {
    play();
    // Leaves the strip as 2, 6, 3, so slot 2 holds item 6 with a neighbour on each side.
    for (int id : {3, 6, 2}) pickUp(id);
    tap("zoom8");
    auto holder = receptacle("puz8", {300, 200, 200, 200});
    // The release point is the centre of the holder's box, which spans 300 to 500 across and 200
    // to 400 down.
    dragSlot(2, {400, 300});  // item 6 onto the holder
    EXPECT_TRUE(record()["i_hit6"].asBool());
    EXPECT_EQ(strip(), (std::vector<int>{2, 3}));
    EXPECT_EQ(ints(record()["invShownHint"].asArray()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ints(record()["invFrameHint"].asArray()), (std::vector<int>{2, 3}));
    EXPECT_TRUE(record()["inven3"].asArray().empty());
    // Item 3 has moved from slot 3 to slot 2, so the last slot must empty and hide.
    EXPECT_FALSE(game().slot(3)->visible());
    EXPECT_EQ(holder->currentFrame(), 1) << "one skull does not fill the holder";
}

TEST_F(Inventory, TheSkullsFillTheHolderInAnyOrderAndItPlaysAfterTheThird) {
    play();
    for (int id : {7, 5, 6}) pickUp(id);
    tap("zoom8");
    auto holder = receptacle("puz8", {300, 200, 200, 200});
    for (const char* image : {"i5", "i6", "i7"}) {
        auto c = std::make_shared<display::Clip>();
        c->setName(image);
        // Hidden at first, so that finding them visible later proves the uses revealed them.
        c->setVisible(false);
        holder->addChild(c);
    }
    for (int used = 0; used < 3; ++used) {
        EXPECT_FALSE(game().data().puzzlesolved[6]);
        // Slot 1 serves three times because the gap closes after each use. Picking up 7, 5, 6
        // gives the strip 6, 5, 7, and the skulls go in that order.
        dragSlot(1, {400, 300});
    }
    for (const char* image : {"puz8.i5", "puz8.i6", "puz8.i7"}) EXPECT_TRUE(find(image)->visible()) << image;
    EXPECT_TRUE(record()["puzzlesolved6"].asBool());
    EXPECT_TRUE(strip().empty());
    EXPECT_EQ(holder->currentFrame(), 1) << "the slide sounds first";
    advance(200);
    EXPECT_EQ(holder->currentFrame(), 2);
}

TEST_F(Inventory, ReleasesThatUseNothingReturnTheItemToItsSlot) {
    struct Case {
        const char* what;
        const char* scene;
        display::Point to;
        enum { Release, Cancel, OffStage } end;
    } cases[] = {
        {"on nothing", "zoom4", {100, 150}, Case::Release},
        {"on the wrong receptacle's scene", "zoom8", {400, 300}, Case::Release},
        {"without moving", "zoom4", {}, Case::Release},
        {"cancelled", "zoom4", {400, 300}, Case::Cancel},
        {"the finger leaves the stage", "zoom4", {1030, 300}, Case::OffStage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        pickUp(4);
        tap(std::string(c.scene).c_str());
        // Item 4 fits puz4 but not puz8, so the zoom8 case releases squarely on a receptacle and
        // must still use nothing.
        receptacle(std::string(c.scene) == "zoom4" ? "puz4" : "puz8", {300, 200, 200, 200});
        auto s = game().slot(1);
        // Taken before the press, as the slot itself is what gets dragged and must come back to
        // this point.
        const display::Point home{s->x(), s->y()};
        game().downFun(*s);
        if (c.end == Case::Cancel) {
            game().dragCancelled();
        } else if (c.end == Case::OffStage) {
            game().followFinger({400, 300});  // over the lamp's receptacle, then off the edge
            display::dispatchBubbling(*s, display::EventType::Out, c.to);
            game().upFun({400, 300});  // a late release over the receptacle uses nothing
        } else {
            const auto b = s->stageBounds();
            // A target left at zero stands for a release at the slot's own centre, which is a
            // press without movement.
            game().upFun(c.to.x == 0 ? display::Point{b.x + b.width / 2, b.y + b.height / 2} : c.to);
        }
        EXPECT_FALSE(record().has("i_hit4"));
        EXPECT_EQ(strip(), (std::vector<int>{4}));
        EXPECT_EQ(s->x(), home.x);
        EXPECT_EQ(s->y(), home.y);
        EXPECT_FALSE(game().clicked);
        removeLevel();
    }
}

TEST_F(Inventory, PressingTheScrollOpensTheExamineViewOnlyOutsideIt) {
    play();
    pickUp(9);
    tap("zoom5");
    auto s = game().slot(1);
    game().downFun(*s);
    EXPECT_EQ(scene().currentLabel(), "iner1");
    EXPECT_FALSE(s->visible());
    EXPECT_FALSE(game().clicked) << "the scroll never follows the finger";
    // A second press while the view is open must change nothing; closing it below still has to
    // lead back to zoom5, where it was opened.
    game().downFun(*s);
    EXPECT_EQ(scene().currentLabel(), "iner1");
    tap("closeBtn");
    EXPECT_EQ(scene().currentLabel(), "zoom5");
    EXPECT_TRUE(s->visible());
}

TEST_F(Inventory, TheItemNameFollowsTheLanguageNumber) {
    struct Case {
        const char* number;
        const char* name;
    } cases[] = {{"", "lamp"}, {"0", "lamp"}, {"1", "lamp"}, {"5", "Lampe"}};
    play();
    pickUp(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // One level serves the four cases, so the number has to be read at each press and not once
        // at the start. Empty, 0 and 1 give the English name, 5 the German one.
        bridge.str3 = c.number;
        game().downFun(*game().slot(1));
        // Puts the item back, so the next case starts with a fresh press.
        game().dragCancelled();
        EXPECT_EQ(text("mcGamePlayUiContainer.fGamePlayUI.txtObject"), c.name);
    }
}

TEST_F(Inventory, TheSlotsInViewLeaveTheBarsArrowsFree) {
    // Four items, one more than the three slots checked below, so the strip has something left to
    // scroll to.
    play({{"obj_taken3", true}, {"obj_taken4", true}, {"obj_taken6", true}, {"obj_taken2", true},
          {"invShownHint", Array{1, 2, 3, 4}}, {"invFrameHint", Array{3, 4, 6, 2}}});
    const auto up = find("mcUpLeft")->stageBounds();
    const auto down = find("mcDownRight")->stageBounds();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto b = game().slot(k)->stageBounds();
        EXPECT_FALSE(b.intersects(up));
        EXPECT_FALSE(b.intersects(down));
        EXPECT_EQ(game().slot(k)->alpha(), 1);
    }
    tap("mcDownRight");  // a tap on the arrow scrolls, whatever the slots hold
    advance(1000);
    EXPECT_EQ(game().scr_count, 1);
}

TEST_F(Inventory, TheArrowsScrollFifteenStepsAndNoFurther) {
    play();
    // Positions are compared with this starting height, so the test does not depend on where the
    // container is laid out.
    const double start = clip("mcContent.mcContainer")->y();
    game().onArrowDown();
    advance(1000);
    EXPECT_EQ(game().scr_count, 0) << "nothing before the start";
    // Twenty presses against a limit of fifteen. The wait after each lets one scroll finish before
    // the next begins.
    for (int i = 0; i < 20; ++i) {
        game().onArrowUP();
        advance(1000);
    }
    EXPECT_EQ(game().scr_count, 15);
    // One step moves the container up by 276, so fifteen steps make 4140.
    EXPECT_DOUBLE_EQ(clip("mcContent.mcContainer")->y(), start - 15 * 276);
    game().onArrowDown();
    advance(1000);
    // One step back from 15 gives 14 at once, which shows that the five presses past the end were
    // not counted.
    EXPECT_EQ(game().scr_count, 14);
    EXPECT_FALSE(scene().state().locked());
}

}  // namespace
}  // namespace qv::level::test
