// The art's contract with the code: every UI package of the bundle loads; the classes that code
// creates by name exist with the frame counts, labels, behaviours and named parts the code
// relies on; every translated clip has the game's 21 language pages in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/packages/package.h"
#include "preview_space.h"

namespace {

using namespace qv;

// Both folders come from macros that the build has to define as string literals.
const std::filesystem::path kBundle = QV_BUNDLE_DIR;
const std::filesystem::path kBehaviours = std::filesystem::path(QV_SOURCE_DIR) / "assets" / "behaviours.txt";

// Each name serves twice: as the package name asked of the class registry, and, with .qpk added,
// as the file name in the tests that read packages themselves. The spelling has to match the art
// exactly, odd as some of it is.
const std::vector<std::string> kUiPackages = {
    "Quorvane",      "CommonUi1",       "BG_panel",   "TITLE_panel",    "STORY_panel", "EARNCOIN_panel",
    "LEVELS_panel",  "TUTORIAL_panel",  "ENTEREXIT_panel", "languge_panel", "SKIP_panel", "WALK_panel",
    "VIDEOHINT_panel", "HINT_panel",    "MOREGAME_panel", "MOREGAME_ICON_panel"};

// The order is part of the contract: the language at index i belongs on frame i + 1, so english is
// page 1, arabic page 2 and czech page 21. The names are compared with the frame labels letter for
// letter.
const std::vector<std::string> kLanguages = {
    "english", "arabic",     "danish",  "french",  "german",  "greek",   "italian",
    "japanese", "korean",    "malay",   "polish",  "portuguese", "russian", "spanish",
    "swedish", "turkish",    "vietnamese", "chineses", "chineseT", "dutch", "czech"};

class ArtContract : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the bundle is loaded a single time and the tests share the
    // result. The behaviours have to be registered first, because the package loader is handed
    // that registry. If registering fails, the assertion returns from here and the folder is not
    // loaded.
    static void SetUpTestSuite() {
        space_ = new art::PreviewSpace();
        auto names = space_->registerBehaviours(kBehaviours);
        ASSERT_TRUE(names) << names.error();
        auto loaded = space_->loadFolder(kBundle);
        ASSERT_TRUE(loaded) << loaded.error();
    }
    // Frees the space made in SetUpTestSuite and clears the pointer, so nothing is left pointing
    // at deleted memory.
    static void TearDownTestSuite() {
        delete space_;
        space_ = nullptr;
    }
    // Makes a new instance on every call, so a test can move its frames without disturbing
    // another. The result is null for a class that is not registered, which is why callers assert
    // on it before use.
    static display::ClipPtr make(const std::string& cls) { return space_->classes().instantiateClip(cls); }

    static art::PreviewSpace* space_;
};
art::PreviewSpace* ArtContract::space_ = nullptr;

TEST_F(ArtContract, EveryUiPackageIsInTheBundle) {
    // Uses EXPECT rather than ASSERT, so one run names all the missing packages.
    for (const auto& name : kUiPackages) {
        EXPECT_TRUE(space_->classes().hasPackage(name)) << name;
    }
}

// Classes created by name, and clips of theirs that code drives: frames and behaviour.
struct ClipRule {
    // The class to instantiate, not the class of the clip being checked, unless path is empty.
    std::string cls;
    // Child names joined by dots, followed down from the instance. For example, exit_panel.mc is
    // the child mc of the child exit_panel.
    std::string path;  // "" for the instance itself
    int gotoFrame;     // the frame of the instance to look on
    // The exact frame count of the clip at path, not of the instance. In the row for exit_panel.mc
    // the shell is sent to frame 8, and it is mc that must have 2 frames.
    int frames;
    std::string behaviour;  // checked when not empty
};

TEST_F(ArtContract, FrameCountsAndBehavioursThatCodeReliesOn) {
    // Some clips stand in two rows, such as ProgressMc of fGamePlayUI: once for the frame count
    // alone and again with its behaviour. When the art changes such a count, both rows have to
    // change. An empty behaviour means that it is not checked, not that the clip has none.
    const std::vector<ClipRule> rules = {
        {"GameShell", "", 1, 20, "GameShell"},
        {"GameShell", "JRV", 1, 80, "JRVLogo"},
        {"GameShell", "consentrtpopup.pros", 8, 118, ""},
        {"GameShell", "exit_panel", 8, 2, ""},
        {"GameShell", "exit_panel.mc", 8, 2, ""},
        {"GameShell", "loginpopup", 4, 2, ""},
        {"GameShell", "TGame1", 10, 3, "LevelGallery"},
        {"GameShell", "tips_txt", 11, 5, ""},
        {"GameShell", "LoaderBar", 11, 100, ""},
        {"GameShell", "LoaderBar1", 11, 55, ""},
        {"GameShell", "levelBonus", 11, 1, "ShellHiddenPiece"},
        {"GameShell", "levelBonus.coinA", 11, 28, "ShellStatic"},
        {"GameShell", "news_panel", 9, 3, ""},
        {"ShellNewsPanel", "gamebar1.m1", 1, 20, ""},
        {"ShellNewsPanel", "gamebar2.m1", 2, 14, ""},
        {"ShellNewsPanel", "newupdate.updtxt", 1, 2, ""},
        {"ShellNewsPanel", "newupdate.updtxt.txt", 1, 21, "ShellLanguageText"},
        {"ShellAskPanel", "txt1.txt1", 1, 21, "ShellLanguageText"},
        {"CommonUi1_root", "", 1, 1, "CommonUi1Root"},
        {"Settings_panel", "btnMute", 1, 2, ""},
        {"fGamePlayUI", "ProgressMc", 1, 2, ""},
        {"fGamePlayUI", "ProgressMc.lbar", 1, 100, ""},
        {"fGamePlayUI", "numtext", 1, 12, ""},
        {"PauseUI", "", 1, 2, ""},
        {"fgameCong", "", 1, 2, ""},
        {"fgameCong", "promo1", 2, 12, ""},
        {"mcLanguagePanel", "mcLang.l21", 1, 2, ""},
        {"langugepanel_mc1", "l1", 1, 2, ""},
        {"settingPanels_mc", "btnMute", 1, 2, ""},
        {"GameShell", "privacy.mc", 18, 21, "ShellLanguageText"},
        {"GameShell", "privacy.nxt", 18, 21, "ShellLanguageText"},
        {"GameShell", "privacy.prev", 18, 21, "ShellLanguageText"},
        {"levels_panel_mc", "a30", 1, 4, ""},
        {"bgpanel_mc", "bg", 1, 30, ""},
        {"playpanel_mc", "playpanel", 1, 689, ""},
        {"earncoin_panel_mc", "mcWatchVideo", 1, 2, ""},
        {"earncoin_panel_mc", "numpad1", 1, 2, ""},
        {"mcHintPuzzleContainer_mc", "", 1, 2, ""},
        {"mcHintPuzzleContainer_mc", "mcHintPuzzle", 2, 2, ""},
        {"mcHintPuzzleContainer_mc", "mcHintPuzzle.chk_box", 2, 2, ""},
        {"mcSkipPuzzleContainer_mc", "", 1, 2, ""},
        {"mcVideoPuzzleContainer_mc", "", 1, 2, ""},
        {"mcWalkthrough_mc", "", 1, 3, ""},
        // The kit's classes and the symbols whose code they carry.
        {"BtnZel", "", 1, 1, "BtnZel"},
        {"BtnHome", "", 1, 1, "BtnHome"},
        {"BtnLoad", "", 1, 1, "BtnLoad"},
        {"btnNext", "", 1, 1, "btnNext"},
        {"moreBtn", "", 1, 1, "moreBtn"},
        {"btnFeedBack", "", 1, 1, "btnFeedBack"},
        {"Sharepop", "", 1, 1, "Sharepop"},
        {"mcLanguagePanel", "", 1, 1, "mcLanguagePanel"},
        {"mcLanguagePanel", "mcLang.lang_btn", 1, 21, ""},
        {"fGamePlayUI", "", 1, 1, "fGamePlayUI"},
        {"fGamePlayUI", "ProgressMc", 1, 2, "KitProgressMeter"},
        {"fGamePlayUI", "BGhint", 1, 1, "KitHintButton"},
        {"fGamePlayUI", "coinT", 1, 1, "KitCoinCounter"},
        {"fGamePlayUI", "numtext", 1, 12, "KitCoinFloat"},
        {"fGamePlayUI", "walkthroughmc", 1, 21, "KitWalkthrough"},
        {"Settings_panel", "", 1, 1, "Settings_panel"},
        {"Settings_panel", "walkthroughmc", 1, 21, "KitWalkthroughMobile"},
        {"PauseUI", "", 1, 2, "PauseUI"},
        {"fgameCong", "", 1, 2, "fgameCong"},
        {"fgameCong", "coinT", 2, 1, "KitCoinTotal"},
        {"fgameCong", "Home_btn", 2, 1, "KitHomeButton"},
        {"KitRateButton", "", 1, 1, "KitRateButton"},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.cls + " " + r.path);
        auto root = make(r.cls);
        ASSERT_TRUE(root);
        // Has to come before the lookup, since a part can be found only on the frames that hold
        // it. Only the instance is moved: clips further down the path stay on the frame they start
        // on.
        root->gotoAndStop(r.gotoFrame);
        // The cast gives null for an object that is not a clip, such as a text field, so "missing"
        // stands for a part of the wrong kind as well as an absent one.
        auto clip = r.path.empty() ? root : std::dynamic_pointer_cast<display::Clip>(root->childByPath(r.path));
        ASSERT_TRUE(clip) << "missing";
        EXPECT_EQ(clip->totalFrames(), r.frames);
        if (!r.behaviour.empty()) {
            // A clip may have no symbol, so this is asserted before the behaviour is read through
            // it.
            ASSERT_TRUE(clip->symbol());
            EXPECT_EQ(clip->symbol()->behaviour, r.behaviour);
        }
        // Clips that code plays or pages rest where they are put; the shell starts them.
        if (r.frames > 1 && clip->symbol()) {
            // The flag belongs to the symbol, so it holds for all instances made from it. Clips of
            // one frame are exempt, as they have nothing to play.
            EXPECT_FALSE(clip->symbol()->autoPlay);
        }
    }
}

TEST_F(ArtContract, ScreenLabelsOfTheMainClip) {
    auto shell = make("GameShell");
    ASSERT_TRUE(shell);
    // Names that look alike are different screens: gameselection1 is frame 10 and gameselection is
    // frame 14. Code that jumps by label depends on the exact spelling, including the space in
    // "game page".
    const std::vector<std::pair<std::string, int>> labels = {
        {"declaration", 2}, {"purchase", 3}, {"ganalytics", 4}, {"admob", 5}, {"promote", 6},
        {"coremob", 7}, {"preloader", 8}, {"title1", 9}, {"gameselection1", 10}, {"game page", 11},
        {"lang", 12}, {"hintPPage", 13}, {"gameselection", 14}, {"settingpanel", 18}, {"moreg", 20}};
    for (const auto& [label, frame] : labels) EXPECT_EQ(shell->frameOfLabel(label), frame) << label;
    // The loop proves that the 15 labels are there, and the equal count proves that there are no
    // others. A new label in the art therefore fails here until it is added to the list.
    EXPECT_EQ(shell->symbol()->labels.size(), labels.size()) << "frames 1, 15 to 17 and 19 carry no label";
}

// Named parts on the frame of the instance where code looks for them.
struct PartsRule {
    std::string cls;
    // The frame, counted from 1, that the instance is sent to before the paths are looked up. The
    // same class may have a row for each of several frames.
    int frame;
    // Paths in the same dotted form as in ClipRule. Here a part only has to exist: it may be any
    // display object, and its frames and behaviour are not looked at.
    std::vector<std::string> paths;
};

TEST_F(ArtContract, NamedPartsAreWhereCodeLooks) {
    std::vector<std::string> tiles, langs;
    // Builds the names a1 to a30 for the level tiles, and the next line l1 to l21, one for each of
    // the 21 languages.
    for (int i = 1; i <= 30; ++i) tiles.push_back("a" + std::to_string(i));
    for (int i = 1; i <= 21; ++i) langs.push_back("l" + std::to_string(i));
    // Takes the first list by value, so the caller's tiles and langs stay unchanged while the
    // extra names are appended to the copy. For levels_panel_mc, 30 tiles and 6 more names make 36
    // paths.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The news panel's two layouts hold the same parts.
    const std::vector<std::string> kNewsParts = {"btnClose", "gamebar1.m1", "gamebar1.N1", "gamebar2.m1",
                                                 "gamebar2.N1", "gamebar.N1", "gamebar.ic", "newupdate.updtxt.txt",
                                                 "newupdate.updatemc", "reach.via.mailjrv", "reach.via.fbjrv",
                                                 "reach.via.instajrv", "reach.via.tweetjrv", "reach.via.watsappjrv"};
    // Rows do not depend on each other or on their order, as each one gets its own instance. That
    // is why GameShell can return to an earlier frame, and why frame 10 can be split over two
    // rows.
    const std::vector<PartsRule> rules = {
        {"GameShell", 1, {"JRV", "popupMc.continu", "inftxt", "btn", "clBtn"}},
        {"GameShell", 8, {"adspanel.btnClose", "adspanel.test_btn", "adspanel.txt77", "adspanel.txt78",
                          "adspanel.txt79", "consentrtpopup.pros", "exit_panel.mc.mc", "exit_panel.exit_btn",
                          "exit_panel.enter_inside", "title_pic", "VerTxt", "OuterFrame", "newReleaseButton.txt1",
                          "NewDummy", "OutMc"}},
        {"GameShell", 4, {"loginpopup.loginBtn", "loginpopup.clbtn", "loginpopup.txt1", "loginpopup.txt2",
                          "loginpopup.txt3", "loginpopup.txt4", "RS_POP"}},
        {"GameShell", 9, {"titlemc", "Hmc1", "earnmc1", "Vmc1", "Smc1", "Wmc1", "homebtn", "bonus", "mcGiftBox",
                          "mcGiftBox.Nxt_Reward_txt", "rewardPanel.rwd_txt", "rewardPanel.claim", "title_pic"}},
        {"GameShell", 10, {"TGame1", "Stmc1", "news_btn.exm", "share_btn", "support", "earnmc1"}},
        {"GameShell", 11, {"bgmc", "langmc2", "MC", "tips_txt", "LoaderBar", "LoaderBar1", "refresBtn", "txtInfo2",
                           "homebtn", "earnmc1", "Hmc1", "OuterFrame", "levelBonus.bhh", "levelBonus.txtCoins",
                           "levelBonus.lvl_txt", "levelBonus.msg", "levelBonus.claim", "levelBonus.watchAD.mv"}},
        {"GameShell", 12, {"langmc1", "Titlecontinue1"}},
        {"GameShell", 13, {"playmc1"}},
        {"GameShell", 18, {"SMmc1", "privacy.mc.ct", "privacy.txt1", "privacy.nxt", "privacy.prev", "privacy.cls"}},
        {"settingPanels_mc", 1, {"close_btn", "btnMute", "r1", "r2", "languageBtn", "tutorial", "privacy", "rate_mc",
                                 "quit_it", "Contact_Us", "LoadcloudSave", "gplayLogin", "switchAcc", "test_btn.txt"}},
        {"GameShell", 20, {"Mgmc", "adspanel", "exit_panel", "popupMc"}},
        {"GameShell", 3, {"askpanel"}},
        {"GameShell", 10, {"news_panel", "askpanel"}},
        {"ShellAskPanel", 1, {"txt1.txt1", "yes.no", "no"}},
        {"ShellNewsPanel", 1, kNewsParts},
        {"ShellNewsPanel", 2, kNewsParts},
        {"ShellGallery", 2, {"levelmc", "level_panel", "Homebtn", "coming"}},
        {"title_panel_mc", 1, {"txtCoins", "start_mc", "setting_mc", "earnbtn", "earnbtn1", "moreGames", "share_btn",
                               "news_btn.exm", "support"}},
        {"levels_panel_mc", 1, with(tiles, {"m1", "m2", "m3", "play_now", "story_btn", "txt2"})},
        {"story_panel_mc", 1, {"viewport.mcContent", "closebtn"}},
        {"bgpanel_mc", 1, {"bg"}},
        {"langugepanel_mc1", 1, with(langs, {"lang_btn"})},
        {"playpanel_mc", 1, {"playpanel", "skipbtn"}},
        {"earncoin_panel_mc", 1, {"txtCoins", "mcWatchVideo", "numpad1", "pros1", "btnClose", "earnbonus", "adsTxt",
                                  "stxt1", "stxt2", "txt", "mcGiftNotFound.txt", "GiftTimer.Ttxt1", "GiftTimer.Ttxt3"}},
        {"mcHintPuzzleContainer_mc", 2, {"mcHintPuzzle.txtCoins", "mcHintPuzzle.btnConfirm", "mcHintPuzzle.btnConfirm1",
                                         "mcHintPuzzle.btnClose", "mcHintPuzzle.chk_box", "mcHintPuzzle.btnConfirm_ADS",
                                         "mcHintPuzzle.pros"}},
        {"BtnLoad", 1, {"p1"}},
        {"playbtn", 1, {"p1"}},
        {"btnNext", 1, {"p1"}},
        {"moreBtn", 1, {"p1"}},
        {"Sharepop", 1, {"btnContinue", "btnPlay", "lang1"}},
        {"mcLanguagePanel", 1, {"Titlecontinue", "mcLang.lang_btn", "mcLang.l1", "mcLang.l21"}},
        {"fGamePlayUI", 1, {"BGhint.Mc", "Lnum", "ProgressMc.Txt", "ProgressMc.lbar", "UIsetting", "coinT.earn_btn",
                            "coinT.txtCoins", "load_panel", "mcNewGameInfotxt", "numtext.numtext1.txt", "timeText",
                            "txtObject", "walkthroughmc"}},
        {"Settings_panel", 1, {"btnMute.r1", "btnMute.r2", "close_sound", "home_btn", "lang_btn", "pause_btn",
                               "rate_btn", "reset_btn", "setting", "share_btn", "sound", "support", "walkthroughmc"}},
        {"PauseUI", 2, {"MC"}},
        {"fgameCong", 1, {"score2", "playagnbtn"}},
        {"fgameCong", 2, {"Home_btn", "Lnum", "achivetxt1", "achivetxt2", "achivetxt3", "coinT.txtCoins", "commentMc",
                          "gapp", "iapp", "mccs", "next_btn", "playagnbtn1", "playagnbtn3", "promo1.btn", "score1",
                          "share_btn", "support"}},
        {"HScrollbar_1", 1, {"settings_btn", "mcDownRight", "mcUpLeft", "mcTrack.mcDrag"}},
        {"start_txt", 1, {"goto_game"}},
    };
    for (const auto& r : rules) {
        auto root = make(r.cls);
        // A missing class ends the test here, because none of its paths could be looked up.
        ASSERT_TRUE(root) << r.cls;
        root->gotoAndStop(r.frame);
        for (const auto& path : r.paths) {
            // Goes on after a failure, so one run lists all the missing parts, each in the form
            // "GameShell frame 8: no VerTxt".
            EXPECT_TRUE(root->childByPath(path)) << r.cls << " frame " << r.frame << ": no " << path;
        }
    }
}

// Every translated clip, and every button that pages by language, has the game's languages as
// its pages, in the game's order, so that code can send it to the page of any language.
TEST_F(ArtContract, TranslatedClipsHaveEveryLanguagePageInOrder) {
    // Counts the clips that were really compared. Without it the test would pass with nothing
    // checked if the behaviours were renamed and the filter below matched none of them.
    int checked = 0;
    for (const auto& name : kUiPackages) {
        // Reads the package file again instead of asking the shared registry, because the test has
        // to walk through all the classes of a package, including those that no rule above names.
        auto package = packages::loadPackageFile(kBundle / (name + ".qpk"), space_->behaviours());
        ASSERT_TRUE(package) << package.error();
        for (const auto& [cls, symbol] : package->classes) {
            const std::string& b = symbol->behaviour;
            // Picks clips by a part of the behaviour's name, so ShellLanguageText, KitWalkthrough
            // and KitWalkthroughMobile all match. A clip with neither word is passed over even if
            // it has 21 frames. PreviewSpace::registerBehaviours chooses its language pages by the
            // same two words, so the two places have to change together.
            if (b.find("LanguageText") == std::string::npos && b.find("Walkthrough") == std::string::npos) continue;
            ++checked;
            ASSERT_EQ(symbol->totalFrames, static_cast<int>(kLanguages.size())) << cls;
            // Asserted before the loop, which reads labels by index and would run past the end of
            // a shorter list.
            ASSERT_EQ(symbol->labels.size(), kLanguages.size()) << cls;
            for (std::size_t i = 0; i < kLanguages.size(); ++i) {
                EXPECT_EQ(symbol->labels[i].name, kLanguages[i]) << cls;
                // Checks the frame as well as the position in the list: danish, at index 2, must
                // be the third label and also stand on frame 3. A right name on the wrong frame
                // would show the wrong language.
                EXPECT_EQ(symbol->labels[i].frame, static_cast<int>(i) + 1) << cls;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// Touch flags that make text ignore touches: a label over a control must let the tap through.
TEST_F(ArtContract, NoTouchTextsLetTouchesThrough) {
    for (const auto& name : kUiPackages) {
        auto package = packages::loadPackageFile(kBundle / (name + ".qpk"), space_->behaviours());
        ASSERT_TRUE(package) << package.error();
        for (const auto& [cls, symbol] : package->classes) {
            const std::string& b = symbol->behaviour;
            // The order of the two branches does not matter: a name that ends in NoTouchSelf does
            // not end in NoTouch, so no behaviour fits both.
            if (b.ends_with("NoTouch")) {
                // Both flags are needed here. With only the clip's own flag off, an object inside
                // it could still catch the tap.
                EXPECT_FALSE(symbol->mouseEnabled) << cls;
                EXPECT_FALSE(symbol->mouseChildren) << cls;
            } else if (b.ends_with("NoTouchSelf")) {
                // Only the clip itself has to ignore touches. Its children are left unchecked,
                // since they may take touches of their own.
                EXPECT_FALSE(symbol->mouseEnabled) << cls;
            }
        }
    }
}

// The shell's buttons under the debug text in the top left corner still take their taps.
TEST_F(ArtContract, TheDebugTextLetsTouchesThrough) {
    auto shell = make("GameShell");
    ASSERT_TRUE(shell);
    for (int frame : {9, 10, 11}) {
        shell->gotoAndStop(frame);
        // Looked up again after each move, because the object found on one frame need not be the
        // one on the next.
        auto inftxt = shell->childByPath("inftxt");
        ASSERT_TRUE(inftxt);
        // The middle of the text's bounds, a point where the text would be hit if it took touches.
        const display::Point corner = inftxt->stageBounds().centre();
        // A hit may land on something inside the text, so the walk compares the object hit and
        // each of its parents up to the top. If nothing is hit, the loop does not run and the
        // frame passes.
        for (auto* hit = shell->hitTest(corner); hit; hit = hit->parent()) EXPECT_NE(hit, inftxt.get()) << frame;
    }
}

}  // namespace
