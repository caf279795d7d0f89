// Level 1's guided play on the real QGame1 package with a hint engine of the test's own: the
// automatic hint runs once a second only in guided play, and the back arrow answers only when
// the engine is not pointing at something to tap in the close-up, so a close-up without a
// hand hint (or without any hint) can always be left.
#include <gtest/gtest.h>

#include "level_runtime/level1_fixture.h"

namespace qv::level::test {
namespace {

using record::Map;

// What the engine's pass shows, as the engine sets the back arrow's switch while the tutorial
// runs: a hand closes the way back, the back arrow's glow opens it, other hints leave it.
enum class Shows { NoEngine, Nothing, Hand, BackArrow, TextPage };

class GuidedPlay : public Level1Fixture {
protected:
    void guided(const std::string& scene, Shows shows, Map more = {}) {
        Map rec{{"saved", "saved"}, {"promo_var", true}, {"open1", true}, {"starttuto", true},
                {"labelname", scene}};
        for (const auto& [k, v] : more) rec[k] = v;
        host.records[1] = rec;
        enter(1);
        engine(shows);
        advance(runtime::SceneClip::kGameStartDelay);
    }
    void engine(Shows shows) {
        if (shows == Shows::NoEngine) {
            game().autoHint = nullptr;
            return;
        }
        game().autoHint = [this, shows] {
            ++passes;
            if (shows == Shows::Hand) game().closecheck = false;
            if (shows == Shows::BackArrow) game().closecheck = true;
        };
    }
    int passes = 0;
};

TEST_F(GuidedPlay, AResumedCloseUpCanBeLeftUnlessTheEngineShowsAHandInIt) {
    struct Case {
        const char* scene;
        Shows shows;
        bool leaves;
    } cases[] = {
        {"zoom2", Shows::NoEngine, true},    // no engine yet
        {"zoom2", Shows::Nothing, true},     // an engine with no hint for this state
        {"zoom6", Shows::Hand, false},       // the hand shows what to tap
        {"zoom6", Shows::BackArrow, true},   // the arrow's glow shows the way back
        {"zoom12", Shows::TextPage, true},   // a text page points at nothing in the view
        {"zoom4", Shows::Nothing, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.shows)));
        if (root) removeLevel();
        guided(c.scene, c.shows);
        ASSERT_EQ(scene().currentLabel(), c.scene);
        EXPECT_TRUE(find("tutorialskip")->visible());
        EXPECT_TRUE(game().hintcheck);
        // Before the first pass the back arrow waits for the engine, as the game screen set it.
        EXPECT_FALSE(game().closecheck);
        tap("downbtn");
        EXPECT_EQ(scene().currentLabel(), c.scene);
        advance(runtime::SceneClip::kClockInterval);
        tap("downbtn");
        EXPECT_EQ(scene().currentLabel(), c.leaves ? "main1" : c.scene);
    }
}

TEST_F(GuidedPlay, TheBackArrowAnswersOnceTheHintTurnsFromTheHandToTheArrow) {
    guided("zoom2", Shows::Nothing);
    // As the engine does in "zoom2": a hand on the stick, then the arrow once it is taken.
    game().autoHint = [this] {
        ++passes;
        game().closecheck = game().data().obj_taken[3];
    };
    advance(runtime::SceneClip::kClockInterval);
    tap("downbtn");
    EXPECT_EQ(scene().currentLabel(), "zoom2");
    ASSERT_TRUE(game().clickFunction(3, "obj_taken3", {300, 300}));
    EXPECT_FALSE(game().hintcheck);  // no hint while the stick flies
    advance(runtime::SceneClip::kClockInterval);
    EXPECT_TRUE(game().hintcheck);
    advance(runtime::SceneClip::kClockInterval);
    tap("downbtn");
    EXPECT_EQ(scene().currentLabel(), "main1");
}

TEST_F(GuidedPlay, TheAutomaticHintRunsOnlyInGuidedPlayWhileArmed) {
    struct Case {
        const char* what;
        Map rec;
        bool arm;  // armed by hand, as entering a close-up or a scroll step arms it
        int passes;
    } cases[] = {
        {"guided play", Map{{"starttuto", true}}, false, 3},
        {"pages showing", Map{}, true, 0},
        {"declined", Map{{"starttuto", true}, {"tutovar", true}}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (root) removeLevel();
        passes = 0;
        Map rec{{"saved", "saved"}, {"promo_var", true}, {"open1", true}};
        for (const auto& [k, v] : c.rec) rec[k] = v;
        host.records[1] = rec;
        enter(1);
        engine(Shows::Nothing);
        advance(runtime::SceneClip::kGameStartDelay);
        if (c.arm) game().hintcheck = true;
        advance(3 * runtime::SceneClip::kClockInterval);
        EXPECT_EQ(passes, c.passes);
    }
}

TEST_F(GuidedPlay, TheSkipQuestionHoldsTheHintAndItsNoResumesIt) {
    guided("main1", Shows::Nothing);
    advance(runtime::SceneClip::kClockInterval);
    EXPECT_EQ(passes, 1);
    tap("tutorialskip");
    advance(3 * runtime::SceneClip::kClockInterval);
    EXPECT_EQ(passes, 1);
    tap("tutorialskip_mc.nobtn");
    advance(runtime::SceneClip::kClockInterval);
    EXPECT_EQ(passes, 2);
    tap("tutorialskip");
    tap("tutorialskip_mc.yesbtn");
    advance(3 * runtime::SceneClip::kClockInterval);
    EXPECT_EQ(passes, 2);
}

}  // namespace
}  // namespace qv::level::test
