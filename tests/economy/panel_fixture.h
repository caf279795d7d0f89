// The economy's panels as the game builds them: the built "HINT_panel" and "EARNCOIN_panel"
// packages in a class space (their translated texts follow the fake shell's language), a
// hint container and an earn-coins panel made from them in place of the fake shell's plain
// clips, the three areas over the tests' video service, a finger on the stage, and a level
// of the test's own that asks for hints and writes down its answers.
#pragma once

#include <filesystem>
#include <optional>

#include "economy/earn_coins_panel.h"
#include "economy/economy_fixture.h"
#include "economy/help_pages.h"
#include "economy/hint_service.h"
#include "economy/rewarded_videos.h"
#include "platform/ads/scriptable_rewarded_video_service.h"
#include "platform/input/pointer_router.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"
#include "shell/language_text.h"

namespace qv::economy::test {

// A level as the hint service sees it: it asks, and keeps every answer it got.
struct FakeLevel {
    HintService& service;
    std::vector<bool> answers{};
    void askHint(int hintId, int kind = 0, int level = 0) {
        service.deductHintPuzzleCoinsNE([this](bool paid) { answers.push_back(paid); }, level, hintId, kind);
    }
};

class PanelGame : public ::testing::Test {
protected:
    PanelGame() {
        shell::registerLanguageTexts(
            behaviours_, [this] { return shell.lang; }, [this] { return shell.lang; });
        for (const char* name : {"HINT_panel", "EARNCOIN_panel", "BG_panel"}) {
            auto package = packages::loadPackageFile(std::filesystem::path(QV_BUNDLE_DIR) / (std::string(name) + ".qpk"),
                                                     behaviours_);
            if (!package) {
                ADD_FAILURE() << package.error();
                continue;
            }
            if (auto added = classes_.add(std::move(*package)); !added) ADD_FAILURE() << added.error();
        }
        titleVisit();
        videos.setUpAtPurchase("unit-1");
        videos.initializeAdverts();
        shell.scheduler.runDue();
        shell.totalCoins() = 50;
    }

    // A room of the level page behind the panels, for pictures.
    void backdrop() {
        if (auto bg = classes_.instantiateClip("bgpanel_mc")) shell.stage.root().addChildAt(bg, 0);
    }

    // As the title builds its panels: a fresh hidden container at page 1 and a hidden panel.
    void titleVisit() {
        shell.stage.root().removeChild(shell.hintHolder.get());
        shell.stage.root().removeChild(shell.earn.get());
        shell.hintHolder = classes_.instantiateClip("mcHintPuzzleContainer_mc");
        shell.earn = classes_.instantiateClip("earncoin_panel_mc");
        ASSERT_TRUE(shell.hintHolder && shell.earn);
        shell.stage.root().addChild(shell.hintHolder);
        shell.stage.root().addChild(shell.earn);
        shell.hintHolder->gotoAndStop(1);
        shell.hintHolder->setVisible(false);
        shell.earn->setVisible(false);
        hints.resetHintRequest();
        earn.reset_earn();
    }

    // In a level on the game page, with the bridge's copy equal to the balance.
    void enterLevel(int level, int coins) {
        shell.frame = 11;
        shell.levelLoaded = true;
        shell.ssst = level;
        shell.totalCoins() = coins;
        shell.commonCode.coins = coins;
        auto numtext1 = std::make_shared<display::Clip>();
        numtext1->setName("numtext1");
        auto txt = std::make_shared<display::TextField>();
        txt->setName("txt");
        numtext1->addChild(txt);
        shell.coinFloat->addChild(numtext1);
    }

    display::Clip* hintPanel() { return shell.hintPanel(); }
    bool hintShown() const { return shell.hintHolder->visible(); }
    int hintPage() { return hintPanel() ? hintPanel()->currentFrame() : 0; }
    std::shared_ptr<display::DisplayObject> part(display::Clip* panel, const char* name) {
        return panel ? panel->findByPath(name) : nullptr;
    }
    // A finger down and up on a control: the hint panel acts on the press, the earn-coins
    // panel on the tap.
    void touch(display::Clip* panel, const char* name) {
        auto o = part(panel, name);
        ASSERT_TRUE(o && o->visibleOnStage()) << name << " is not there to press";
        router.press(o->stageBounds().centre());
        router.release(o->stageBounds().centre());
        shell.scheduler.runDue();
    }
    std::string floatText() {
        auto t = std::dynamic_pointer_cast<display::TextField>(shell.coinFloat->findByPath("numtext1.txt"));
        return t ? t->text() : "(none)";
    }
    // The video answers: loaded, shown, rewarded, dismissed.
    void watchVideo() {
        for (auto step : {&ads::ScriptableRewardedVideoService::open, &ads::ScriptableRewardedVideoService::reward,
                          &ads::ScriptableRewardedVideoService::dismiss}) {
            if (service.loadWaiting()) {
                ASSERT_TRUE(service.answerLoad(true));
            }
            shell.scheduler.runDue();
            ASSERT_TRUE((service.*step)());
            shell.scheduler.runDue();
        }
    }

    FakeShell shell;
    packages::BehaviourRegistry behaviours_;
    packages::ClassSpace classes_{behaviours_};
    ads::ScriptableRewardedVideoService service{shell.scheduler};
    CoinBalance coins{shell};
    RewardedVideos videos{shell, coins, service};
    EarnCoinsPanel earn{shell, coins, videos};
    HintService hints{shell, coins, videos, earn};
    HelpPages help{shell, coins, "https://walk.example/walkthroughs/"};
    input::PointerRouter router{shell.stage};
    FakeLevel level{hints};
};

}  // namespace qv::economy::test
