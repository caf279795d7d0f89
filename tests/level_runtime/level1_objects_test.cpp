// Level 1's scene objects on the real QGame1 package: the boxes, the receptacles, the code
// lock, the two holders filled in every order, what leaving a scene in the middle of each
// animation leaves behind, and the resume in every scene. The ring lock has a file of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "level/runtime/exit_door.h"
#include "level_runtime/level1_objects_fixture.h"

namespace qv::level::test {
namespace {

using record::Map;

// ---------------------------------------------------------------- boxes and free items

TEST_F(Objects, ATapOpensABoxOnItsItemAndThePickUpHidesTheRoomsHotspot) {
    // Each row gives the frame the box rests on once open and the item inside it. The item number
    // also builds the image path and the obj_taken flag, so a wrong number fails in several places
    // at once.
    struct Case {
        const char* scene;
        const char* box;
        const char* flag;
        int openFrame;
        int item;
    } cases[] = {{"zoom13", "puz13", "puzzlesolved1", 2, 1},
                 {"zoom1", "puz1", "puzzlesolved2", 5, 2},
                 {"zoom7", "puz7", "puzzlesolved5", 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        play();
        go(c.scene);
        // The item's image is a child of the box: for the first row this gives "puz13.obj1".
        const std::string box = c.box, image = box + ".obj" + std::to_string(c.item);
        EXPECT_EQ(clip(box)->currentLabel(), "a1");
        tap(box);
        EXPECT_TRUE(record()[c.flag].asBool()) << "stored at the tap, before it opens";
        EXPECT_FALSE(scene().state().locked()) << "a box does not lock input";
        EXPECT_EQ(frameOf(box), 1);
        // The box waits 200 ms before it plays, then needs about one kFrame per frame. For puz1
        // that is 200 + 5 * 42 = 410 ms, a frame more than the four steps from 1 to 5, so the
        // check also shows that it stops there.
        advance(200 + kFrame * c.openFrame);
        EXPECT_EQ(frameOf(box), c.openFrame);
        EXPECT_EQ(clip(box)->currentLabel(), "a2");
        tap(box);  // a second tap on the open box does nothing
        EXPECT_EQ(frameOf(box), c.openFrame);
        tap(image);
        EXPECT_TRUE(record()["obj_taken" + std::to_string(c.item)].asBool());
        EXPECT_EQ(game().itemIn(1), c.item);
        EXPECT_FALSE(shown(image));
        advance(1000);
        // The same path now finds the room's own view of the box, which has to rest on the same
        // frame as the close-up did.
        go("main1");
        EXPECT_FALSE(find(c.scene)->visible()) << "the room's hotspot of a spent close-up";
        EXPECT_EQ(frameOf(box), c.openFrame) << "the room's view shows it open";
        removeLevel();
    }
}

// The flag is stored at the tap, so leaving halfway through the 200 ms delay loses nothing: the
// next visit reads the flag and shows the box at rest on its open frame.
TEST_F(Objects, ABoxLeftWithinItsDelayIsOpenWithItsItemOnTheNextVisit) {
    play();
    go("zoom1");
    tap("puz1");
    advance(100);
    tap("downbtn");
    // Long enough for the rest of the delay to run out while the room is on screen, so a delayed
    // play that outlived its scene would have its chance to do harm.
    advance(1000);
    EXPECT_EQ(scene().state().locked(), false);
    tap("zoom1");
    EXPECT_EQ(frameOf("puz1"), 5);
    EXPECT_TRUE(shown("puz1.obj2"));
    tap("puz1.obj2");
    EXPECT_TRUE(game().data().obj_taken[2]);
}

TEST_F(Objects, FreeItemsArePickedUpOnceAndTheRoomsViewsTakeNoTouches) {
    play();
    // In the room the objects only show state: a tap on a view reaches the hotspot above it.
    tap("zoom2");
    EXPECT_EQ(scene().currentLabel(), "zoom2");
    tap("item3.obj3");
    EXPECT_TRUE(game().data().obj_taken[3]);
    EXPECT_FALSE(shown("item3.obj3"));
    advance(1000);  // the flight holds the input
    tap("downbtn");
    ASSERT_EQ(scene().currentLabel(), "main1");
    EXPECT_FALSE(find("zoom2")->visible());
    EXPECT_FALSE(shown("item3.obj3")) << "the room's view of the stick is gone too";
    auto view = clip("item6");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->mouseEnabled());
    // Both switches matter, because the item's image is a child of the view (item6.obj6) and could
    // be touched in its own right.
    EXPECT_FALSE(view->mouseChildren());
}

TEST_F(Objects, APickUpRefusedByAFullStripLeavesTheItemWhereItLies) {
    play();
    // Marks the slots as occupied without giving items, which is enough for a pick-up to find no
    // room. Slots count from 1, so index 0 is left alone.
    for (int k = 1; k <= runtime::kInventorySlots; ++k) game().placed[static_cast<std::size_t>(k)] = true;
    go("zoom6");
    tap("item6.obj6");
    EXPECT_FALSE(game().data().obj_taken[6]);
    EXPECT_TRUE(shown("item6.obj6"));
}

// ---------------------------------------------------------------- receptacles

TEST_F(Objects, TheStickBringsDownTheLampAndTheLampLightsTheCode) {
    // A chain in which each step supplies the next: item 3 moves puz2 to the frame that offers
    // item 4, and item 4 used on puz4 brings the code into view. The order of the steps can't be
    // changed.
    play();
    give(3);
    EXPECT_EQ(clip("puz2")->currentLabel(), "a1");
    use(3, "puz2");
    EXPECT_TRUE(record()["i_hit3"].asBool());
    // Unlike a box, the receptacle starts at the release with no 200 ms wait: 4 * 42 = 168 ms
    // covers the three steps from frame 1 to frame 4.
    advance(kFrame * 4);
    EXPECT_EQ(frameOf("puz2"), 4);
    tap("puz2.obj4");
    EXPECT_TRUE(game().data().obj_taken[4]);
    advance(1000);
    go("zoom4");
    EXPECT_EQ(clip("puz4")->currentLabel(), "a1");
    use(4, "puz4");
    advance(kFrame * 9);
    EXPECT_EQ(frameOf("puz4"), 9);
    EXPECT_EQ(clip("puz4")->currentLabel(), "a2");
    EXPECT_TRUE(shown("puz4.code"));
    go("main1");
    EXPECT_TRUE(find("zoom4")->visible()) << "lit, but the lock is still shut";
    EXPECT_EQ(frameOf("puz4"), 9);
}

TEST_F(Objects, ReleasesOnASpentReceptacleOrTheWrongOneUseNothing) {
    // The two arrays together put item 5 in slot 1, so it can be dragged without a pick-up. With
    // i_hit3 set, puz2 has already had its item.
    play({{"obj_taken3", true}, {"i_hit3", true}, {"obj_taken5", true}, {"invShownHint", record::Array{1}},
          {"invFrameHint", record::Array{5}}});
    ASSERT_EQ(frameOf("puz2"), 4) << "spent: it rests on its last frame";
    use(5, "puz2");
    EXPECT_EQ(game().itemIn(1), 5);
    go("zoom4");
    // puz4 is still waiting here, but for item 4. Item 5 must stay in its slot, and neither item's
    // i_hit flag may be set by the attempt.
    use(5, "puz4");
    EXPECT_EQ(game().itemIn(1), 5);
    EXPECT_FALSE(game().data().i_hit[4]);
    EXPECT_FALSE(game().data().i_hit[5]);
}

// ---------------------------------------------------------------- the code lock

class CodeLock : public Objects {
protected:
    // Taps the dial until it shows `page`. A tap moves one page forward and wraps after six, so
    // going from 3 to 2 takes five taps. `page` must be 1 to 6 and the dial must be in the current
    // scene, or the loop does not end.
    void dial(int i, int page) {
        const std::string path = "puz5.q" + std::to_string(i);
        while (frameOf(path) != page) tap(path);
    }
    // Index 0 of the code belongs to q1. From four dials at 1, {3, 2, 4, 1} takes 2 + 1 + 3 + 0
    // taps; a dial already on its page is not touched.
    void setCode(std::array<int, 4> code) {
        for (int i = 0; i < 4; ++i) dial(i + 1, code[static_cast<std::size_t>(i)]);
    }
};

TEST_F(CodeLock, EveryVisitStartsFromOneAndOnlyTheRightCodeAfterTheLampOpensIt) {
    play();
    go("zoom5");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(frameOf("puz5.q" + std::to_string(i)), 1);
    EXPECT_EQ(frameOf("lock1"), 1);
    for (int n = 0; n < 6; ++n) tap("puz5.q2");
    EXPECT_EQ(frameOf("puz5.q2"), 1) << "six pages, wrapping";
    // The opening case has to stay last: it solves the puzzle for the rest of the test, and the
    // checks after the loop continue from the opening it starts.
    struct Case {
        const char* what;
        bool lamp;
        std::array<int, 4> code;
        bool opens;
    } cases[] = {{"the right code before the lamp", false, {3, 2, 4, 1}, false},
                 {"a wrong code", true, {3, 2, 4, 2}, false},
                 {"the code backwards", true, {1, 4, 2, 3}, false},
                 {"the right code", true, {3, 2, 4, 1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written straight into the game data, so each case chooses its lamp state without playing
        // through the stick and the lamp.
        game().data().i_hit[4] = c.lamp;
        // Leaving and entering again puts the dials back to 1, so no case inherits the code of the
        // one before.
        go("main1");
        go("zoom5");
        for (int i = 1; i <= 4; ++i) ASSERT_EQ(frameOf("puz5.q" + std::to_string(i)), 1);
        setCode(c.code);
        tap("lock1");
        EXPECT_EQ(game().data().puzzlesolved[3], c.opens);
        EXPECT_EQ(scene().state().locked(), c.opens) << "the opening holds the lock";
        if (!c.opens) { EXPECT_EQ(frameOf("puz5"), 1); }
    }
    EXPECT_TRUE(record()["puzzlesolved3"].asBool());
    EXPECT_EQ(frameOf("lock1"), 2);
    // The opening runs at once from the tap, and the input lock lasts as long as it does. After 7
    // * 42 = 294 ms it rests on frame 7 and the item can be tapped.
    advance(kFrame * 7);
    EXPECT_EQ(frameOf("puz5"), 7);
    EXPECT_FALSE(scene().state().locked());
    EXPECT_TRUE(game().hintcheck) << "automatic hints allowed again";
    tap("puz5.obj5");
    EXPECT_TRUE(game().data().obj_taken[5]);
    advance(1000);
    go("main1");
    EXPECT_FALSE(find("zoom5")->visible());
    EXPECT_FALSE(find("zoom4")->visible()) << "the lit sconce is spent once the lock is open";
    go("zoom5");
    EXPECT_EQ(frameOf("puz5"), 7);
    EXPECT_EQ(frameOf("lock1"), 2);
    // The last frame of lockstate stands for the open lock; while shut, the clip blinks among the
    // earlier ones.
    EXPECT_EQ(frameOf("lockstate"), clip("lockstate")->totalFrames());
}

// The opening holds the input lock, so whatever cuts it short must release that lock. Both ways
// out are tried, and both must lead to the same open lock with its item still to take.
TEST_F(CodeLock, LeftDuringItsOpeningItReleasesTheInputAndStandsOpenOnTheNextVisit) {
    for (bool levelGoes : {false, true}) {
        SCOPED_TRACE(levelGoes ? "the level goes" : "a hint leads away");
        play({{"i_hit4", true}});
        go("zoom5");
        setCode({3, 2, 4, 1});
        tap("lock1");
        // Two frames into an opening that ends on frame 7, so the scene is certainly left in the
        // middle.
        advance(kFrame * 2);
        ASSERT_TRUE(scene().state().locked());
        if (levelGoes) {
            removeLevel();
            // The flag the tap stored is passed in by hand, since this is a new game and not the
            // old one continued.
            play({{"i_hit4", true}, {"puzzlesolved3", true}, {"labelname", "zoom5"}});
        } else {
            go("main1");
            EXPECT_FALSE(scene().state().locked());
            // Time for the interrupted animation to have finished, had anything kept it running
            // after its scene was left.
            advance(2000);
            go("zoom5");
        }
        EXPECT_FALSE(scene().state().locked());
        EXPECT_EQ(frameOf("puz5"), 7);
        EXPECT_TRUE(shown("puz5.obj5"));
        tap("puz5.obj5");
        EXPECT_TRUE(game().data().obj_taken[5]);
        removeLevel();
    }
}

TEST_F(CodeLock, TheLampBlinksWhileShutAndTheLockButtonWaitsForADial) {
    play({{"i_hit4", true}});
    go("zoom5");
    auto lamp = clip("lockstate");
    std::vector<int> seen;
    for (int t = 0; t < 12; ++t) {
        seen.push_back(lamp->currentFrame());
        advance(kFrame);
    }
    // The count equals the sample size only if the frame never changed. The cast is there because
    // std::count returns a signed type and size() an unsigned one.
    EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size())) << "it blinks";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), lamp->totalFrames()), 0) << "never green while shut";
    // 3-2-4-1 standing from an earlier visit is not kept: the button tests only after a dial.
    tap("lock1");
    EXPECT_FALSE(game().data().puzzlesolved[3]);
}

// ---------------------------------------------------------------- holders

TEST_F(Objects, TheCabinetShowsTheSkullsPlacedSoFarInEveryOrderAndOpensAfterTheThird) {
    // std::next_permutation reaches all six orders only from a sorted start; it returns false
    // after 7, 6, 5, which ends the loop.
    std::array<int, 3> order = {5, 6, 7};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        play();
        for (int id : order) give(id);
        go("zoom8");
        std::vector<int> placed;
        for (int id : order) {
            // The cabinet stays on frame 1 however many skulls are in it; progress shows in the
            // images i5 to i7, named after the items.
            EXPECT_EQ(frameOf("puz8"), 1);
            use(id, "puz8");
            placed.push_back(id);
            go("main1");  // every visit shows exactly the skulls placed so far
            go("zoom8");
            for (int s : {5, 6, 7}) {
                const bool in = std::find(placed.begin(), placed.end(), s) != placed.end();
                // Skipped after the third skull, because by then the cabinet has been entered
                // again as solved; the checks below the loop cover that state.
                if (placed.size() < 3) { EXPECT_EQ(shown("puz8.i" + std::to_string(s)), in) << s; }
            }
        }
        EXPECT_TRUE(record()["puzzlesolved6"].asBool());
        // Left and re-entered within the 200 ms: it stands filled, offering the candy.
        EXPECT_EQ(clip("puz8")->currentLabel(), "a2");
        for (int s : {5, 6, 7}) EXPECT_TRUE(shown("puz8.i" + std::to_string(s)));
        tap("puz8.obj8");
        EXPECT_TRUE(game().data().obj_taken[8]);
        advance(1000);
        go("main1");
        EXPECT_FALSE(find("zoom8")->visible());
        removeLevel();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Objects, TheCabinetPlays200MsAfterTheThirdSkullAndAVisitLeftMeanwhileStaysFilled) {
    play();
    for (int id : {5, 6, 7}) give(id);
    go("zoom8");
    use(5, "puz8");
    use(6, "puz8");
    use(7, "puz8");
    EXPECT_EQ(frameOf("puz8"), 1);
    advance(200);
    EXPECT_EQ(frameOf("puz8"), 2);
    // Four steps would take it from frame 2 to frame 6; the two extra frames show that it stops
    // there.
    advance(kFrame * 6);
    EXPECT_EQ(frameOf("puz8"), 6);
    EXPECT_TRUE(shown("puz8.obj8"));
    // The same, left during the 200 ms: the delayed play never reaches the next visit.
    removeLevel();
    play();
    for (int id : {5, 6, 7}) give(id);
    go("zoom8");
    for (int id : {5, 6, 7}) use(id, "puz8");
    go("main1");
    go("zoom8");
    // A play arriving 200 ms after the re-entry would have started over and still be short of
    // frame 6 at this point, so finding 6 rules it out.
    advance(200 + kFrame * 2);
    EXPECT_EQ(frameOf("puz8"), 6) << "it stays at rest, not replayed";
}

TEST_F(Objects, TheDoorsHolderFilledInEveryOrderLeadsToTheRingLock) {
    std::array<int, 3> order = {1, 2, 8};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        play();
        for (int id : order) give(id);
        go("zoom9");
        for (int id : order) {
            EXPECT_EQ(clip("puz9")->currentLabel(), "a1");
            use(id, "puz9");
        }
        EXPECT_TRUE(record()["puzzlesolved7"].asBool());
        // These images are numbered by position in the holder and not by item: items 1, 2 and 8
        // fill i1, i2 and i3. The cabinet's images follow the item numbers instead.
        for (const char* s : {"puz9.i1", "puz9.i2", "puz9.i3"}) EXPECT_TRUE(shown(s)) << s;
        // Nothing is tapped here: after the 200 ms wait and its animation, the holder itself moves
        // the scene on to zoom12.
        advance(200 + kFrame * 6);
        EXPECT_EQ(scene().currentLabel(), "zoom12");
        removeLevel();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Objects, AResumeBetweenTheHolderAndTheRingLockLeadsBackToTheRingLock) {
    // The holder is filled but num4_Corrected is absent, so the ring lock is still to be solved.
    // That combination makes the holder rest on a2, the label that leads to zoom12.
    play({{"obj_hit1", true}, {"obj_hit2", true}, {"obj_hit3", true}, {"puzzlesolved7", true},
          {"labelname", "zoom9"}});
    ASSERT_EQ(scene().currentLabel(), "zoom9");
    EXPECT_EQ(clip("puz9")->currentLabel(), "a2");
    tap("puz9.zoom12");
    EXPECT_EQ(scene().currentLabel(), "zoom12");
    tap("downbtn");
    tap("zoom9");  // the room's hotspot asks the room's view of the holder
    EXPECT_EQ(scene().currentLabel(), "zoom12");
}

// ---------------------------------------------------------------- the exit door and resumes

TEST_F(Objects, LeavingDuringTheDoorsOpeningComesBackToTheOpenDoor) {
    // With items 9 and 10 taken, the hotspots over the door are hidden and the tap reaches the
    // door itself.
    play({{"obj_taken9", true}, {"obj_taken10", true}, {"num4_Corrected", true}, {"puzzlesolved7", true}});
    tap("door");
    advance(200 + kFrame * 3);
    ASSERT_TRUE(scene().state().locked());
    removeLevel();
    // puzzlesolved8 is what the tap on the door stores, so this is the record a player would
    // resume from. The new level must start unlocked although the old one was removed while
    // locked.
    play({{"obj_taken9", true}, {"obj_taken10", true}, {"num4_Corrected", true}, {"puzzlesolved7", true},
          {"puzzlesolved8", true}});
    EXPECT_FALSE(scene().state().locked());
    EXPECT_EQ(frameOf("door"), runtime::ExitDoor::kOpenFrame);
}

TEST_F(Objects, EveryObjectComesBackInItsStateAfterAResumeInAnyScene) {
    // Half way: boxes open and emptied, the lamp lit, the lock open, two skulls placed.
    const Map midGame{{"puzzlesolved1", true}, {"obj_taken1", true}, {"puzzlesolved2", true}, {"obj_taken3", true},
                      {"i_hit3", true}, {"obj_taken4", true}, {"i_hit4", true}, {"puzzlesolved3", true},
                      {"obj_taken5", true}, {"i_hit5", true}, {"obj_taken6", true}, {"i_hit6", true},
                      {"invShownHint", record::Array{1}}, {"invFrameHint", record::Array{1}}};
    struct Expect {
        const char* path;
        int frame;  // 0: hidden
    };
    // The frames follow from midGame: solved or used objects stand on their last frame, such as
    // puz5 on 7, while puz7 stays on 1 because puzzlesolved5 is not set, and puz8 because its
    // third skull is missing.
    const std::vector<std::pair<const char*, std::vector<Expect>>> scenes = {
        {"main1", {{"puz2", 4}, {"puz5", 7}, {"puz4", 9}}},
        {"zoom13", {{"puz13", 2}}},
        {"zoom1", {{"puz1", 5}}},
        {"zoom2", {{"item3", 1}}},
        {"zoom6", {{"item6", 1}}},
        {"zoom7", {{"puz7", 1}}},
        {"zoom4", {{"puz4", 9}}},
        {"zoom5", {{"puz5", 7}, {"lock1", 2}}},
        {"zoom8", {{"puz8", 1}}},
        {"zoom9", {{"puz9", 1}}},
        {"zoom12", {{"ringpuz", 1}}},
        {"iner1", {{"clue", 1}}},
    };
    for (const auto& [label, expects] : scenes) {
        // The second pass repeats the same resume after the first level was removed, so state left
        // behind by that level would show up as a difference.
        for (int pass = 1; pass <= 2; ++pass) {
            SCOPED_TRACE(testing::Message() << label << " pass " << pass);
            // Each pass sets its label in a copy, so midGame stays the same for every scene.
            Map rec = midGame.clone();
            rec["labelname"] = label;
            play(rec);
            ASSERT_EQ(scene().currentLabel(), label);
            for (const auto& e : expects) EXPECT_EQ(frameOf(e.path), e.frame) << e.path;
            // The label is a plain char pointer; the string_view makes this compare the text and
            // not the addresses.
            if (std::string_view(label) == "zoom8") {
                EXPECT_TRUE(shown("puz8.i5"));
                EXPECT_TRUE(shown("puz8.i6"));
                EXPECT_FALSE(shown("puz8.i7"));
            }
            // puzzlesolved2 is set without obj_taken2: the box is open, but its item still lies in
            // it.
            if (std::string_view(label) == "zoom1") { EXPECT_TRUE(shown("puz1.obj2")) << "not taken yet"; }
            if (std::string_view(label) == "zoom13") { EXPECT_FALSE(shown("puz13.obj1")); }
            if (std::string_view(label) == "zoom2") { EXPECT_FALSE(shown("item3.obj3")); }
            if (std::string_view(label) == "zoom6") { EXPECT_FALSE(shown("item6.obj6")); }
            EXPECT_EQ(game().itemIn(1), 1) << "the inventory as checked against the flags";
            EXPECT_FALSE(scene().state().locked());
            removeLevel();
        }
    }
}

}  // namespace
}  // namespace qv::level::test
