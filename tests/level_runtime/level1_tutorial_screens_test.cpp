// Pictures of level 1's intro, start prompt and tutorial on the real packages, for people to
// look at: the intro at three moments, the start prompt, the shown tutorial pages, guided play
// with its skip button, the skip question and the end note, in English and in Arabic (right
// to left). Written to out/screens/level1-*.png of the build tree.
#include "level_runtime/level1_fixture.h"
#include "level_runtime/level_screens.h"

namespace qv::level::test {
namespace {

class TutorialScreens : public Level1Fixture, public ::testing::WithParamInterface<const char*> {
protected:
    void shot(const std::string& name) { saveScreen(stage, "level1-" + name + "-" + GetParam()); }
    void enterIn(record::Map rec) {
        bridge.languge = GetParam();
        host.records[1] = std::move(rec);
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
    }
};

TEST_P(TutorialScreens, IntroPromptPagesAndGuidedPlay) {
    enterIn({});
    for (int frame : {60, 200, 420}) {
        advance(1000 * (frame - clip("start_promo")->currentFrame()) / 24 + 10);
        shot("intro-" + std::to_string(frame));
    }
    tap("skip_promo");
    shot("start-prompt");
    press("start_txt.goto_game");
    for (int page : {2, 3, 12, 13}) {
        ASSERT_EQ(clip("tutorial")->currentFrame(), page);
        shot("tutorial-" + std::to_string(page));
        press(page == 2 ? "tutorial.yesbtn" : "tutorial.btnclose");
    }
    ASSERT_TRUE(find("tutorialskip")->visible());
    shot("guided");
    tap("tutorialskip");
    shot("skip-question");
    tap("tutorialskip_mc.nobtn");
    ASSERT_TRUE(game().clickFunction(8, "obj_taken8", {400, 300}));
    advance(1000);
    ASSERT_TRUE(find("FinalTut")->visible());
    shot("end-note");
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScreens, ::testing::Values("english", "arabic"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qv::level::test
