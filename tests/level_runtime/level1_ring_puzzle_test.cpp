// Level 1's ring lock on the real QGame1 package: whole steps and their range, a turn that
// ignores taps, the shortest solution with its panel and its move on, leaving during a turn or
// the three seconds, solving it before the holder is filled, the skip and the video page.
#include <gtest/gtest.h>

#include "level_runtime/level1_objects_fixture.h"

namespace qv::level::test {
namespace {

using objects::RingPuzzle;

TEST_F(Objects, TheRingsStandOnWholeStepsAndKeepTheirRange) {
    EXPECT_EQ(RingPuzzle::rotationOf(0), 0);
    EXPECT_EQ(RingPuzzle::rotationOf(3), 180);
    EXPECT_EQ(RingPuzzle::rotationOf(4), -120) << "180° turned by +60° stands at -120°";
    EXPECT_EQ(RingPuzzle::rotationOf(-1), -60);
    EXPECT_EQ(RingPuzzle::rotationOf(13), 60);
    play();
    go("zoom12");
    EXPECT_EQ(clip("ringpuz.r1")->rotation(), 120);
    EXPECT_EQ(clip("ringpuz.r2")->rotation(), 120);
    EXPECT_EQ(clip("ringpuz.r3")->rotation(), 60);
    // Turning without a ring chosen turns nothing and leaves the input free.
    tap("ringpuz.turn1");
    EXPECT_FALSE(scene().state().locked());
    tap("ringpuz.d3");
    EXPECT_TRUE(clip("ringpuz.r3")->glow().has_value());
    EXPECT_FALSE(clip("ringpuz.r1")->glow().has_value());
    for (int n = 0; n < 4; ++n) {
        tap("ringpuz.turn1");
        EXPECT_TRUE(scene().state().locked());
        advance(RingPuzzle::kTurn / 2);
        tap("ringpuz.turn1");  // during a turn: nothing
        game().upFun({0, 0});
        advance(RingPuzzle::kTurn / 2 + kFrame);
        EXPECT_FALSE(scene().state().locked());
    }
    EXPECT_EQ(rings().steps(3), 5);  // 1 + 4, not more
    EXPECT_EQ(clip("ringpuz.r3")->rotation(), -60);
    tap("ringpuz.rst");
    EXPECT_EQ(clip("ringpuz.r3")->rotation(), 60);
    EXPECT_EQ(rings().selected(), 0);
    EXPECT_FALSE(clip("ringpuz.r3")->glow().has_value());
}

class RingLock : public Objects {
protected:
    void turnDown(int ring, int times) {
        tap("ringpuz.d" + std::to_string(ring));
        for (int n = 0; n < times; ++n) {
            tap("ringpuz.turn2");
            advance(RingPuzzle::kTurn + kFrame);
        }
    }
    void solve() {
        turnDown(1, 2);
        turnDown(2, 2);
        turnDown(3, 1);
    }
    void filled() {
        play({{"obj_hit1", true}, {"obj_hit2", true}, {"obj_hit3", true}, {"puzzlesolved7", true},
              {"labelname", "zoom12"}});
    }
};

TEST_F(RingLock, TheShortestSolutionSolvesItThePanelShowsAndThreeSecondsLaterTheHolderOpens) {
    filled();
    ASSERT_EQ(scene().currentLabel(), "zoom12");
    EXPECT_FALSE(shown("scrollMc"));
    EXPECT_TRUE(shown("scont.btnskip"));
    EXPECT_TRUE(shown("vcont.btnvideo"));
    turnDown(1, 2);
    turnDown(2, 2);
    tap("ringpuz.d3");
    tap("ringpuz.turn2");
    advance(RingPuzzle::kTurn - 10);
    EXPECT_FALSE(record().has("num4_Corrected")) << "tested when the turn ends";
    EXPECT_FALSE(shown("puzzC_UI.puzzComp_UI"));
    advance(kFrame + 10);  // the turn ends on the first frame at or after 0.7 s
    EXPECT_TRUE(record()["num4_Corrected"].asBool());
    EXPECT_FALSE(shown("scont.btnskip"));
    advance(RingPuzzle::kPanelDelay);
    EXPECT_TRUE(shown("puzzC_UI.puzzComp_UI"));
    EXPECT_TRUE(shown("scrollMc"));
    // Inert meanwhile.
    tap("ringpuz.d1");
    tap("ringpuz.turn1");
    EXPECT_EQ(rings().steps(1), 0);
    advance(RingPuzzle::kMoveOnDelay - RingPuzzle::kPanelDelay - 2 * kFrame);
    EXPECT_EQ(scene().currentLabel(), "zoom12");
    advance(2 * kFrame);
    EXPECT_EQ(scene().currentLabel(), "zoom9");
    EXPECT_FALSE(shown("puzzC_UI.puzzComp_UI"));
    EXPECT_EQ(clip("puz9")->currentLabel(), "a3");
    tap("puz9.obj9");
    advance(1000);
    EXPECT_TRUE(shown("puz9.zoom9"));
    tap("puz9.obj10");
    EXPECT_FALSE(shown("puz9.zoom9"));
    advance(1000);
    go("zoom12");  // entered again: the start position
    EXPECT_EQ(clip("ringpuz.r1")->rotation(), 120);
}

TEST_F(RingLock, LeavingDuringTheThreeSecondsCancelsTheMoveAndTakesTheButtonsAway) {
    filled();
    solve();
    advance(100);
    go("main1");  // as a hint does; the back arrow is the other way out
    EXPECT_FALSE(shown("puzzC_UI.puzzComp_UI"));
    EXPECT_TRUE(shown("scrollMc"));
    EXPECT_TRUE(shown("ZelUI"));
    advance(5000);
    EXPECT_EQ(scene().currentLabel(), "main1") << "no late jump to zoom9";
    EXPECT_FALSE(find("Puzzleskip"));
}

TEST_F(RingLock, LeavingDuringATurnReleasesTheLockAndTheNextVisitStartsAfresh) {
    filled();
    tap("ringpuz.d1");
    tap("ringpuz.turn2");
    ASSERT_TRUE(scene().state().locked());
    go("zoom9");  // the only ways out while locked: a hint, the level going
    EXPECT_FALSE(scene().state().locked());
    advance(2000);
    go("zoom12");
    EXPECT_EQ(clip("ringpuz.r1")->rotation(), 120);
    EXPECT_FALSE(rings().turning());
    // And the level going mid-turn, then resumed.
    tap("ringpuz.d1");
    tap("ringpuz.turn2");
    removeLevel();
    filled();
    EXPECT_FALSE(scene().state().locked());
    EXPECT_EQ(clip("ringpuz.r1")->rotation(), 120);
}

TEST_F(RingLock, SolvedBeforeTheHolderIsFilledTheHolderOpensWithoutAskingAgain) {
    play();
    tap("zoom12");  // the room's hotspot reaches the ring lock early
    solve();
    advance(RingPuzzle::kMoveOnDelay);
    ASSERT_EQ(scene().currentLabel(), "zoom9");
    for (int id : {1, 2, 8}) give(id);
    for (int id : {1, 2, 8}) use(id, "puz9");
    advance(200 + kFrame * 8);
    EXPECT_EQ(scene().currentLabel(), "zoom9");
    EXPECT_EQ(clip("puz9")->currentLabel(), "a3");
    EXPECT_TRUE(shown("puz9.obj9"));
}

TEST_F(RingLock, TheSkipAsksFirstAndYesSolvesItForFreeEvenWhenSolved) {
    for (bool solvedBefore : {false, true}) {
        SCOPED_TRACE(solvedBefore);
        filled();
        if (solvedBefore) game().data().num_Corrected[4] = true;
        const int coins = bridge.coins;
        press("scont.btnskip");
        ASSERT_NE(find("Puzzleskip"), nullptr);
        press("Puzzleskip.btn2");
        EXPECT_EQ(find("Puzzleskip"), nullptr);
        EXPECT_EQ(scene().currentLabel(), "zoom12");
        press("scont.btnskip");
        press("Puzzleskip.btn1");
        EXPECT_EQ(find("Puzzleskip"), nullptr);
        EXPECT_TRUE(record()["num4_Corrected"].asBool());
        EXPECT_EQ(scene().currentLabel(), "zoom9");
        EXPECT_TRUE(shown("scrollMc"));
        EXPECT_EQ(clip("puz9")->currentLabel(), "a3");
        EXPECT_EQ(bridge.coins, coins);
        removeLevel();
    }
}

TEST_F(RingLock, TheDialogGoesWithTheSceneAndTheVideoButtonOpensThePuzzlesPage) {
    filled();
    press("scont.btnskip");
    ASSERT_NE(find("Puzzleskip"), nullptr);
    go("main1");
    EXPECT_EQ(find("Puzzleskip"), nullptr);
    EXPECT_TRUE(shown("scrollMc"));
    tap("zoom12");
    const int coins = bridge.coins;
    press("vcont.btnvideo");
    EXPECT_EQ(host.log.back(), "skippuzzlefun 1 1") << "the ring lock's own page, free on level 1";
    EXPECT_EQ(scene().currentLabel(), "zoom12");
    EXPECT_EQ(bridge.coins, coins);
}

}  // namespace
}  // namespace qv::level::test
