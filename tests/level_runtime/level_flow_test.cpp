// The shared flows of a level on a fake host, on level 1's real package: hand-over and record
// binding, the game start, the clock, sound, pause, the input lock, the teardowns, the exit
// door, the end prompt and the completion screen.
#include "level_runtime/level_fixture.h"

#include "level/level1/game_mc_1.h"
#include "level/runtime/exit_door.h"
#include "level/runtime/level_rules.h"
#include "platform/display/shape.h"

namespace qv::level::test {
namespace {

using record::Array;
using record::Map;

// Plays levels on the virtual clock and compares what the scene shows with what the record, the
// bridge and the host's log hold. A test that needs a stored game puts it in host.records before
// enter(), because the hand-over binds the level to that slot. Tests that play in a room then
// advance by kGameStartDelay, which takes the scene from "game" to its room. data() casts without
// a check, so it may be called only while level 1 is the scene.
level1::Data_1& data(runtime::SceneClip& scene) { return static_cast<level1::GameMc_1&>(scene).data(); }

// A game in progress whose door is free: items 9 and 10 are taken, so the room's two hotspots
// over the door are hidden.
// A game past the intro, the start prompt and the tutorial, with the exit door free.
Map doorFree(Map more = {}) {
    Map rec{{"saved", "saved"}, {"obj_taken9", true}, {"obj_taken10", true}, {"promo_var", true}, {"open1", true},
            {"starttuto", true}, {"tutovar", true}};
    // Written last, so an entry in `more` wins over a default with the same key.
    for (const auto& [key, value] : more) rec[key] = value;
    return rec;
}

TEST_F(LevelFixture, HandOverReportsTheStartBindsTheShellsOwnRecordAndStopsOnStart) {
    host.records[1] = Map{{"saved", "saved"}, {"timeCount", 12}};
    enter(1, false);
    EXPECT_EQ(scene().currentLabel(), "start");
    ASSERT_NE(scene().sharedobj, nullptr);
    // The holder's record is the shell's own slot, by reference.
    (*scene().sharedobj->data)["probe"] = 1;
    EXPECT_TRUE(host.records[1].has("probe"));
    // Entering the level logs nothing on the fixture's side, so the first entry is the level's own
    // first call.
    EXPECT_EQ(host.log.front(), "responseFun");
    EXPECT_TRUE(find("loadbt")->visible()) << "a game in progress shows the continue button";
    EXPECT_EQ(data(scene()).timeCount, 12);
}

TEST_F(LevelFixture, TheStartScreensTextsTakeTheBridgesLanguageAndItsHomePanelLeaves) {
    // Set before enter(), which passes the language on in getAccess.
    bridge.languge = "arabic";
    enter(1, false);
    EXPECT_EQ(clip("tagline")->currentLabel(), "arabic");
    EXPECT_EQ(clip("homepanel")->currentFrame(), 1) << "on the phone the home button shows";
    press("homepanel.homebtn");
    EXPECT_EQ(host.log.back(), "MainMenu");
    removeLevel();
    bridge.isMobilePlatform = false;  // a level run without a shell around it
    // Borrowed from `made`, which owns the root until the test ends. This root gets no bridge, no
    // host and no getAccess, and goes to "start" directly.
    LevelRoot* loose = nullptr;
    auto package = packages::loadPackageFile(packagePath(1), behaviours);
    ASSERT_TRUE(package);
    ASSERT_TRUE(classes.add(std::move(*package)));
    auto made = createLevelRoot(classes, "QGame1");
    ASSERT_TRUE(made);
    loose = made->get();
    loose->gameMc->gotoAndStop("start");
    EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(loose->gameMc->findByPath("homepanel"))->currentFrame(), 2);
    // removeLevel() would return at once here, since `root` is already empty, so the classes are
    // taken out by hand.
    classes.remove("QGame1");
}

TEST_F(LevelFixture, RecordsResumeInASceneTheLevelHasAndBadOnesStartAfresh) {
    const struct Case {
        const char* what;
        Map rec;
        const char* scene;
        bool keepsRecord;
    } cases[] = {
        {"empty", Map{}, "main1", true},
        {"saved only", Map{{"saved", "saved"}}, "main1", true},
        {"a stored scene", Map{{"saved", "saved"}, {"labelname", "zoom4"}}, "zoom4", true},
        {"an unknown scene", Map{{"saved", "saved"}, {"labelname", "cong"}}, "main1", true},
        {"bad lists", Map{{"saved", "saved"}, {"invShownHint", Array{99}}, {"invFrameHint", "x"}}, "main1", true},
        {"flags without saved", Map{{"puzzlesolved8", true}, {"inven3", Array{}}, {"labelname", "zoom2"}}, "main1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the whole slot, so nothing written during the case before it carries
        // over.
        host.records[1] = c.rec;
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
        EXPECT_EQ(scene().currentLabel(), c.scene);
        // These two bite on the last cases: puzzlesolved8 must not be taken from a record without
        // "saved", and a hint list holding 99 must be dropped whole rather than read in part.
        EXPECT_FALSE(data(scene()).puzzlesolved[8]);
        EXPECT_TRUE(data(scene()).invShownHint.empty());
        if (!c.keepsRecord) {
            // Emptied as a fresh game: the room then only writes where it is.
            EXPECT_FALSE(record().has("saved"));
            EXPECT_FALSE(record().has("puzzlesolved8"));
            EXPECT_EQ(record()["labelname"].asText(), "main1");
        }
        removeLevel();
    }
}

TEST_F(LevelFixture, TheClockCountsShowsMinutesAndSecondsAndStopsWhenPausedOrOnCong) {
    const struct Case {
        const char* what;
        int stored;  // -1: a fresh game
        int ticks;
        bool paused;
        bool onCong;
        const char* text;
        int timeCount;
    } cases[] = {
        {"fresh, no tick", -1, 0, false, false, "0:0", 0},
        {"59 s", -1, 59, false, false, "00:59", 59},
        {"60 s", -1, 60, false, false, "01:00", 60},
        {"6000 s", 5999, 1, false, false, "100:00", 6000},
        {"paused", 30, 5, true, false, "", 30},
        {"on cong", 30, 5, false, true, "", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored time is where the count resumes: 5999 and one tick give 6000 s, shown as
        // 100:00, so minutes run past 99 and do not turn into hours. A fresh game shows the
        // unpadded 0:0 until its first tick.
        host.records[1] = c.stored < 0 ? Map{} : Map{{"saved", "saved"}, {"timeCount", c.stored}};
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
        if (c.paused) bridge.pausevar = true;
        if (c.onCong) scene().gotoAndStop("cong");  // the completion resets the time
        // Read after the jump to "cong", so that case compares with the time the completion left
        // and not with the stored 30.
        const int start = data(scene()).timeCount;
        // A copy is needed: record() hands out the live map, and comparing that with itself would
        // hide any write.
        const Map before = record().clone();
        advance(c.ticks * runtime::SceneClip::kClockInterval);
        EXPECT_EQ(data(scene()).timeCount, c.onCong ? start : c.timeCount);
        if (!c.paused && !c.onCong) {
            EXPECT_EQ(text("mcGamePlayUiContainer.fGamePlayUI.timeText"), c.text);
            if (c.ticks > 0) {
                EXPECT_EQ(record()["timeCount"].asInt(), c.timeCount);
                EXPECT_EQ(record()["saved"].asText(), "saved");
            }
        } else if (c.paused) {
            EXPECT_TRUE(record::Value(record()) == record::Value(before)) << "a paused tick writes nothing";
        }
        bridge.pausevar = false;
        removeLevel();
    }
}

TEST_F(LevelFixture, OneInstancePerNameHoweverOftenStartAndGameAreEntered) {
    enter(1);
    // With the pass made by enter(), "game" is entered four times. An instance made again without
    // reusing or removing the old one would show as a count above 1.
    for (int i = 0; i < 3; ++i) {
        scene().gotoAndStop("start");
        scene().gotoAndStop("game");
        advance(10);
    }
    EXPECT_EQ(clip("ZelUI")->numChildren(), 1) << "the brand button's holder holds one";
    EXPECT_EQ(clip("mcGamePlayUiContainer")->numChildren(), 1);
    for (const char* name : {"mcLanguagePanel", "BtnHome", "Sharepop", "PauseUI", "start_txt"}) {
        // An absent class is skipped here, since a count of 0 would fail the check without saying
        // anything about duplicates.
        if (!classes.hasClass(name)) continue;  // a kit class still to come
        int count = 0;
        for (const auto& c : scene().children()) count += c->name() == name ? 1 : 0;
        EXPECT_EQ(count, 1) << name;
    }
}

TEST_F(LevelFixture, TheScenesTweensEndWithItsTeardownAndWithItsStage) {
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    int completed = 0;
    scene().timers().tween(find("door"), {.alpha = 0.2}, 1000, tween::Ease::Linear, [&] { ++completed; });
    advance(200);
    EXPECT_EQ(scene().timers().activeTweens(), 1u);
    // The tween is 200 ms into its 1000 when the teardown comes. The 2000 ms that follow would
    // finish it, and raise `completed`, if it had survived.
    scene().removeAll();
    advance(2000);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(scene().timers().activeTweens(), 0u);

    // A stage that ends with a level tweening on it ends cleanly.
    {
        display::Stage other(scheduler);
        other.root().addChild(root);
        scene().timers().attach(&other);
        scene().timers().tween(find("door"), {.x = 10}, 1000);
        // The fixture's reference goes first, so that it does not keep the level alive past the
        // stage, which ends at the closing brace.
        root.reset();
    }
    // The scheduler outlives the inner stage, so running past the tween's 1000 ms would reach any
    // callback left behind.
    advance(2000);
    EXPECT_EQ(completed, 0);
}

TEST_F(LevelFixture, ALockedSceneLetsNoTouchThroughToWhatLiesBeneath) {
    // The shell's home button lies under the level's holder, as on the level page.
    auto beneath = std::make_shared<display::Clip>();
    auto face = std::make_shared<display::Shape>();
    // As large as the area tapped below, so each of those points would reach this shape if the
    // scene let it through.
    face->setRect(0, 0, 1024, 600, 0xff000000);
    beneath->addChild(face);
    int touches = 0;
    for (auto type : {display::EventType::Press, display::EventType::Tap})
        beneath->addEventListener(type, "count", [&](const display::Event&) { ++touches; });
    // Index 0 puts it under the holder, which the fixture's constructor has already added.
    stage.root().addChildAt(beneath, 0);
    host.records[1] = doorFree();
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    int doorTaps = 0;
    find("door")->addEventListener(display::EventType::Tap, "probe", [&](const display::Event&) { ++doorTaps; });
    scene().state().enablefalse();
    // Near the left edge, in the middle and near the right edge. Press and Tap are counted
    // separately, so a single leaking tap would already give 2.
    for (double x : {5.0, 512.0, 1000.0}) tapAt({x, 300});
    tap("door");
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(doorTaps, 0) << "nothing inside the locked scene takes it either";
    scene().state().enabletrue();
    tap("door");
    EXPECT_EQ(doorTaps, 1) << "one release frees it, whoever locked it";
}

TEST_F(LevelFixture, TheLevelMusicPlaysOneLoopNeverLayered) {
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    for (int i = 0; i < 3; ++i) scene().gamesound();  // the shell's continue, three times
    int loops = 0;
    // Counted by name and not by the size of the list, so that another sound playing at the time
    // does not matter.
    for (const auto& name : host.output().playingNow()) loops += name == "soundBg_2" ? 1 : 0;
    EXPECT_EQ(loops, 1);
    bridge.effctsound = false;
    // With the switch off, the call must also silence the loop already running; merely starting no
    // new one would leave it playing.
    scene().gamesound();
    EXPECT_TRUE(host.output().playingNow().empty());
}

TEST_F(LevelFixture, PausedByItsOverlayTheLevelStaysPausedAndSilentAfterTheBackground) {
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    scene().settings_fun();
    scene().pauseGame();
    EXPECT_TRUE(bridge.pausevar);
    EXPECT_EQ(scene().pauseMc->currentFrame(), 2);
    // Back from the background: the shell clears the flag, then calls the level.
    bridge.pausevar = false;
    // The overlay is still up, so these two calls have to set the cleared flag again and must not
    // start the music.
    scene().soundreset();
    scene().gamesound();
    EXPECT_TRUE(bridge.pausevar);
    EXPECT_TRUE(host.output().playingNow().empty());
    const int before = data(scene()).timeCount;
    // Three seconds would add 3 to the time if the pause had been lost.
    advance(3000);
    EXPECT_EQ(data(scene()).timeCount, before);
}

TEST_F(LevelFixture, ATapOnThePauseOverlayResumesTheClockAndItsOneMusicLoop) {
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    scene().settings_fun();
    scene().pauseGame();
    EXPECT_TRUE(host.output().playingNow().empty());
    // Only a Press is sent, without Release or Tap, so the overlay has to resume on the press
    // itself.
    press("PauseUI");
    EXPECT_FALSE(bridge.pausevar);
    EXPECT_EQ(host.output().playingNow(), std::vector<std::string>{"soundBg_2"});
    const int before = data(scene()).timeCount;
    advance(2000);
    EXPECT_EQ(data(scene()).timeCount, before + 2);
}

TEST_F(LevelFixture, TheMuteButtonFlipsTheSwitchAndTheMusicComesBackAsItsOneLoop) {
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    scene().settings_fun();
    scene().soundActions();
    EXPECT_FALSE(bridge.effctsound);
    EXPECT_EQ(clip("Settings_panel.btnMute")->currentFrame(), 2);
    EXPECT_TRUE(host.output().playingNow().empty());
    // Without this, the check on the last event could be met by the start of the music from before
    // the mute.
    host.output().clearEvents();
    scene().soundActions();
    EXPECT_TRUE(bridge.effctsound);
    ASSERT_FALSE(host.output().events().empty());
    EXPECT_EQ(host.output().events().back().className, "soundBg_2");
    EXPECT_EQ(host.output().playingNow(), std::vector<std::string>{"soundBg_2"}) << "one loop";
}

TEST_F(LevelFixture, ConfirmingTheLanguageRelabelsTheSettingsAndClosesThem) {
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    scene().settings_fun();
    scene().lang_fun();
    EXPECT_TRUE(find("mcLanguagePanel")->visible());
    // The choice is written to the bridge by hand, in place of a tap in the panel; langChange()
    // then has to pick it up from there.
    bridge.languge = "arabic";
    bridge.str3 = "2";
    scene().langChange();
    EXPECT_FALSE(find("mcLanguagePanel")->visible());
    EXPECT_EQ(scene().mcSettings->parent(), nullptr);
    // The panel is off the stage by now but still held through mcSettings, so its label can be
    // read to show that it was changed before or while closing.
    EXPECT_EQ(scene().mcSettings->child<display::Clip>("pause_btn")->currentLabel(), "arabic");
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), "langChange"), host.log.end());
}

// The door's tap to "endT": 200 ms, 19 frames of opening, then 1000 ms.
constexpr time::Millis kDoorToEndText = runtime::SceneClip::kDoorDelay + 19 * 1000 / 24 + 50 +
                                        runtime::SceneClip::kEndTextDelay;
// Long enough for the completion animation to reach "a2".
constexpr time::Millis kAnimation = 48 * 1000 / 24 + 100;

TEST_F(LevelFixture, TheDoorLeadsToTheEndTextAndTheCompletionWithItsScore) {
    host.records[1] = doorFree({{"timeCount", 122}});
    int completions = 0;
    // Runs inside the level's own call to shared_object(), so it sees the record exactly as it
    // stands when the completion is reported.
    host.onSharedObject = [&] {
        ++completions;
        EXPECT_TRUE(record().has("saved")) << "the record is not emptied before the completion is reported";
        scene().sharedobj->data.reset();  // as the shell's completion does
    };
    enter(1);
    advance(runtime::SceneClip::kGameStartDelay);
    tap("door");
    EXPECT_TRUE(record()["puzzlesolved8"].asBool()) << "stored at the tap";
    // The 19 opening frames take 19 * 1000 / 24 = 791 ms, so 1000 ms after the delay the door
    // stands open, while the wait for the end text is still running.
    advance(runtime::SceneClip::kDoorDelay + 1000);
    EXPECT_EQ(clip("door")->currentFrame(), runtime::ExitDoor::kOpenFrame);
    EXPECT_TRUE(scene().state().locked()) << "locked while the door opens";
    advance(runtime::SceneClip::kEndTextDelay);
    EXPECT_EQ(scene().currentLabel(), "endT");
    EXPECT_FALSE(scene().state().locked());
    EXPECT_TRUE(find("tzt4")->visible());
    ASSERT_TRUE(find("start_txt")->visible());

    tap("start_txt.goto_game");
    EXPECT_TRUE(scene().gameFinished());
    // A copy again, since the live record would follow any write made in the next second.
    const Map kept = record().clone();
    const int before = data(scene()).timeCount;
    advance(1000);  // the clock goes on counting, but nothing of the game is written
    EXPECT_EQ(data(scene()).timeCount, before + 1);
    EXPECT_TRUE(record::Value(kept) == record::Value(record()));
    EXPECT_EQ(completions, 0);
    // The clock would otherwise tick on during the animation, and `seconds` would no longer be the
    // time the score is made from.
    bridge.pausevar = true;  // the time stands, for the score below
    const int seconds = data(scene()).timeCount;
    advance(kAnimation);
    EXPECT_EQ(scene().currentLabel(), "cong");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(record().empty()) << "a completed level starts afresh";
    EXPECT_FALSE(scene().clockRunning());
    // A timer still waiting here could act on a level that is already complete.
    EXPECT_EQ(scene().timers().pendingCount(), 0u);
    EXPECT_EQ(text("congUI.fgameCong.score1"), std::to_string(runtime::levelScore(seconds)));
    EXPECT_TRUE(find("congUI.fgameCong.next_btn")->visible());
}

TEST_F(LevelFixture, ALevelRemovedDuringTheDoorOrTheAnimationFiresNothing) {
    for (const bool duringAnimation : {false, true}) {
        SCOPED_TRACE(duringAnimation ? "during the completion animation" : "during the door's 200 ms");
        host.records[1] = doorFree();
        host.log.clear();
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay + 1000);
        tap("door");
        if (duringAnimation) {
            advance(kDoorToEndText);
            scene().Close_game();
            // A quarter of the way into the animation's 48 frames, which take 2000 ms at 24 a
            // second.
            advance(500);
        } else {
            advance(runtime::SceneClip::kDoorDelay / 2);
        }
        // The shell leaves: full teardown, the record saved as it is, the level removed.
        scene().removel();
        // Stored before the log is measured below, so this entry is not taken for a late call by
        // the level.
        host.storeData1(*scene().sharedobj->data);
        // The weak pointer expires only when the last owner lets go, so it shows that no timer or
        // listener still holds the removed level.
        std::weak_ptr<LevelRoot> gone = root;
        removeLevel();
        EXPECT_TRUE(gone.expired());
        const auto calls = host.log.size();
        // Longer than the door, the end text and the animation together, so whatever was still due
        // would have run.
        advance(10000);
        EXPECT_EQ(host.log.size(), calls) << "nothing of the level ran after it was removed";
        // The completion is not lost: back in the level, the door stands open and the end text
        // follows, with a scene to resume in.
        EXPECT_TRUE(record()["puzzlesolved8"].asBool());
        // Starts from the record stored above, in which the tap on the door had already set
        // puzzlesolved8.
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
        EXPECT_EQ(scene().currentLabel(), "main1");
        EXPECT_EQ(clip("door")->currentFrame(), runtime::ExitDoor::kOpenFrame);
        advance(runtime::SceneClip::kEndTextDelay);
        EXPECT_EQ(scene().currentLabel(), "endT");
        removeLevel();
    }
}

TEST_F(LevelFixture, NextLeavesThenEntersTheFollowingLevelAndTheLastLevelOffersNone) {
    host.records[2] = Map{{"saved", "saved"}, {"labelname", "main1"}, {"timeCount", 40}};
    enter(1);
    scene().gotoAndStop("cong");
    host.log.clear();
    // The shell removes the level from inside the level's own handler; the level lives on to
    // the end of it and is freed on the next turn of the scheduler.
    std::weak_ptr<LevelRoot> left = root;
    // removeLevel() thus runs in the middle of the tap's dispatch, while the button's handler is
    // still on the stack.
    host.onMainMenu = [&] { removeLevel(); };
    tap("congUI.fgameCong.next_btn");
    // GameLoadfun logs the host's current level, so the 2 also shows that the level number was
    // moved on before the call.
    EXPECT_EQ(host.log, (std::vector<std::string>{"MainMenu", "GameLoadfun 2"}));
    EXPECT_FALSE(left.expired());
    advance(1);
    EXPECT_TRUE(left.expired());
    EXPECT_EQ(host.records[2]["timeCount"].asInt(), 40) << "the next level's game stays as it was";
    // Cleared so that level 30 is not removed by a hook meant for level 1.
    host.onMainMenu = nullptr;

    enter(30);
    scene().gotoAndStop("cong");
    EXPECT_FALSE(find("congUI.fgameCong.next_btn")->visible());
    EXPECT_FALSE(find("congUI.fgameCong.mccs")->visible());
}

TEST_F(LevelFixture, EveryStandInLevelPlaysFromItsStartScreenToItsCompletion) {
    for (int level : {2, 17, 30}) {
        SCOPED_TRACE(level);
        host.log.clear();
        enter(level, false);
        tap("playbt.playbtn");
        ASSERT_EQ(scene().currentLabel(), "game");
        advance(runtime::SceneClip::kGameStartDelay);
        EXPECT_EQ(scene().currentLabel(), "main1");
        tap("door");
        // These levels record their door under puzzlesolved1, where level 1 uses puzzlesolved8.
        EXPECT_TRUE(record()["puzzlesolved1"].asBool());
        // 200 ms of delay, 791 ms of opening, 50 ms to spare and 1000 ms for the end text make
        // 2041 ms.
        advance(kDoorToEndText);
        tap("start_txt.goto_game");
        advance(kAnimation);
        EXPECT_EQ(scene().currentLabel(), "cong");
        // Together with the next check this fixes the order: a store follows the reported
        // completion and is the last call.
        EXPECT_EQ(host.log.back(), "storeData1");
        EXPECT_NE(std::find(host.log.begin(), host.log.end(), "shared_object " + std::to_string(level)), host.log.end());
        // Every class the level made by name is in its package or the kit.
        EXPECT_EQ(host.missingClasses, std::vector<std::string>{});
        removeLevel();
    }
}

TEST_F(LevelFixture, PlayWithAGameInProgressAsksToContinueOrStartAnew) {
    host.records[1] = Map{{"saved", "saved"}, {"timeCount", 50}, {"puzzlesolved3", true}};
    enter(1, false);
    tap("playbt.playbtn");
    EXPECT_EQ(scene().currentLabel(), "start");
    ASSERT_TRUE(find("Sharepop")->visible());
    tap("Sharepop.btnPlay");
    EXPECT_EQ(scene().currentLabel(), "game");
    // No time has passed since the tap, so no clock tick can have marked the new game as saved
    // yet. The flag and the time below are read from the live scene, which must be reset along
    // with the record.
    EXPECT_FALSE(record().has("saved"));
    EXPECT_FALSE(data(scene()).puzzlesolved[3]);
    EXPECT_EQ(data(scene()).timeCount, 0);
}

TEST_F(LevelFixture, PlayAgainReturnsToTheStartScreenWithoutAGameToContinue) {
    enter(1);
    scene().gotoAndStop("cong");
    host.log.clear();
    // The shell's own play-again button lies over the level's until the shell shows it.
    find("congUI.fgameCong.playagnbtn3")->setVisible(false);
    // The tap goes to whatever is on top at the button's centre, which is why the covering button
    // had to be hidden first.
    tap("congUI.fgameCong.playagnbtn1");
    ASSERT_FALSE(host.log.empty());
    EXPECT_EQ(host.log.front(), "promoCloseFun");
    EXPECT_EQ(scene().currentLabel(), "start");
    // The reverse of a hand-over with a saved game, where this button shows: the completion has
    // left nothing to continue.
    EXPECT_FALSE(find("loadbt")->visible());
    EXPECT_TRUE(record().empty());
}

}  // namespace
}  // namespace qv::level::test
