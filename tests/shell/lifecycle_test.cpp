// The shell's lifecycle on the stand-in packages: pause and continue outside and inside a
// level, the Back key with the exit dialog, quitting, and the shell's sounds.
#include <gtest/gtest.h>

#include "level/contract/common_code.h"
#include "platform/display/text_field.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using audio::SoundEvent;
using Kind = SoundEvent::Kind;

// A level standing in the shell: what the pause calls of it, in order.
struct FakeLevel {
    std::vector<std::string> calls;
    // The hooks capture this object by pointer and the shell by reference, so both must outlive
    // any pause or continue that may call them. The log is not cleared between calls, so a test
    // reads the whole sequence so far.
    PlayingLevel hooks(GameShell& shell) {
        return {[this] { calls.push_back("stopMusic"); },
                [this, &shell] {
                    calls.push_back("saveRecord");
                    // Besides logging, this hook has the shell store its fields, because the pause
                    // test looks for the new values in the saved record and not just in the log.
                    shell.storeData1();
                },
                [this] { calls.push_back("soundreset"); }, [this] { calls.push_back("gamesound"); }};
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The bridge is a singleton that outlives each test's shell, so what one test leaves in it
    // would reach the next. The fields that the pause tests change are put back here before each
    // test body runs.
    void SetUp() override {
        bridge().pausevar = false;
        bridge().coins = 0;
        bridge().effctsound = true;
    }
    static level::CommonCode& bridge() { return level::CommonCode::getInstance(); }

    // A launch that reaches "title1" with the sound switched as given.
    void toTitle(bool sound = true) {
        // The same values go into the record and the typed fields, so the two agree at launch.
        h.prepareRecord([sound](record::Map& rec, StateFields& f) {
            f.LangEnter = true;
            rec["LangEnter"] = true;
            f.effctsound = sound;
            rec["effctsound"] = sound;
        });
        h.start();
        h.advanceTo(kRouteAt);
        // A fatal assertion leaves only this helper, not the test that called it, so a launch that
        // misses the title may be followed by further failures from the caller.
        ASSERT_EQ(h.label(), "title1");
        h.soundOut().clearEvents();
    }
    std::shared_ptr<display::Clip> dialog() { return h.find("exit_panel"); }
    // The event goes straight to the object at the path, at the centre of its stage bounds. There
    // is no hit test here, so a tap that works does not show that a player could reach the object.
    void tap(const std::string& path) {
        auto object = h.shell().findByPath(path);
        ASSERT_NE(object, nullptr) << path;
        const auto b = object->stageBounds();
        display::dispatchBubbling(*object, display::EventType::Tap, b.centre());
    }
    // The result is empty when "inftxt" is missing or is no text field, since casting a null
    // pointer gives null too.
    std::string debugText() {
        auto text = std::dynamic_pointer_cast<display::TextField>(h.shell().findByPath("inftxt"));
        return text ? text->text() : "";
    }

    ShellHarness h;
};

TEST_F(LifecycleTest, BackOpensAndClosesTheExitDialogInTurn) {
    toTitle();
    // {action, dialog shown after it, Exit_count after it}
    const struct {
        const char* action;
        bool shown;
        int count;
    } steps[] = {{"back", true, 1}, {"back", false, 0}, {"back", true, 1},
                 {"enter_inside", false, 0}, {"back", true, 1}, {"back", false, 0}};
    // The rows run on one shell, each from the state the row before it left. The fourth closes the
    // dialog by its own button instead of the key, and the fifth shows that Back opens it again
    // afterwards.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        if (std::string(step.action) == "back") {
            EXPECT_TRUE(h.shell().buttonPressed());
        } else {
            tap("exit_panel." + std::string(step.action));
        }
        EXPECT_EQ(dialog()->visible(), step.shown);
        EXPECT_EQ(h.shell().Exit_count, step.count);
    }
    EXPECT_EQ(h.quitRequests, 0) << "Back never leaves the app by itself";
    EXPECT_EQ(h.label(), "title1");
}

TEST_F(LifecycleTest, TheDialogOpensOnItsFirstPageAndAsksWhatFitsWhereThePlayerIs) {
    toTitle();
    dialog()->gotoAndStop(2);  // as the title's set-up and a language change leave it
    dialog()->setVisible(false);
    // The language changes while the dialog is hidden, so the checks after Back show that the
    // opened dialog has the current language both in its question and on its exit button.
    h.shell().setLanguge("japanese", "3");
    h.shell().buttonPressed();
    EXPECT_EQ(dialog()->currentFrame(), 1);
    auto message = h.find("exit_panel.mc");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->currentFrame(), 1) << "outside a level: quit the game";
    EXPECT_EQ(h.find("exit_panel.mc.mc")->currentLabel(), "japanese");
    EXPECT_EQ(h.find("exit_panel.exit_btn")->currentLabel(), "japanese");
    // Back toggles, so the dialog has to be closed here; otherwise the Back after levelLoaded
    // would close it instead of opening it with the level's question.
    h.shell().buttonPressed();

    FakeLevel level;
    h.shell().lifecycle().levelLoaded(level.hooks(h.shell()));
    h.shell().buttonPressed();
    EXPECT_EQ(h.find("exit_panel.mc")->currentFrame(), 2) << "in a level: leave the level";
    EXPECT_EQ(h.find("exit_panel.mc.mc")->currentLabel(), "japanese");
}

TEST_F(LifecycleTest, OnThePreloaderBackIsSwallowedAndBeforeItTheKeyIsNotTheShells) {
    h.start();
    // These are the two sides of one boundary: just before the preloader Back returns false, not
    // handled, and at the preloader it returns true, handled, though no dialog opens and the count
    // stays 0.
    h.advanceTo(kPreloaderAt - 1);
    EXPECT_FALSE(h.shell().buttonPressed());
    h.advanceTo(kPreloaderAt);
    EXPECT_TRUE(h.shell().buttonPressed());
    EXPECT_FALSE(dialog()->visible());
    EXPECT_EQ(h.shell().Exit_count, 0);
}

TEST_F(LifecycleTest, ExitOnTheTitleSavesWhatWaitsAndAsksTheAppToQuitOnce) {
    toTitle();
    // A write that waits for the next save, as the promotion counters do.
    h.shell().stateRecord()["promoCount"] = 3;
    dialog()->gotoAndStop(2);  // the page-1 buttons are built anew when the dialog opens
    h.shell().buttonPressed();
    tap("exit_panel.exit_btn");
    EXPECT_EQ(h.quitRequests, 1);
    EXPECT_EQ(h.game().recordValue("promoCount"), nlohmann::json(3));
    EXPECT_EQ(h.shell().Exit_count, 0);
}

TEST_F(LifecycleTest, TheSystemClosingTheAppSavesWhatWaits) {
    toTitle();
    // The value is set in memory and the test itself calls no save, so finding 4 in the record
    // afterwards shows that onQuit did the saving.
    h.shell().stateRecord()["promoCount"] = 4;
    h.game().onQuit();
    EXPECT_EQ(h.game().recordValue("promoCount"), nlohmann::json(4));
    EXPECT_EQ(h.quitRequests, 0) << "the app is closing already";
}

TEST_F(LifecycleTest, PauseOutsideALevelStopsTheSoundsAndContinueBringsTheTitleMusicBack) {
    toTitle();
    EXPECT_FALSE(h.find("popupMc")->visible());
    h.game().onDeactivate();
    EXPECT_TRUE(h.find("popupMc")->visible());
    EXPECT_TRUE(h.soundOut().playingNow().empty());
    EXPECT_EQ(h.stage().frameRate(), 24) << "outside a level the frame rate stays";
    EXPECT_FALSE(bridge().pausevar) << "a pause outside a level does not touch the bridge";

    h.game().onActivate();
    EXPECT_TRUE(h.display().landscapeRequested());
    EXPECT_TRUE(h.find("popupMc")->visible()) << "the player resumes with the popup's button";
    EXPECT_TRUE(h.soundOut().playingNow().empty());

    h.soundOut().clearEvents();
    // The popup's button is driven by Press, while tap() sends Tap, so the event is dispatched
    // directly. The target is the object found by its path; the point is only passed along with
    // the event.
    display::dispatchBubbling(*h.shell().findByPath("popupMc.continu"), display::EventType::Press, {300, 400});
    EXPECT_FALSE(h.find("popupMc")->visible());
    EXPECT_EQ(h.soundOut().playingNow(), (std::vector<std::string>{"mainBgsound"}));
    const auto& events = h.soundOut().events();
    ASSERT_FALSE(events.empty());
    // The expected event borrows its channel from the event it is compared with, so the channel is
    // left out of the check, while class, endless repeat and half volume are in it.
    EXPECT_EQ(events.back(), (SoundEvent{Kind::Play, "mainBgsound", audio::AudioEngine::kForever, 0.5, events.back().channel}));
}

TEST_F(LifecycleTest, PauseInALevelStopsItsClockTakesBackTheBridgeAndSavesOnce) {
    toTitle();
    FakeLevel level;
    h.shell().lifecycle().levelLoaded(level.hooks(h.shell()));
    // Both values differ from those SetUp gives the bridge, so seeing them in the shell's fields
    // shows that the pause took them over.
    bridge().coins = 73;
    bridge().effctsound = false;
    h.game().onDeactivate();
    EXPECT_EQ(h.stage().frameRate(), 0);
    EXPECT_TRUE(bridge().pausevar);
    EXPECT_EQ(h.shell().fields().totalCoins, 73);
    EXPECT_FALSE(h.shell().fields().effctsound);
    EXPECT_EQ(level.calls, (std::vector<std::string>{"stopMusic", "saveRecord"}));
    // The coins travel from the bridge to totalCoins and then, through the saveRecord hook and
    // storeData1, to "tcoin". The copy has to come before the save, or the record would get the
    // old amount.
    EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(73));
    EXPECT_EQ(h.game().recordValue("effctsound"), nlohmann::json(false));

    // Activation undoes only part of the pause: the stage runs at 24 again, but pausevar and the
    // popup stay until continueFun.
    h.game().onActivate();
    EXPECT_EQ(h.stage().frameRate(), 24);
    EXPECT_TRUE(bridge().pausevar) << "the level clock waits for the player";
    EXPECT_TRUE(h.find("popupMc")->visible());

    h.shell().continueFun();
    EXPECT_FALSE(bridge().pausevar);
    EXPECT_FALSE(h.find("popupMc")->visible());
    // The log still holds the calls of the pause, so a single "saveRecord" in it also shows that
    // neither activating nor continuing called that hook again.
    EXPECT_EQ(level.calls, (std::vector<std::string>{"stopMusic", "saveRecord", "soundreset", "gamesound"}));
    EXPECT_TRUE(h.soundOut().playingNow().empty()) << "the title music does not play over a level";
}

TEST_F(LifecycleTest, BeforeThePreloaderPauseDoesNothingAndContinueOnlyRestoresTheFrameRate) {
    h.start();
    h.advanceTo(kDeclarationAt);
    h.game().onDeactivate();
    EXPECT_FALSE(h.find("popupMc")->visible());
    // The pause had no effect this early, so the rate is zeroed by hand to give continueFun
    // something to restore.
    h.stage().setFrameRate(0);
    h.shell().continueFun();
    EXPECT_EQ(h.stage().frameRate(), 24);
    EXPECT_FALSE(h.find("popupMc")->visible());
}

TEST_F(LifecycleTest, WithTheSoundOffNothingPlays) {
    toTitle(false);
    h.game().onDeactivate();
    h.shell().continueFun();
    h.shell().ClickSound();
    h.shell().btnSoundFun();
    h.shell().Playsound("finish");
    EXPECT_TRUE(h.soundOut().played().empty());
}

TEST_F(LifecycleTest, EffectsPlayOnceAtHalfVolumeAndAMissingClassIsOneDebugLine) {
    toTitle();
    h.shell().ClickSound();
    h.shell().btnSoundFun();
    h.shell().Playsound("finish");
    std::vector<SoundEvent> plays;
    // Only Play events are kept, rebuilt with channel 0, so the comparison covers order, class,
    // number of plays and volume, but not which channel a sound got.
    for (const auto& e : h.soundOut().events())
        if (e.kind == Kind::Play) plays.push_back({Kind::Play, e.className, e.plays, e.volume, 0});
    EXPECT_EQ(plays, (std::vector<SoundEvent>{{Kind::Play, "click", 1, 0.5, 0},
                                              {Kind::Play, "arrowsnd", 1, 0.5, 0},
                                              {Kind::Play, "finish", 1, 0.5, 0}}));
    h.soundOut().clearEvents();
    const std::string before = debugText();
    h.shell().Playsound("doorbell");
    h.shell().Playsound("doorbell");
    EXPECT_TRUE(h.soundOut().events().empty());
    // This relies on the debug text only growing: substr drops the part that was there before and
    // would throw if the text had become shorter. Two calls for the same missing class may add one
    // newline only.
    const std::string added = debugText().substr(before.size());
    EXPECT_NE(added.find("doorbell"), std::string::npos);
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
}

TEST_F(LifecycleTest, TheTitleMusicNeverLayers) {
    toTitle();
    h.shell().mainplaysound();
    h.shell().mainplaysound();
    EXPECT_EQ(h.soundOut().playingNow(), (std::vector<std::string>{"mainBgsound"}));
    h.shell().soundOff();
    EXPECT_TRUE(h.soundOut().playingNow().empty());
}

// The clips that manage themselves, as their first frame leaves them and as they answer.
TEST_F(LifecycleTest, SelfManagingClipsLookAfterThemselves) {
    toTitle();
    // EXPECT is used because a fatal assertion needs a function that returns void, and this lambda
    // returns the clip, null when the class is unknown.
    auto make = [&](const char* cls) {
        auto clip = h.classes().instantiateClip(cls);
        EXPECT_NE(clip, nullptr) << cls;
        if (clip) h.stage().root().addChild(clip);
        return clip;
    };
    // {class, visible at first, takes touches itself, its children take touches}
    const struct {
        const char* cls;
        bool visible, self, children;
    } cases[] = {{"StubNotice", false, true, true},  {"StubWait", false, true, true},
                 {"StubOneShot", true, true, true},  {"StubStatic", true, false, false},
                 {"StubStaticChildren", true, false, true}, {"StubHidden", false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto clip = make(c.cls);
        if (!clip) continue;
        EXPECT_EQ(clip->visible(), c.visible);
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->mouseEnabled(), c.self);
        EXPECT_EQ(clip->mouseChildren(), c.children);
    }

    for (const char* cls : {"StubNotice", "StubWait"}) {
        SCOPED_TRACE(cls);
        auto popup = make(cls);
        // Both popups start hidden, as the table above checks, so they are shown first; without
        // this the last check would pass even if the button did nothing.
        popup->setVisible(true);
        display::dispatchBubbling(*popup->findByPath("btnClose"), display::EventType::Tap, {1, 1});
        EXPECT_FALSE(popup->visible());
    }
    EXPECT_EQ(make("StubWait")->child<display::Clip>("pros")->currentFrame(), 1);

    auto once = make("StubOneShot");
    once->play();
    // A hundred frames at 24 a second take 100000 / 24 = 4166 ms in whole numbers. The extra 100
    // ms is worth over two more frames, so a clip that failed to stop on frame 100 would have left
    // it by now.
    h.advanceBy(100 * 1000 / 24 + 100);
    EXPECT_EQ(once->currentFrame(), 100);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FALSE(once->visible());
}

}  // namespace
}  // namespace qv::shell::test
