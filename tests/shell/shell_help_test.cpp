// The economy's panels and help pages in the whole shell, on the art's own packages: the
// earn-coins panel opened from the title pays 10 for a video, a level's hint reaches the hint
// service through the level host, and the bridge's walkthrough and video-solution requests
// open their pages through the link opener.
#include <gtest/gtest.h>

#include "level/contract/common_code.h"
#include "platform/display/text_field.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

const nlohmann::json kQuiet = {{"ads", {{"consent", {{"status", "notRequired"}}}}},
                               {"shell", {{"walkthroughSite", "https://help.example/walkthroughs/"}}}};

// To the title with a language chosen, the adverts started, and the panels placed as the
// title places them.
void toTitle(ShellHarness& h) {
    h.prepareRecord([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    h.start();
    h.advanceTo(kPreloaderAt);
    ASSERT_TRUE(h.consent().answerUpdate(true, ads::ConsentStatus::NotRequired, false));
    h.advanceTo(kRouteAt);
    ASSERT_EQ(h.label(), "title1");
    for (auto [holder, cls] : {std::pair{"earnmc1", "earncoin_panel_mc"}, {"Hmc1", "mcHintPuzzleContainer_mc"}}) {
        auto panel = h.shell().getClass(cls);
        ASSERT_NE(panel, nullptr) << cls;
        panel->setVisible(false);
        h.find(holder)->addChild(panel);
    }
}

TEST(ShellHelp, TheEarnCoinsPanelFromTheTitlePaysTenForAVideo) {
    ShellHarness h(QV_BUNDLE_DIR, kQuiet);
    toTitle(h);
    h.shell().earnCoins(0);
    auto panel = std::dynamic_pointer_cast<display::Clip>(h.find("earnmc1")->children().back());
    ASSERT_TRUE(panel && panel->visible());
    display::Event tap;
    tap.type = display::EventType::Tap;
    tap.target = panel->findByPath("mcWatchVideo").get();
    h.shell().earnCoinsActivity(tap);
    ASSERT_TRUE(h.rewarded().answerLoad(true));
    h.advanceBy(0);
    h.playVideoThrough();
    EXPECT_EQ(h.shell().fields().totalCoins, 60);
    EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(60));
    auto txt = std::dynamic_pointer_cast<display::TextField>(panel->findByPath("txtCoins"));
    EXPECT_EQ(txt->text(), "60");
}

TEST(ShellHelp, ALevelsRequestsReachTheHintServiceAndTheHelpPages) {
    ShellHarness h(QV_BUNDLE_DIR, kQuiet);
    toTitle(h);
    // As the hand-over leaves the bridge.
    level::CommonCode* bridge = h.shell().commonObj();
    ASSERT_NE(bridge, nullptr);
    bridge->rootAccess = &h.shell();
    bridge->isMobilePlatform = true;

    std::vector<bool> answers;
    level::LevelHost& host = h.shell();
    host.deductHintPuzzleCoinsNE([&](bool paid) { answers.push_back(paid); }, 1, 7, 0);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "level 1's hints are free and need no panel";
    EXPECT_EQ(h.game().recordValue("SarrShownHint"), nlohmann::json::array({"17"}));

    bridge->funWalkThrough();
    bridge->videoThisPuzzle(1, 1);
    bridge->videoThisPuzzle(3, 2);  // level 3 has one part: no page
    EXPECT_EQ(h.opened, (std::vector<std::string>{"https://help.example/tovrenna/game/qv-1",
                                                  "https://help.example/tovrenna/game/qv-l1p1"}));
    EXPECT_EQ(h.game().recordValue("puzzlevideo_var_111"), nlohmann::json(true));
    EXPECT_EQ(h.game().recordValue("arrWalkthroughEnabled")->back(), nlohmann::json(1));
    bool skipped = false;
    bridge->skipThisPuzzle([&](bool ok) { skipped = ok; });
    EXPECT_TRUE(skipped);
    EXPECT_EQ(h.shell().fields().totalCoins, 50);
}

}  // namespace
}  // namespace qv::shell::test
