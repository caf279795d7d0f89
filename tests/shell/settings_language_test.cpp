// The settings screen, the privacy popup, the language screen and the how-to-play screen, on
// the art's own packages: what each entry builds, what each control does and saves, and where
// each route leads.
#include <gtest/gtest.h>

#include "platform/display/text_field.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using display::EventType;
using nlohmann::json;

// These tests launch the shell on a prepared record, move it to a screen by its label, send
// touches to controls by path, and compare the clips' frames, labels and visibility with the
// fields in memory and the values saved to the record. Tests with one launch use the fixture's
// harness, while tests that need a different record or game-services client for each case build
// their own inside the loop. Screens take their state from the fields on entry, so a case changes
// the fields or the record first and enters afterwards. Animations and slides move only when the
// harness clock is advanced.
const json kConfig = {{"ads", {{"consent", {{"status", "notRequired"}}}}}};
// Integer division gives 41, and one more makes 42 ms, just over a twenty-fourth of a second
// (41.67 ms). Advancing by one tick therefore spans at least one whole frame interval.
constexpr time::Millis kTick = 1000 / 24 + 1;

// Each test gets its own fixture and so its own harness. The helpers wrap that harness only; a
// test that builds a local one has to call find() and dispatchBubbling() on it directly.
class Screens : public ::testing::Test {
protected:
    // Launches on the art's packages and waits for the route out of the preloader.
    void launch(const std::function<void(record::Map&, StateFields&)>& edit = {}) {
        // An empty function counts as false, so launch() without an edit starts with no prepared
        // record. LangEnter is then unset and the launch ends on the language screen.
        if (edit) h.prepareRecord(edit);
        h.start();
        h.advanceTo(kRouteAt);
    }
    // This gives only the clip side of the shell, enough for paths and screen changes. Fields and
    // the shell's own functions are reached through h.shell().
    display::Clip& shell() { return h.shell(); }
    // The result can be null when the path finds no clip, so check it first where the clip may be
    // absent.
    std::shared_ptr<display::Clip> clip(const std::string& path) { return h.find(path); }
    // Only the object's existence is checked, not its visibility, so a hidden control receives the
    // event too. Use shown() where being visible matters.
    void touch(const std::string& path, EventType type = EventType::Tap) {
        auto object = shell().findByPath(path);
        ASSERT_NE(object, nullptr) << path;
        display::dispatchBubbling(*object, type, {0, 0});
    }
    // The label check catches a screen that routes elsewhere on entry. Its failure ends this
    // helper but not the calling test.
    void go(const char* screen) {
        shell().gotoAndStop(screen);
        ASSERT_EQ(h.label(), screen);
    }
    bool shown(const std::string& path) {
        auto object = shell().findByPath(path);
        return object && object->visibleOnStage();
    }
    // The language buttons on their page 2.
    std::vector<int> marked() {
        // All 21 buttons are collected instead of stopping at the first marked one, so a mark left
        // behind on an earlier choice shows up as a second entry. A missing button is skipped.
        std::vector<int> out;
        for (int n = 1; n <= 21; ++n) {
            if (auto b = clip("langmc1.l" + std::to_string(n)); b && b->currentFrame() == 2) out.push_back(n);
        }
        return out;
    }

    ShellHarness h{QV_BUNDLE_DIR, kConfig};
};

// ---- the language screen

TEST_F(Screens, TheLanguageScreenMarksTheStoredChoiceAndEnglishForNoneOrABrokenNumber) {
    launch();
    ASSERT_EQ(h.label(), "lang");
    // Valid numbers run from 1 to 21. An empty text, 0 just below the range, 22 just above it and
    // a text that is no number all mark button 1.
    const struct {
        const char* str3;
        const char* languge;
        int marked;
    } cases[] = {{"", "english", 1}, {"4", "french", 4}, {"21", "czech", 21},
                 {"0", "english", 1}, {"22", "english", 1}, {"x", "english", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.str3);
        h.shell().fields().str3 = c.str3;
        h.shell().fields().languge = c.languge;
        // Leaving for another screen first makes the next go() a real entry, which builds the
        // language screen from the fields just set.
        go("settingpanel");
        go("lang");
        EXPECT_EQ(marked(), std::vector<int>{c.marked});
        EXPECT_EQ(clip("langmc1.lang_btn")->currentLabel(), c.languge);
    }
}

TEST_F(Screens, ATappedLanguageIsSavedAtOnceAndStaysChosenUntilConfirmed) {
    launch();
    touch("langmc1.l4");
    EXPECT_EQ(h.shell().languge(), "french");
    EXPECT_EQ(h.shell().str3(), "4");
    EXPECT_EQ(h.game().recordValue("languge"), json("french"));
    EXPECT_EQ(h.game().recordValue("str3"), json("4"));
    // LangEnter is written by the continue, not by the tap. Its absence is what brings the
    // language screen back at the next launch.
    EXPECT_EQ(h.game().recordValue("LangEnter"), std::nullopt);
    EXPECT_EQ(marked(), std::vector<int>{4});
    EXPECT_EQ(clip("langmc1.lang_btn")->currentLabel(), "french");
    // Texts already on screen keep their page until the continue.
    EXPECT_EQ(clip("langmc1.title")->currentLabel(), "english");
    // A second tap moves the mark: button 4 loses it, and the list holds 8 alone.
    touch("langmc1.l8");
    EXPECT_EQ(marked(), std::vector<int>{8});

    // Not confirmed: the next launch shows the language screen again, with the choice marked.
    h.relaunch();
    // advanceTo() takes an absolute time and the clock keeps running across a relaunch, so the
    // wait is counted from now.
    h.advanceTo(h.now() + kRouteAt);
    EXPECT_EQ(h.label(), "lang");
    EXPECT_EQ(marked(), std::vector<int>{8});
    // After the relaunch even the title uses the unconfirmed choice, because the texts are built
    // from the saved language.
    EXPECT_EQ(clip("langmc1.title")->currentLabel(), "japanese");
}

// The continue: the first confirmation goes to the title; later ones back to the settings,
// or to the title once the first cloud check has run. Every way, what stays on the stage
// across screens takes the new language.
TEST_F(Screens, TheContinueRoutesByLangEnterAndCloudCheck1AndTheShellTakesTheLanguage) {
    const struct {
        const char* name;
        bool langEnter;
        bool cloudCheck1;
        const char* screen;
    } cases[] = {{"first confirmation", false, false, "title1"},
                 {"from the settings", true, false, "settingpanel"},
                 {"after the cloud check", true, true, "title1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a record of its own before the start, so it gets a separate harness and
        // leaves the fixture's one unstarted.
        ShellHarness run(QV_BUNDLE_DIR, kConfig);
        run.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = c.langEnter;
            rec["CloudCheck1"] = c.cloudCheck1;
        });
        run.start();
        run.advanceTo(kRouteAt);
        // With LangEnter true the launch goes past the language screen, so the test returns to it
        // by hand.
        if (c.langEnter) run.shell().gotoAndStop("lang");
        ASSERT_EQ(run.label(), "lang");
        display::dispatchBubbling(*run.shell().findByPath("langmc1.l8"), EventType::Tap, {0, 0});
        display::dispatchBubbling(*run.shell().findByPath("Titlecontinue1"), EventType::Tap, {0, 0});
        EXPECT_EQ(run.label(), c.screen);
        EXPECT_EQ(run.game().recordValue("LangEnter"), json(true));
        // The popup, the exit panel and the ads panel are checked after the route has left the
        // language screen, which shows that the change reaches more than the screen it was made
        // on.
        EXPECT_EQ(run.find("popupMc.txt")->currentLabel(), "japanese") << "the pause popup";
        EXPECT_EQ(run.find("popupMc.continu.label")->currentLabel(), "japanese");
        EXPECT_EQ(run.find("exit_panel")->currentFrame(), 2) << "rebuilt in the language at its next opening";
        EXPECT_EQ(run.find("adspanel.txt77")->currentLabel(), "japanese");
    }
}

TEST_F(Screens, TheLanguageOfTheRecordReachesTheClipsMadeBeforeTheFileWasRead) {
    launch([](record::Map& rec, StateFields&) {
        rec["languge"] = "arabic";
        rec["str3"] = "2";
    });
    // Nothing is tapped or confirmed here, so the label can only come from the language loaded
    // with the record.
    EXPECT_EQ(clip("popupMc.txt")->currentLabel(), "arabic");
}

TEST_F(Screens, LangChangeSkipsPanelsThatDoNotExist) {
    launch();
    h.shell().setLanguge("german", "5");
    h.shell().langChange();  // on the language screen: no earn-coins panel, no help containers
    EXPECT_EQ(clip("popupMc.txt")->currentLabel(), "german");
    // The second call runs on another screen, where a different set of panels is present; it must
    // neither fail nor change the screen.
    go("title1");
    h.shell().langChange();
    EXPECT_EQ(h.label(), "title1");
}

// ---- the settings

TEST_F(Screens, EveryEntryOfTheSettingsShowsAndSavesTheSoundSwitch) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ShellHarness run(QV_BUNDLE_DIR, kConfig);
        run.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = true;
            rec["effctsound"] = on;
        });
        run.start();
        run.advanceTo(kRouteAt);
        // The prepared record already holds this value. Deleting the stored file after the launch
        // means the last check can pass only if entering the settings writes it again.
        std::filesystem::remove(run.dataDir() / "Quorvane.conf");
        run.shell().gotoAndStop("settingpanel");
        // Entry sets tutPage to 1, the value that makes the how-to-play screen return to the
        // settings.
        EXPECT_EQ(run.shell().tutPage, 1);
        // Page 2 of the button stands for sound on and page 1 for off; r1 is shown with off and r2
        // with on.
        EXPECT_EQ(run.find("SMmc1.btnMute")->currentFrame(), on ? 2 : 1);
        EXPECT_EQ(run.find("SMmc1.r1")->visible(), !on);
        EXPECT_EQ(run.find("SMmc1.r2")->visible(), on);
        EXPECT_EQ(run.game().recordValue("effctsound"), json(on)) << "saved on entry";
    }
}

TEST_F(Screens, TheSoundSwitchTogglesAndSavesAndSurvivesALaunch) {
    launch([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    go("settingpanel");
    touch("SMmc1.btnMute");
    // The record was prepared without effctsound, so the first tap turning it off also shows that
    // sound starts switched on.
    EXPECT_FALSE(h.shell().fields().effctsound);
    EXPECT_EQ(clip("SMmc1.btnMute")->currentFrame(), 1);
    EXPECT_TRUE(clip("SMmc1.r1")->visible());
    EXPECT_FALSE(clip("SMmc1.r2")->visible());
    EXPECT_EQ(h.game().recordValue("effctsound"), json(false));

    h.relaunch();
    h.advanceTo(h.now() + kRouteAt);
    EXPECT_FALSE(h.shell().fields().effctsound);
    go("settingpanel");
    EXPECT_EQ(clip("SMmc1.btnMute")->currentFrame(), 1);
    // The second toggle starts from the restored off state, so the switch is tested in both
    // directions and across a launch.
    touch("SMmc1.btnMute");
    EXPECT_TRUE(h.shell().fields().effctsound);
    EXPECT_EQ(clip("SMmc1.btnMute")->currentFrame(), 2);
    EXPECT_EQ(h.game().recordValue("effctsound"), json(true));
}

TEST_F(Screens, TheReconsentButtonShowsOnlyOnceConsentWasAskedAndNoSignInWithoutGameServices) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        ShellHarness run(QV_BUNDLE_DIR, kConfig);
        run.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = true;
            // Consent is configured as not required, so the button's visibility follows the
            // recorded flag and not a form shown during this launch.
            rec["consent_showed"] = asked;
        });
        // The hook has to be set before start(), as the client is prepared during the launch.
        run.setUpGameServices = [](gameservices::ScriptableGameServices& gs) { gs.supported = false; };
        run.start();
        run.advanceTo(kRouteAt);
        run.shell().gotoAndStop("settingpanel");
        EXPECT_EQ(run.find("SMmc1.test_btn")->visible(), asked);
        EXPECT_FALSE(run.find("SMmc1.gplayLogin")->visible());
        EXPECT_FALSE(run.find("SMmc1.switchAcc")->visible());
    }
}

TEST_F(Screens, TheSettingsShowTheSignInButtonThatFitsTheClient) {
    // At most one of the two buttons shows: none without support, the sign-in button while signed
    // out, and the account switch once signed in.
    const struct {
        bool supported;
        bool signedIn;
        bool gplayLogin;
        bool switchAcc;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.supported) + std::to_string(c.signedIn));
        ShellHarness run(QV_BUNDLE_DIR, kConfig);
        run.prepareRecord([&](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
        run.setUpGameServices = [&c](gameservices::ScriptableGameServices& gs) {
            gs.supported = c.supported;
            if (c.signedIn) gs.setSignedIn(gameservices::Player{"p1", "Ada"});
        };
        run.start();
        run.advanceTo(kRouteAt);
        run.shell().gotoAndStop("settingpanel");
        EXPECT_EQ(run.find("SMmc1.gplayLogin")->visible(), c.gplayLogin);
        EXPECT_EQ(run.find("SMmc1.switchAcc")->visible(), c.switchAcc);
    }
}

TEST_F(Screens, TheSettingsButtonsLeadToTheirScreens) {
    launch([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    // These buttons react to Press, unlike the language buttons and the popup's controls, which
    // take Tap. The close button must stay last, because the tutPage check after the loop reads
    // what it left behind.
    const struct {
        const char* button;
        EventType type;
        const char* screen;
    } cases[] = {{"SMmc1.languageBtn", EventType::Press, "lang"},
                 {"SMmc1.tutorial", EventType::Press, "hintPPage"},
                 {"SMmc1.close_btn", EventType::Press, "title1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The previous button led away, so every round enters the settings again, which also puts
        // tutPage back to 1.
        go("settingpanel");
        touch(c.button, c.type);
        EXPECT_EQ(h.label(), c.screen);
    }
    EXPECT_EQ(h.shell().tutPage, 0) << "the close button";
}

// ---- the privacy popup

class Privacy : public Screens {
protected:
    // Runs before every Privacy test, so each starts in the settings with the popup open on its
    // first page. The check before the tap shows that the tap opened it.
    void SetUp() override {
        launch([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
        go("settingpanel");
        ASSERT_FALSE(shown("privacy"));
        touch("SMmc1.privacy");
        ASSERT_TRUE(shown("privacy"));
    }
    double mcX() { return clip("privacy.mc")->x(); }
    // On the first page the content sits at x 112 with only the forward arrow visible; the second
    // page is the same clip moved 600 to the left.
    void expectFirstPage() {
        EXPECT_EQ(mcX(), 112);
        EXPECT_TRUE(shown("privacy.nxt"));
        EXPECT_FALSE(shown("privacy.prev"));
    }
    // Waits 500 + 2 * 42 = 584 ms, the two extra ticks leaving room for the frame on which the
    // slide finishes.
    void slideOut() { h.advanceBy(500 + 2 * kTick); }
};

TEST_F(Privacy, ItTurnsBetweenItsTwoPagesAndNeverBeyond) {
    expectFirstPage();
    touch("privacy.nxt");
    // Both arrows stay hidden while the page moves, so neither can be used halfway.
    EXPECT_FALSE(shown("privacy.nxt"));
    EXPECT_FALSE(shown("privacy.prev")) << "not before the slide ends";
    slideOut();
    // 112 - 600 is -488, the resting place of the second page.
    EXPECT_EQ(mcX(), 112 - 600);
    EXPECT_TRUE(shown("privacy.prev"));
    EXPECT_FALSE(shown("privacy.nxt"));
    touch("privacy.prev");
    slideOut();
    expectFirstPage();
    // Asked twice (a second tap in the same frame), the slide still ends on the second page.
    h.shell().NextPage();
    // If each call moved the content from where the last one would end, two calls would give 112 -
    // 1200 = -1088. The target must stay -488.
    h.shell().NextPage();
    slideOut();
    EXPECT_EQ(mcX(), 112 - 600);
}

TEST_F(Privacy, ClosingOrReopeningCancelsTheSlideAndStartsOnTheFirstPage) {
    for (const bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst);
        touch("privacy.nxt");
        // 250 ms is less than half of the wait in slideOut(), so the popup is closed or reopened
        // while the page is still moving.
        h.advanceBy(250);
        if (closeFirst) {
            touch("privacy.cls");
            EXPECT_FALSE(shown("privacy"));
        }
        touch("SMmc1.privacy");
        // Waiting a full slide after the reopening gives a slide that was not cancelled the time
        // to move the page, which the next check would then notice.
        slideOut();
        expectFirstPage();
    }
    // From the second page as well.
    touch("privacy.nxt");
    slideOut();
    touch("privacy.cls");
    touch("SMmc1.privacy");
    // There is no wait this time: reopening has to put the first page in place at once, not slide
    // back to it.
    expectFirstPage();
}

TEST_F(Privacy, TheMailLinkWritesToSupportWithBothCopiesAndClosingUnwiresTheControls) {
    touch("privacy.nxt");
    slideOut();
    touch("privacy.mc.ct");
    ASSERT_EQ(h.opened.size(), 1u);
    EXPECT_EQ(h.opened[0], "mailto:support@quorvane.com?cc=feedback@quorvane.com,jrv@quorvane.com");
    touch("privacy.cls");
    // The clips still exist after closing; only their listeners are gone. Opening the popup wires
    // them again, so a close that kept them could leave a control answering twice.
    EXPECT_FALSE(clip("privacy.nxt")->hasEventListener(EventType::Tap));
    EXPECT_FALSE(clip("privacy.cls")->hasEventListener(EventType::Tap));
    EXPECT_FALSE(clip("privacy.mc.ct")->hasEventListener(EventType::Tap));
}

TEST(PrivacyMail, TheAddressesAreConfiguredAndEncoded) {
    // The addresses contain a plus and an ampersand on purpose. Unencoded, the ampersand would end
    // the cc value and start a new parameter of the link.
    ShellHarness h(QV_BUNDLE_DIR, {{"shell", {{"supportMail", "help+game@x.example"},
                                              {"supportCc1", "a&b@x.example"},
                                              {"supportCc2", "c@x.example"}}}});
    h.start();
    h.advanceTo(kRouteAt);
    h.shell().gotoAndStop("settingpanel");
    // The popup's functions are called directly, since this test is about the link and not about
    // the controls.
    h.shell().ShowPrivacyPop();
    h.shell().PrivacyCtFun();
    ASSERT_EQ(h.opened.size(), 1u);
    // The plus becomes %2B and the ampersand %26, while the @ of each address and the comma
    // between the copies stay as they are. Unlike the contact page's mail, this link carries no
    // subject.
    EXPECT_EQ(h.opened[0], "mailto:help%2Bgame@x.example?cc=a%26b@x.example,c@x.example");
}

// ---- how to play

TEST_F(Screens, HowToPlayReturnsByTutPagePlayedOutOrSkipped) {
    launch([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    // 1 returns to the settings and 2 to the game selection; 0 and 3 both end on the title.
    const struct {
        int tutPage;
        const char* screen;
    } cases[] = {{0, "title1"}, {1, "settingpanel"}, {2, "gameselection1"}, {3, "title1"}};
    for (const bool skip : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.tutPage) + (skip ? " skipped" : " played out"));
            go("hintPPage");
            // Set after the entry, so the value under test is the one in place when the screen is
            // left.
            h.shell().tutPage = c.tutPage;
            // The shared pointer keeps the animation alive after its screen is gone, so its frame
            // and playing state can still be read once the route has changed.
            auto animation = clip("playmc1.playpanel");
            ASSERT_NE(animation, nullptr);
            EXPECT_EQ(animation->currentFrame(), 2);
            EXPECT_TRUE(animation->isPlaying());
            if (skip) {
                // 100 ticks are 4200 ms, far short of the animation's end, so leaving the screen
                // is the skip button's doing.
                h.advanceBy(100 * kTick);
                touch("playmc1.skipbtn", EventType::Press);
                EXPECT_FALSE(animation->isPlaying());
            } else {
                // From frame 2 to 689 are 687 steps, about 28625 ms at 24 a second. This wait is
                // 28583 ms and falls just short, so the screen must still be up; the two ticks
                // after it add 84 ms and pass the end.
                h.advanceBy(686 * 1000 / 24);
                EXPECT_EQ(h.label(), "hintPPage") << "frame " << animation->currentFrame();
                h.advanceBy(2 * kTick);
                EXPECT_EQ(animation->currentFrame(), 689);
                EXPECT_FALSE(animation->isPlaying());
            }
            // Skipping and playing to the end share this check, so both ways out must obey tutPage
            // alike.
            EXPECT_EQ(h.label(), c.screen);
        }
    }
}

}  // namespace
}  // namespace qv::shell::test
