// Pictures of the shell on the art's own packages, for people to look at: the logo
// animation at three moments, the advert panel in three languages, the exit dialog, the
// pause popup, the desktop's rewarded video over the title, the title, the gallery with
// completed, in-progress and new tiles, and the story panel, written to out/screens/ of the
// build tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/languages.h"
#include "platform/display/text_field.h"
#include "platform/render/software_canvas.h"
#include "shell/jrv_logo.h"
#include "shell/screen_shot.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

const nlohmann::json kQuiet = {{"ads", {{"consent", {{"status", "notRequired"}}}}}};

TEST(ShellScreens, TheLogoAnimation) {
    ShellHarness h(QV_BUNDLE_DIR, kQuiet);
    h.start();
    auto logo = h.find<JrvLogo>("JRV");
    ASSERT_NE(logo, nullptr);
    for (int frame : {10, 40, 70}) {
        // Frame 2 is shown at 0 ms; each tick moves the logo one frame on.
        h.advanceTo(static_cast<time::Millis>(frame - 2) * 1000 / 24);
        ASSERT_EQ(logo->currentFrame(), frame);
        save(h, "logo-frame-" + std::to_string(frame) + ".png");
    }
}

TEST(ShellScreens, TheAdvertPanelInThreeLanguages) {
    for (const char* languge : {"english", "arabic", "japanese"}) {
        ShellHarness h(QV_BUNDLE_DIR, kQuiet);
        h.prepareRecord([&](record::Map& rec, StateFields&) { rec["languge"] = languge; });
        h.start();
        h.advanceTo(kRouteAt);
        auto panel = h.shell().findByPath("adspanel");
        ASSERT_NE(panel, nullptr);
        panel->setVisible(true);
        for (const char* text : {"adspanel.txt77", "adspanel.txt78", "adspanel.txt79"}) {
            EXPECT_EQ(h.find(text)->currentLabel(), languge) << text;
        }
        save(h, std::string("adspanel-") + languge + ".png");
    }
}

// The exit dialog over the title, asking to quit (English, Arabic) and, in a level, to leave
// it (Japanese); the pause popup over the title.
TEST(ShellScreens, TheExitDialogAndThePausePopup) {
    const struct {
        const char* languge;
        bool inLevel;
    } dialogs[] = {{"english", false}, {"arabic", false}, {"japanese", true}};
    for (const auto& d : dialogs) {
        ShellHarness h(QV_BUNDLE_DIR, kQuiet);
        h.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["languge"] = d.languge;
            rec["LangEnter"] = true;
        });
        h.start();
        h.advanceTo(kRouteAt + 1000);
        if (d.inLevel) h.shell().lifecycle().levelLoaded({});
        h.game().onBack();
        ASSERT_TRUE(h.shell().findByPath("exit_panel")->visibleOnStage());
        EXPECT_EQ(h.find("exit_panel.mc.mc")->currentLabel(), d.languge);
        EXPECT_EQ(h.find("exit_panel.mc")->currentFrame(), d.inLevel ? 2 : 1);
        save(h, std::string("exit-dialog-") + (d.inLevel ? "level-" : "") + d.languge + ".png");
    }
    ShellHarness h(QV_BUNDLE_DIR, kQuiet);
    h.prepareRecord([&](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    h.start();
    h.advanceTo(kRouteAt + 1000);
    h.game().onDeactivate();
    h.game().onActivate();
    ASSERT_TRUE(h.shell().findByPath("popupMc")->visibleOnStage());
    save(h, "pause-popup-english.png");
}

TEST(ShellScreens, TheRewardedVideoWhilePlayingClosableAndEarned) {
    const nlohmann::json config = {
        {"ads",
         {{"consent", {{"status", "notRequired"}}},
          {"rewarded", {{"loadDelayMs", 200}, {"videoMs", 6000}, {"closableAfterMs", 3000}}}}}};
    for (const char* languge : {"english", "arabic", "japanese"}) {
        ShellHarness h(QV_BUNDLE_DIR, config);
        h.scriptedVideos = false;
        h.prepareRecord([&](record::Map& rec, StateFields&) { rec["languge"] = languge; });
        h.start();
        h.advanceTo(kPreloaderAt);
        ASSERT_TRUE(h.consent().answerUpdate(true, ads::ConsentStatus::NotRequired, false));
        h.advanceTo(kRouteAt + 200);
        h.shell().displayIncentivizedAd();
        h.advanceBy(2400);  // the coin faces us every 1.2 s
        auto close = h.stage().root().findByPath("rewardedVideo.closeBtn");
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(close->visibleOnStage());
        auto message = std::dynamic_pointer_cast<display::TextField>(
            h.stage().root().findByPath("rewardedVideo.videoMessage"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->lang(), content::tagOfLabel(languge)) << "the video speaks the player's language";
        save(h, std::string("rewarded-video-playing-") + languge + ".png");
        h.advanceBy(900);
        EXPECT_TRUE(close->visibleOnStage());
        save(h, std::string("rewarded-video-closable-") + languge + ".png");
        h.advanceBy(2700);
        save(h, std::string("rewarded-video-earned-") + languge + ".png");
        display::dispatchBubbling(*close, display::EventType::Tap, {0, 0});
        h.advanceBy(0);
        EXPECT_EQ(h.stage().root().findByPath("rewardedVideo"), nullptr);
        EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(60)) << languge;
    }
}


// A returning player with levels 1 to 3 completed and level 5 in progress.
void returningPlayer(ShellHarness& h, const char* languge, bool storySeen) {
    h.prepareRecord([&](record::Map& rec, StateFields& f) {
        f.totalCoins = 135;
        rec["LangEnter"] = true;
        rec["languge"] = languge;
        rec["IEntered"] = true;
        rec["story_var"] = storySeen;
        rec["completed"] = record::Map{{"Game1", true}, {"Game2", true}, {"Game3", true}};
        rec["arrcurrentLevel"] = record::Array{std::int32_t(0), std::int32_t(5)};
    });
    h.start();
    h.advanceTo(kRouteAt);
}

TEST(ShellScreens, TheTitleInThreeLanguages) {
    for (const char* languge : {"english", "arabic", "japanese"}) {
        ShellHarness h(QV_BUNDLE_DIR, kQuiet);
        returningPlayer(h, languge, true);
        ASSERT_EQ(h.label(), "title1");
        save(h, std::string("title-") + languge + ".png");
    }
}

TEST(ShellScreens, TheGalleryAndTheStory) {
    ShellHarness h(QV_BUNDLE_DIR, kQuiet);
    returningPlayer(h, "english", false);
    h.shell().gotoAndStop("gameselection1");
    h.advanceBy(600);  // the tiles are armed, the blocker gone
    save(h, "gallery-story.png");
    h.shell().closefun();
    save(h, "gallery-tiles.png");
}

}  // namespace
}  // namespace qv::shell::test
