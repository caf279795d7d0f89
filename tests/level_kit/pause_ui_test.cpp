// The pause overlay: the idle page lets touches through, a press on the overlay resumes
// (with the sound only when it is on), and nothing but that press resumes.
#include <gtest/gtest.h>

#include "level/kit/pause_ui.h"
#include "level_kit/kit_fixture.h"

namespace qv::level::kit::test {
namespace {

class PauseOverlay : public KitFixture {
protected:
    // The level's pause button: flag set, overlay on top at page 2.
    void pause(PauseUI& overlay) {
        bridge.pausevar = true;
        overlay.setVisible(true);
        scene->addChild(overlay.shared_from_this());
        overlay.gotoAndStop(PauseUI::kOverlayPage);
    }
};

TEST_F(PauseOverlay, APressResumesAndAsksForTheSoundOnlyWhenItIsOn) {
    ASSERT_TRUE(loaded());
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        bridge.effctsound = sound;
        scene->sounds.clear();
        auto overlay = make<PauseUI>("PauseUI");
        overlay->setVisible(false);
        pause(*overlay);
        ASSERT_TRUE(overlay->showsOverlay());
        tap(*overlay->childByPath("MC"));
        EXPECT_FALSE(bridge.pausevar);
        EXPECT_EQ(overlay->currentFrame(), PauseUI::kIdlePage);
        EXPECT_EQ(scene->sounds, sound ? std::vector<std::string>{"soundBg"} : std::vector<std::string>{});
        scene->removeChild(overlay.get());
    }
}

TEST_F(PauseOverlay, TheIdlePageLetsTouchesThroughToTheLevel) {
    ASSERT_TRUE(loaded());
    auto load = make("BtnLoad", holder("loadbt").get());
    load->setPosition(382, 258);  // under the middle of the overlay
    auto overlay = make<PauseUI>("PauseUI");
    pause(*overlay);
    tap(*overlay->childByPath("MC"));
    ASSERT_EQ(scene->currentLabel(), "start");
    // Page 1 again and still on top: a press goes to the button beneath, not to the overlay.
    bridge.pausevar = true;
    press(*load);
    EXPECT_EQ(scene->currentLabel(), "game");
    EXPECT_TRUE(bridge.pausevar) << "the idle overlay clears nothing";
    EXPECT_EQ(scene->sounds.size(), 1u);
}

TEST_F(PauseOverlay, OnlyThePlayersPressResumesAndItIsWiredOnce) {
    ASSERT_TRUE(loaded());
    auto overlay = make<PauseUI>("PauseUI");
    for (std::size_t pauses = 1; pauses <= 3; ++pauses) {
        SCOPED_TRACE(pauses);
        pause(*overlay);
        // Time passes (the app may go to the background and come back): the level stays
        // paused and silent while the overlay shows.
        for (int t = 0; t < 48; ++t) stage.tick();
        EXPECT_TRUE(bridge.pausevar);
        EXPECT_TRUE(overlay->showsOverlay());
        EXPECT_EQ(scene->sounds.size(), pauses - 1);
        tap(*overlay->childByPath("MC"));
        EXPECT_FALSE(bridge.pausevar);
        EXPECT_EQ(scene->sounds.size(), pauses) << "one resume, one sound";
    }
}

}  // namespace
}  // namespace qv::level::kit::test
