// Pictures of level 1's screens on the real kit and level packages, for people to look at:
// the start screen, the game screen with the kit, the settings panel, the pause overlay, the
// language chooser in Arabic, the end text, three frames of the completion animation and the
// completion screen with its score. Written to out/screens/ of the build tree.
#include "level_runtime/level_fixture.h"

#include "level/level1/game_mc_1.h"
#include "level_runtime/level_screens.h"

namespace qv::level::test {
namespace {

// A game in progress past the intro, the start prompt and the tutorial, plus `more`.
record::Map inProgress(record::Map more = {}) {
    record::Map rec{{"saved", "saved"}, {"promo_var", true}, {"open1", true}, {"starttuto", true}, {"tutovar", true}};
    for (const auto& [key, value] : more) rec[key] = value;
    return rec;
}

class LevelScreens : public LevelFixture {
protected:
    void save(const std::string& name) { saveScreen(stage, "level-" + name); }
    void play() {
        // Items 9 and 10 taken: the hotspots over the door are hidden.
        host.records[1] = inProgress({{"obj_taken9", true}, {"obj_taken10", true}});
        enter(1);
        bridge.coins = 50;
        scene().updatecoins();
        advance(runtime::SceneClip::kGameStartDelay + 83 * 1000);  // 01:23 on the clock
    }
};

TEST_F(LevelScreens, StartGameSettingsPauseAndLanguage) {
    host.records[1] = inProgress({{"timeCount", 40}, {"pcount", 30}});
    enter(1, false);
    save("start");
    scene().gotoAndStop("game");
    bridge.coins = 50;
    scene().updatecoins();
    advance(runtime::SceneClip::kGameStartDelay + 43 * 1000);
    EXPECT_EQ(text("mcGamePlayUiContainer.fGamePlayUI.timeText"), "01:23");
    save("game");
    scene().settings_fun();
    save("settings");
    scene().pauseGame();
    save("pause");
}

TEST_F(LevelScreens, TheLanguageChooserInArabic) {
    bridge.languge = "arabic";
    bridge.str3 = "2";
    host.records[1] = inProgress();
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    scene().settings_fun();
    scene().lang_fun();
    save("language-arabic");
}

TEST_F(LevelScreens, EndTextCompletionAnimationAndCong) {
    play();
    tap("door");
    advance(runtime::SceneClip::kDoorDelay + 10 * 1000 / 24);
    save("door-opening");
    advance(10 * 1000 / 24 + runtime::SceneClip::kEndTextDelay);
    ASSERT_EQ(scene().currentLabel(), "endT");
    save("endT");
    tap("start_txt.goto_game");
    for (int frame : {8, 20, 40}) {
        advance(1000 / 24 * (frame - scene().congAnimation->currentFrame()) + 5);
        save("completion-" + std::to_string(scene().congAnimation->currentFrame()));
    }
    advance(3000);
    ASSERT_EQ(scene().currentLabel(), "cong");
    save("cong");
}

TEST_F(LevelScreens, Level1sRoomExamineViewAndCloseUps) {
    host.records[1] = inProgress();
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    for (const char* label : {"main1", "iner1", "zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9",
                              "zoom12", "zoom13"}) {
        scene().gotoAndStop(label);
        save(label);
    }
}

TEST_F(LevelScreens, Level1sInventoryWithItems) {
    host.records[1] = inProgress();
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    auto& game = static_cast<level1::GameMc_1&>(scene());
    for (int id : {3, 4, 9, 10}) {
        game.clickFunction(id, "obj_taken" + std::to_string(id), {200, 300});
        advance(level1::GameMc_1::kFlight + level1::GameMc_1::kGrow + 50);
    }
    game.clickFunction(2, "obj_taken2", {200, 300});
    advance(level1::GameMc_1::kFlight / 2);
    save("inventory-flight");
    advance(level1::GameMc_1::kFlight + level1::GameMc_1::kGrow);
    bridge.str3 = "5";
    game.downFun(*game.slot(2));
    game.upFun({500, 300});  // dragged off and released on nothing
    game.downFun(*game.slot(4));
    game.followFinger({600, 320});
    save("inventory-drag");
}

TEST_F(LevelScreens, AStandInLevel) {
    enter(17, false);
    save("17-start");
    tap("playbt.playbtn");
    advance(runtime::SceneClip::kGameStartDelay);
    save("17-game");
}

}  // namespace
}  // namespace qv::level::test
