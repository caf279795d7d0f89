// The earn-coins panel on the built package: opened from the title it pays 10 for a video,
// one tap handler however often it opens, its faces and texts, the gift button, the close
// that rebuilds the gallery, and the title's gift box.
#include <gtest/gtest.h>

#include "economy/panel_fixture.h"

namespace qv::economy::test {
namespace {

using EarnPanel = PanelGame;

// Returns the clip's current frame. The cast gives null both for an absent child and for one that
// is not a clip, and the -1 then fails the frame comparison instead of crashing the test.
int pageOf(display::Clip* panel, const char* name) {
    auto c = std::dynamic_pointer_cast<display::Clip>(panel->findByPath(name));
    return c ? c->currentFrame() : -1;
}

TEST_F(EarnPanel, OpenedFromTheTitleAVideoPaysTenAndThePanelShowsTheBalance) {
    shell.store.fields().consent_showed = true;
    earn.earnCoins(EarnCoinsPanel::JUST_EARN_COINS);
    earn.earnCoins(EarnCoinsPanel::JUST_EARN_COINS);  // twice: still one handler
    ASSERT_TRUE(shell.earn->visible());
    // The balance before the video; the later 60 is this 50 plus one payment of 10. A second
    // handler left by the double opening would show up as a second request or a larger sum.
    EXPECT_EQ(coinsShown(shell.earn.get()), "50");
    EXPECT_EQ(pageOf(shell.earn.get(), "mcWatchVideo"), 2);
    EXPECT_EQ(pageOf(shell.earn.get(), "numpad1"), 2);
    touch(shell.earn.get(), "mcWatchVideo");
    EXPECT_TRUE(service.loadWaiting()) << "one request";
    watchVideo();
    EXPECT_EQ(shell.totalCoins(), 60);
    EXPECT_EQ(shell.savedCoins(), 60);
    EXPECT_EQ(coinsShown(shell.earn.get()), "60");
    EXPECT_EQ(coinsShown(shell.title.get()), "60");
    EXPECT_TRUE(shell.earn->visible()) << "the panel stays open";
}

TEST_F(EarnPanel, AVideoFromThePanelOverTheHintPanelPaysTen) {
    // Entering with 0 coins means the 10 checked below can come from nothing but the video.
    enterLevel(2, 0);
    level.askHint(1);
    touch(hintPanel(), "btnConfirm1");
    touch(shell.earn.get(), "mcWatchVideo");
    watchVideo();
    EXPECT_EQ(shell.totalCoins(), 10);
    // The level keeps its own copy of the balance, so a payment has to reach the bridge as well as
    // the state record.
    EXPECT_EQ(shell.commonCode.coins, 10);
}

TEST_F(EarnPanel, ItsTextsFollowTheLanguageAtEachOpening) {
    shell.lang = "arabic";
    earn.earnCoins(0);
    for (const char* name : {"adsTxt", "stxt1", "stxt2"}) {
        EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(shell.earn->findByPath(name))->currentLabel(), "arabic")
            << name;
    }
    // Opening the panel covers the three clips above; `txt` is checked after this separate call.
    earn.langChange_earn();
    EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(shell.earn->findByPath("txt"))->currentLabel(), "arabic");
}

TEST_F(EarnPanel, CloseRebuildsALiveGalleryAndCancelsAWaitingVideo) {
    auto symbol = std::make_shared<display::Symbol>();
    symbol->totalFrames = 3;
    // Without autoplay the clip stays on the frame it is sent to, so the move from 2 to 3 below is
    // the close button's doing.
    symbol->autoPlay = false;
    shell.galleryClip = std::make_shared<display::Clip>();
    shell.galleryClip->bindSymbol(symbol, nullptr);
    shell.galleryClip->construct();
    shell.galleryClip->gotoAndStop(2);
    shell.frame = 10;
    // The first load is made to fail, which leaves no video ready: the tap below has to wait for a
    // new load, and that wait is what closing must cancel.
    service.answerLoad(false);
    shell.scheduler.runDue();
    earn.earnCoins(0);
    touch(shell.earn.get(), "mcWatchVideo");
    touch(shell.earn.get(), "btnClose");
    EXPECT_FALSE(shell.earn->visible());
    EXPECT_EQ(shell.galleryClip->currentFrame(), 3);
    // Asserted because the last check proves something only if a load was still pending; with none
    // to answer, no video would show anyway.
    ASSERT_TRUE(service.answerLoad(true));
    shell.scheduler.runDue();
    EXPECT_FALSE(videos.videoShowing());
}

TEST_F(EarnPanel, TheGiftButtonsAnswerWithTheNoGiftMessage) {
    auto notice = std::make_shared<display::Clip>();
    auto box = std::make_shared<display::Clip>();
    auto nxt = std::make_shared<display::TextField>();
    nxt->setName("Nxt_Reward_txt");
    box->addChild(nxt);
    // Hidden first, so that finding it visible later shows that DailyGift raised it.
    notice->setVisible(false);
    // The shell finds title clips by these names and answers null for other names. The local
    // pointers share ownership, which lets the test inspect the clips directly.
    shell.titleClips = {{"mcGiftNotFound", notice}, {"mcGiftBox", box}, {"bonus", std::make_shared<display::Clip>()}};
    earn.InitDailyBonus();
    EXPECT_EQ(nxt->text(), "15");
    earn.DailyGift();
    EXPECT_TRUE(notice->visible());
    EXPECT_EQ(shell.clicks, 1);

    // Over a level the title's notice is not there: the panel shows its own, a tap hides it.
    notice->setVisible(false);
    shell.store.fields().isGiftBoxAvaiable = true;
    enterLevel(3, 10);
    earn.earnCoins(0);
    touch(shell.earn.get(), "earnbonus");
    // The title's notice is still registered with the shell and could have been shown by mistake;
    // over a level it must stay hidden while the panel's own notice appears.
    EXPECT_FALSE(notice->visible());
    auto own = shell.earn->findByPath("mcGiftNotFound");
    ASSERT_TRUE(own->visible());
    touch(shell.earn.get(), "mcGiftNotFound");
    EXPECT_FALSE(own->visible());
    // The tap dismisses the notice alone, and the panel under it stays open.
    EXPECT_TRUE(shell.earn->visible());
}

}  // namespace
}  // namespace qv::economy::test
