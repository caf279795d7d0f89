// The kit's single buttons: what a press on each asks of the shell, opens or does to the
// scene clip, and what they do before a shell has handed a level over.
#include <gtest/gtest.h>

#include "level_kit/kit_fixture.h"

namespace qv::level::kit::test {
namespace {

struct PressCase {
    std::string cls;
    std::string holder;  // "" when the level adds it straight to the scene clip
    std::vector<std::string> calls;
    bool opensPage;
    std::string sceneLabel;  // where the scene clip is afterwards
};

class KitButtons : public KitFixture {};

TEST_F(KitButtons, APressDoesWhatEachButtonIsFor) {
    const std::vector<PressCase> cases = {
        {"BtnZel", "ZelUI", {}, true, "start"},
        {"BtnLoad", "loadbt", {}, false, "game"},
        {"btnNext", "nextbt", {}, false, "game"},
        {"moreBtn", "", {}, true, "start"},
        {"btnFeedBack", "", {}, true, "start"},
        {"playbtn", "playbt", {}, false, "start"},  // the level wires it
        {"KitRateButton", "", {"rateusFun"}, false, "start"},
        {"KitHomeButton", "", {"MainMenu"}, false, "start"},
    };
    ASSERT_TRUE(loaded());
    handOver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        host.calls.clear();
        opened.clear();
        scene->gotoAndStop("start");
        auto button = make(c.cls, c.holder.empty() ? nullptr : holder(c.holder).get());
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->visibleOnStage());
        press(*button);
        router.release(middle(*button));
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(opened.size(), c.opensPage ? 1u : 0u);
        EXPECT_EQ(scene->currentLabel(), c.sceneLabel);
        button->parent()->removeChild(button.get());
    }
}

TEST_F(KitButtons, TheBrandButtonSitsOnItsHolderAndOpensTheConfiguredPage) {
    ASSERT_TRUE(loaded());
    auto zel = make("BtnZel", holder("ZelUI").get());
    EXPECT_DOUBLE_EQ(zel->x(), -47.45);
    EXPECT_DOUBLE_EQ(zel->y(), -22.5);
    // Added again to its holder by the game screen: it keeps its place.
    zel->parent()->addChild(zel);
    EXPECT_DOUBLE_EQ(zel->x(), -47.45);
    press(*zel);
    EXPECT_EQ(opened, std::vector<std::string>{"https://maker.example/"});
}

TEST_F(KitButtons, TheHiddenHomeButtonTakesNoTouch) {
    ASSERT_TRUE(loaded());
    handOver();
    auto home = make("BtnHome");
    home->setPosition(30, 100);
    EXPECT_FALSE(home->visible());
    const auto where = home->stageTransform().apply({36, 36});
    router.press(where);
    router.release(where);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(KitButtons, WithoutAShellTheButtonsThatNeedOneDoNothing) {
    ASSERT_TRUE(loaded());
    bridge.rootAccess = &host;  // a shell is known but has handed no level over
    for (const char* cls : {"KitRateButton", "KitHomeButton"}) {
        auto button = make(cls);
        press(*button);
        button->parent()->removeChild(button.get());
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(KitButtons, AContinueButtonOutsideAHolderGoesNowhere) {
    ASSERT_TRUE(loaded());
    auto load = make("BtnLoad", nullptr);  // in the scene clip itself: its holder's parent is the stage root
    stage.root().addChild(load);
    press(*load);
    EXPECT_EQ(scene->currentLabel(), "start");
}

}  // namespace
}  // namespace qv::level::kit::test
