// The bridge: its defaults, the operations that wait for a hand-over, the free skips, the
// language it passes to the shell and the pages it opens.
#include <gtest/gtest.h>

#include "content/languages.h"
#include "level/contract/common_code.h"
#include "level/contract/level_host.h"
#include "level_kit/recording_host.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using level::CommonCode;

using RecordingHost = level::test::RecordingHost;

TEST(CommonCode, DefaultsAreTheGamesOwn) {
    // A bridge made here, not the shared instance, so nothing another test has set can show up in
    // the defaults.
    CommonCode bridge;
    EXPECT_EQ(bridge.languge, "english");
    EXPECT_EQ(bridge.str3, "");
    EXPECT_FALSE(bridge.isMobilePlatform);
    EXPECT_EQ(bridge.rootAccess, nullptr);
    EXPECT_FALSE(bridge.pausevar);
    EXPECT_TRUE(bridge.effctsound);
    EXPECT_TRUE(bridge.bgsoundon);
    EXPECT_FALSE(bridge.dontshow_hintvar || bridge.dontshow_videovar || bridge.dontshow_skipvar || bridge.common_var);
    EXPECT_EQ(bridge.REQUIRED_SKIP_PUZZLE_COINS, 25);
    EXPECT_EQ(bridge.REQUIRED_HINT_PUZZLE_COINS, 5);
    EXPECT_EQ(bridge.REQUIRED_VIDEO_PUZZLE_COINS, 10);
    EXPECT_EQ(bridge.coins, 0);
    // Stops the test before the indexing below if the list is short. There are 21 languages, and
    // entry 0 is an empty place so that positions count from 1.
    ASSERT_EQ(bridge.LanguageArray.size(), 22u);
    EXPECT_EQ(bridge.LanguageArray[0], "");
    for (int p = 1; p <= content::kLanguageCount; ++p) {
        EXPECT_EQ(bridge.LanguageArray[static_cast<std::size_t>(p)], content::labelAtPosition(p));
    }
    // The loop only compares two lists with each other; this pins the last position to a fixed
    // label. It is the same 21 that goes with "czech" as str3 in the language test below.
    EXPECT_EQ(bridge.LanguageArray[21], "czech");
    EXPECT_TRUE(bridge.objData.empty());
}

TEST(CommonCode, GetInstanceIsOneInstance) { EXPECT_EQ(&CommonCode::getInstance(), &CommonCode::getInstance()); }

TEST(CommonCode, HandOverOperationsDoNothingBeforeAHandOver) {
    CommonCode bridge;
    RecordingHost host;
    bridge.rootAccess = &host;  // a shell is known, but has handed no level over
    bridge.funHome();
    bridge.earnvisible();
    bridge.funRateUs();
    bridge.videoThisPuzzle(3, 2);
    EXPECT_TRUE(host.calls.empty());

    // This flag is what marks the hand-over. With rootAccess unchanged, the same four calls now go
    // through.
    bridge.isMobilePlatform = true;
    bridge.funHome();
    bridge.earnvisible();
    bridge.funRateUs();
    bridge.videoThisPuzzle(3, 2);
    // Exactly four entries, so the calls made before the hand-over were dropped and not kept for
    // later. The two numbers of videoThisPuzzle arrive in the order given.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"MainMenu", "gameearn_reset", "rateusFun", "skippuzzlefun 3 2"}));
}

TEST(CommonCode, ForwardingNeedsAShellAndNothingBreaksWithout) {
    // rootAccess is null here, so each of these calls has to check it before using it.
    CommonCode bridge;
    bridge.ResetGameFun();
    bridge.Contact();
    bridge.shareFun();
    bridge.funWalkThrough();
    bridge.main_lang();
    bridge.funHome();
    RecordingHost host;
    bridge.rootAccess = &host;
    bridge.ResetGameFun();
    bridge.Contact();
    bridge.shareFun();
    bridge.funWalkThrough();
    // These operations need only a shell, since isMobilePlatform is still false. The button sound
    // is asked for before both the contact and the share call.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reset_btnFun", "btnSoundFun", "ContactFun2", "btnSoundFun",
                                                    "share_btnFun", "GotoWalkthrough"}));
}

TEST(CommonCode, SkipsAndHintsAreFreeAndAnsweredBeforeTheCallReturns) {
    CommonCode bridge;
    std::vector<bool> answers;
    // A new bridge holds 0 coins, fewer than the 25 a skip is set to need, and the answer is still
    // true. The lambda writes to a local vector, which is sound only because the answer comes
    // during the call.
    bridge.skipThisPuzzle([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    bridge.skipThisHint(4, 17, [&](bool ok) { answers.push_back(ok); });
    // One more entry, so the hint callback ran exactly once and the first one was not called
    // again.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST(CommonCode, PauseAndSoundSwitches) {
    CommonCode bridge;
    bridge.pausevar = true;
    bridge.funpausegame();
    EXPECT_FALSE(bridge.pausevar);
    // Set again because funpausegame has just cleared it; otherwise the next check would pass
    // without funsoundActions doing anything.
    bridge.pausevar = true;
    bridge.funsoundActions();
    EXPECT_FALSE(bridge.pausevar);
    bridge.effctsound = false;
    bridge.sound_ON();
    EXPECT_TRUE(bridge.effctsound);
    bridge.isMobilePlatform = true;
    bridge.effctsound = false;
    bridge.sound_ON();
    EXPECT_TRUE(bridge.effctsound) << "asking for sound after a hand-over turns it on too";
}

TEST(CommonCode, PagesOpenOnlyWithAnOpenerAndAnAddress) {
    CommonCode bridge;
    bridge.funFeedBack();  // no opener yet: nothing, and no crash
    std::vector<std::string> opened;
    bridge.setPageOpener([&](const std::string& url) { opened.push_back(url); }, "https://example.org/w");
    bridge.funMoregame();
    // One page only: the earlier funFeedBack was not remembered and opened once an opener was
    // there.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/w"});
}

TEST(CommonCode, MainLangGivesTheShellTheBridgesLanguageAndSavesIt) {
    ShellHarness h;
    h.start();
    h.advanceTo(kRouteAt);
    CommonCode& bridge = *h.shell().commonObj();
    // Set by hand, since no level has been entered here to connect the bridge to the shell.
    bridge.rootAccess = &h.shell();
    // Writing the bridge's fields directly leaves the shell as it is; main_lang is what carries
    // both values over.
    bridge.languge = "czech";
    bridge.str3 = "21";
    bridge.main_lang();
    EXPECT_EQ(h.shell().languge(), "czech");
    EXPECT_EQ(h.shell().str3(), "21");
    EXPECT_EQ(h.game().recordValue("languge"), nlohmann::json("czech"));
    // The position is saved as a string, not as a number.
    EXPECT_EQ(h.game().recordValue("str3"), nlohmann::json("21"));
    // Puts the defaults back, so that a bridge living longer than this harness does not take Czech
    // into a later test.
    bridge.languge = "english";
    bridge.str3 = "";
}

TEST(CommonCode, AShellThatGoesAwayLetsGoOfTheBridge) {
    CommonCode& bridge = CommonCode::getInstance();
    {
        // The inner block ends the harness, and the shell with it, while the shared bridge lives
        // on.
        ShellHarness h;
        h.start();
        h.advanceTo(kRouteAt);
        bridge.rootAccess = &h.shell();
        bridge.isMobilePlatform = true;
    }
    // A pointer left here would refer to a destroyed shell, and the next forwarded call would use
    // it.
    EXPECT_EQ(bridge.rootAccess, nullptr);
    EXPECT_FALSE(bridge.isMobilePlatform);
    bridge.funHome();  // reaches nothing
}

}  // namespace
}  // namespace qv::shell::test
