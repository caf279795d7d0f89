// The heads-up display with its small symbols, the continue-or-new popup and the
// level-complete panel: what each shows when it is created, in a level a shell runs and
// without one, and what its controls do.
#include <gtest/gtest.h>

#include "level_kit/kit_fixture.h"

namespace qv::level::kit::test {
namespace {

class Hud : public KitFixture {};

TEST_F(Hud, InALevelAShellRunsItShowsTheLevelAndTheCoins) {
    // If the package does not load, the fixture stops before it creates the scene, and the steps
    // below would use a null pointer.
    ASSERT_TRUE(loaded());
    // The level number and the coins must be in place before make(), because the display reads
    // them when it is created.
    handOver(7);
    bridge.coins = 135;
    auto hud = make("fGamePlayUI", holder("mcGamePlayUiContainer").get());
    EXPECT_EQ(textOf(*hud, "Lnum"), "7");
    EXPECT_FALSE(hud->childByPath("load_panel")->visible());
    EXPECT_FALSE(hud->childByPath("mcNewGameInfotxt")->visible());
    EXPECT_TRUE(hud->childByPath("coinT")->visible());
    EXPECT_EQ(textOf(*hud, "coinT.txtCoins"), "135");
    EXPECT_FALSE(hud->childByPath("ProgressMc")->visible()) << "until the level shows it";
    EXPECT_FALSE(hud->childByPath("BGhint")->visible()) << "until the level shows it";
    EXPECT_FALSE(std::dynamic_pointer_cast<display::Clip>(hud->childByPath("ProgressMc.lbar"))->isPlaying());
    auto walk = hud->childByPath("walkthroughmc");
    EXPECT_TRUE(walk->visibleOnStage());
    EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(walk)->currentLabel(), "english");

    press(*hud->childByPath("coinT.earn_btn"));
    EXPECT_EQ(host.calls, std::vector<std::string>{"gameearn_reset"}) << "on the press";
    release(*hud->childByPath("coinT.earn_btn"));
    press(*walk);
    // The whole list is compared, so it also shows that releasing the earn button added no second
    // call and that the walkthrough button acts on the press.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"gameearn_reset", "GotoWalkthrough"}));
}

TEST_F(Hud, TheLevelNumberIsWrittenOnceWhenTheDisplayIsCreated) {
    ASSERT_TRUE(loaded());
    handOver(4);
    auto hud = make("fGamePlayUI");
    host.level = 5;  // the next-level button raises the shell's number before the next level
    for (int t = 0; t < 30; ++t) stage.tick();
    // The display gets 30 frames and is then added to the scene again. If either made it read the
    // shell's number afresh, it would show 5.
    scene->addChild(hud);
    EXPECT_EQ(textOf(*hud, "Lnum"), "4");
}

TEST_F(Hud, WithoutAShellTheStandAlonePartsShowAndTheCoinsHide) {
    ASSERT_TRUE(loaded());
    // Without handOver() the bridge has no shell to ask, so the display falls back on what its art
    // holds.
    auto hud = make("fGamePlayUI");
    EXPECT_TRUE(hud->childByPath("load_panel")->visible());
    EXPECT_TRUE(hud->childByPath("mcNewGameInfotxt")->visible());
    EXPECT_FALSE(hud->childByPath("coinT")->visible());
    EXPECT_EQ(textOf(*hud, "Lnum"), "1") << "the art's own number";
}

TEST_F(Hud, TheProgressMeterStaysShownWhenTheLevelPagesIt) {
    ASSERT_TRUE(loaded());
    handOver();
    auto hud = make("fGamePlayUI");
    auto meter = std::dynamic_pointer_cast<display::Clip>(hud->childByPath("ProgressMc"));
    meter->setVisible(true);
    // The meter leaves page 1 and comes back to it. Hiding belongs to the creation of the display;
    // if it were tied to page 1, this return would hide the meter again.
    meter->gotoAndStop(2);
    meter->gotoAndStop(1);
    EXPECT_TRUE(meter->visible());
    auto face = hud->childByPath("BGhint");
    face->setVisible(true);
    EXPECT_TRUE(face->visible());
}

TEST_F(Hud, TheCoinFloatRestsTakesNoTouchAndStopsOnItsLastFrame) {
    ASSERT_TRUE(loaded());
    handOver();
    auto hud = make("fGamePlayUI");
    auto coinFloat = std::dynamic_pointer_cast<display::Clip>(hud->childByPath("numtext"));
    EXPECT_FALSE(coinFloat->isPlaying());
    EXPECT_FALSE(coinFloat->mouseEnabled());
    // Both switches are needed: mouseEnabled covers the clip itself, mouseChildren the text inside
    // it.
    EXPECT_FALSE(coinFloat->mouseChildren());
    for (int t = 0; t < 5; ++t) stage.tick();
    EXPECT_EQ(coinFloat->currentFrame(), 1);
    // A paid hint: the shell writes the price and plays it from frame 1.
    auto price = std::dynamic_pointer_cast<display::TextField>(coinFloat->childByPath("numtext1.txt"));
    ASSERT_TRUE(price);
    price->setText("-5");
    coinFloat->gotoAndPlay(1);
    // 30 ticks are more than the 12 frames need. A clip that looped would be on frame 7 by now, so
    // frame 12 shows that it stopped.
    for (int t = 0; t < 30; ++t) stage.tick();
    EXPECT_EQ(coinFloat->currentFrame(), 12);
    EXPECT_FALSE(coinFloat->isPlaying());
}

TEST_F(Hud, ThePopupContinuesTheSavedGameAndLeavesNewGameToTheLevel) {
    ASSERT_TRUE(loaded());
    handOver();
    auto popup = make("Sharepop");
    EXPECT_FALSE(popup->visible());
    popup->setVisible(true);
    // The popup has no action of its own for this button: the scene stays on "start" and the popup
    // stays open until the level reacts.
    tap(*popup->childByPath("btnPlay"));
    EXPECT_EQ(scene->currentLabel(), "start");
    EXPECT_TRUE(popup->visible());
    press(*popup->childByPath("btnContinue"));
    EXPECT_EQ(scene->currentLabel(), "start") << "continue acts on the tap";
    // The release completes the tap. Only then does the scene go to "game" and the popup hide, and
    // the shell is asked for nothing.
    release(*popup->childByPath("btnContinue"));
    EXPECT_EQ(scene->currentLabel(), "game");
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Hud, TheCompletePanelShowsTheLevelAndTheCoinsOnItsPanelPage) {
    ASSERT_TRUE(loaded());
    handOver(12);
    bridge.coins = 80;
    auto panel = make("fgameCong", holder("congUI").get());
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(panel->isPlaying());
    // The panel waits on page 1 however many frames pass; the level decides when to turn to page
    // 2.
    for (int t = 0; t < 5; ++t) stage.tick();
    EXPECT_EQ(panel->currentFrame(), 1);
    panel->gotoAndStop(2);
    // The texts are read only after the page turn, since the number and the coins have to be right
    // on page 2, where the panel is shown.
    EXPECT_EQ(textOf(*panel, "Lnum"), "12");
    EXPECT_EQ(textOf(*panel, "coinT.txtCoins"), "80");
    press(*panel->childByPath("Home_btn"));
    EXPECT_EQ(host.calls, std::vector<std::string>{"MainMenu"});
}

}  // namespace
}  // namespace qv::level::kit::test
