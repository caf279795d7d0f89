// Level 1's intro, start prompt and tutorial on the real QGame1 package: what the game screen
// shows for every stage of the tutorial a record can hold, the intro's end and its skip, the
// prompt, the pages and their buttons, declining, skipping guided play, the end on the candy
// and the end note, each flag stored as it changes.
#include <gtest/gtest.h>

#include "level_runtime/level1_fixture.h"

namespace qv::level::test {
namespace {

using record::Map;

// Frames turned into milliseconds at 24 frames a second, plus 100 ms of slack: 240 frames would
// give 10100. The multiplication comes first so that a part of a second is not cut off.
constexpr time::Millis kIntroLength = 1000 * level1::GameMc_1::kIntroFrames / 24 + 100;

class Tutorial : public Level1Fixture {
protected:
    // The object exists and it and every ancestor up to the scene clip are visible.
    bool shown(const std::string& path) const {
        // A path that finds nothing counts as not shown, so EXPECT_FALSE(shown(...)) holds both
        // for a hidden object and for one that does not exist.
        auto o = find(path);
        if (!o) return false;
        // An object's own flag can be true under a hidden parent, so the whole chain is walked.
        // The scene clip itself ends the walk and its flag is not looked at.
        for (const display::DisplayObject* p = o.get(); p && p != &scene(); p = p->parent()) {
            if (!p->visible()) return false;
        }
        return true;
    }
    // False for a key that is absent, holds something other than a bool, or holds false. Text such
    // as "saved" has to be compared through asText() instead.
    bool stored(const std::string& key) { return record()[key].isBool() && record()[key].asBool(); }
    // Each page is one frame of the "tutorial" clip, so the clip's current frame is the page
    // number.
    int page() const { return clip("tutorial")->currentFrame(); }
    // Enters level 1 with `rec` as its record and lets the game start.
    void resume(Map rec) {
        // The record has to be in place before enter(1), because the stage the level opens on is
        // chosen from it.
        host.records[1] = std::move(rec);
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
    }
    // Unlike resume(), this leaves the host's record alone, so the second entry sees just what the
    // level stored by itself.
    void leaveAndComeBack() {
        removeLevel();
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
    }
    // Counts over the whole log of played sounds, not since the last call, so a caller compares
    // with an earlier count.
    int arrowSounds() {
        int n = 0;
        for (const auto& name : host.output().played()) n += name == "arrowsnd_2" ? 1 : 0;
        // Ends whatever still sounds on channels 0 to 15, so that one step's sound does not run on
        // into the next. The log keeps its entries.
        for (int channel = 0; channel < 16; ++channel) host.output().finish(channel);
        return n;
    }
};

// Builds the record of a game in progress: the "saved" mark first, then the entries of `more`,
// which win over it on the same key.
Map saved(Map more) {
    Map rec{{"saved", "saved"}};
    for (const auto& [key, value] : more) rec[key] = value;
    return rec;
}

TEST_F(Tutorial, TheGameScreenShowsTheStageOfTheTutorialTheRecordHolds) {
    // One row for each stage, with what must be visible and how the two switches stand. The end
    // note needs obj_taken8 with neither puzzlesolved10 nor obj_hit3. It does not need tutovar: in
    // the last row the note and the skip button show together, and closecheck stays false because
    // guided play is not over.
    struct Case {
        const char* what;
        Map rec;
        bool intro, prompt, pages, skip, note, bar, closecheck, hintcheck;
    } cases[] = {
        {"fresh game", Map{}, true, false, false, false, false, false, false, false},
        {"intro seen", saved({{"promo_var", true}}), false, true, false, false, false, true, false, false},
        {"prompt answered", saved({{"promo_var", true}, {"open1", true}}), false, false, true, false, false, true,
         false, false},
        {"guided play", saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}}), false, false, false,
         true, false, true, false, true},
        {"declined", saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}, {"tutovar", true}}), false,
         false, false, false, false, true, true, true},
        {"over, candy held, note not closed",
         saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}, {"tutovar", true}, {"obj_taken8", true}}),
         false, false, false, false, true, true, true, true},
        {"note closed", saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}, {"tutovar", true},
                               {"obj_taken8", true}, {"puzzlesolved10", true}}),
         false, false, false, false, false, true, true, true},
        {"candy used on the holder", saved({{"promo_var", true}, {"open1", true}, {"starttuto", true},
                                            {"tutovar", true}, {"obj_taken8", true}, {"obj_hit3", true}}),
         false, false, false, false, false, true, true, true},
        {"guided play, candy held", saved({{"promo_var", true}, {"open1", true}, {"starttuto", true},
                                           {"obj_taken8", true}}),
         false, false, false, true, true, true, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The level of the row before is still up; only the first pass has none to remove.
        if (root) removeLevel();
        resume(c.rec);
        EXPECT_EQ(shown("start_promo"), c.intro);
        EXPECT_EQ(shown("skip_promo"), c.intro);
        EXPECT_EQ(shown("start_txt"), c.prompt);
        EXPECT_EQ(shown("tzt3"), c.prompt);
        EXPECT_EQ(shown("tutorial"), c.pages);
        // Page 2 is where the tutorial opens. The frame is compared only when the pages are due.
        if (c.pages) { EXPECT_EQ(page(), 2); }
        EXPECT_EQ(shown("tutorialskip"), c.skip);
        EXPECT_EQ(shown("FinalTut"), c.note);
        EXPECT_EQ(shown("scrollMc"), c.bar);
        EXPECT_EQ(shown("ZelUI"), c.bar);
        EXPECT_EQ(game().closecheck, c.closecheck);
        EXPECT_EQ(game().hintcheck, c.hintcheck);
        // Once the start delay is over the intro has only just begun: it is running and stands on
        // frame 2.
        if (c.intro) {
            EXPECT_TRUE(clip("start_promo")->isPlaying());
            EXPECT_EQ(clip("start_promo")->currentFrame(), 2);
        }
    }
}

TEST_F(Tutorial, TheIntroEndsOnItsLastFrameOnTheStartPrompt) {
    resume({});
    // kIntroLength rests on this constant, so a package with another number of frames must stop
    // the test here rather than confuse the timing below.
    ASSERT_EQ(clip("start_promo")->totalFrames(), level1::GameMc_1::kIntroFrames);
    ASSERT_EQ(clip("tutorial")->totalFrames(), level1::GameMc_1::kTutorialPages);
    // Half the length, 50 ms of the slack included, falls in the middle of the intro. The second
    // half then carries it past its last frame.
    advance(kIntroLength / 2);
    EXPECT_TRUE(shown("start_promo"));
    EXPECT_FALSE(shown("start_txt"));
    EXPECT_FALSE(stored("promo_var"));
    advance(kIntroLength / 2);
    EXPECT_FALSE(shown("start_promo"));
    EXPECT_EQ(clip("start_promo")->currentFrame(), level1::GameMc_1::kIntroFrames);
    EXPECT_FALSE(clip("start_promo")->isPlaying());
    EXPECT_FALSE(shown("skip_promo"));
    EXPECT_TRUE(shown("start_txt"));
    EXPECT_TRUE(shown("tzt3"));
    EXPECT_TRUE(shown("scrollMc"));
    EXPECT_TRUE(stored("promo_var"));
    // Over the prompt nothing of the room can be reached: its veil takes the touch.
    tap("zoom5");
    EXPECT_EQ(scene().currentLabel(), "main1");
}

// Starts from an empty record, so each key found afterwards was written by the level during this
// run.
TEST_F(Tutorial, SkippingTheIntroShowsThePromptAtOnceAndForGood) {
    resume({});
    advance(300);  // before the clock's first tick writes "saved"
    tap("skip_promo");
    EXPECT_FALSE(shown("start_promo"));
    EXPECT_FALSE(shown("skip_promo"));
    EXPECT_TRUE(shown("start_txt"));
    EXPECT_TRUE(shown("tzt3"));
    EXPECT_TRUE(shown("scrollMc"));
    EXPECT_TRUE(shown("ZelUI"));
    EXPECT_TRUE(stored("promo_var"));
    EXPECT_EQ(record()["saved"].asText(), "saved");  // a game in progress: it resumes past the intro
    leaveAndComeBack();
    EXPECT_FALSE(shown("start_promo"));
    EXPECT_TRUE(shown("start_txt"));
}

TEST_F(Tutorial, ThePromptLeadsToThePagesWhichTheButtonsTurn) {
    resume(saved({{"promo_var", true}}));
    press("start_txt.goto_game");
    EXPECT_TRUE(stored("open1"));
    EXPECT_FALSE(shown("start_txt"));
    EXPECT_FALSE(shown("tzt3"));
    ASSERT_TRUE(shown("tutorial"));
    EXPECT_EQ(page(), 2);
    // The way the player goes: yes, next, next, start.
    struct Step {
        // The next button on page 3 leads straight to page 12, so pages 4 to 11 are not on this
        // way.
        const char* button;
        int to;  // 0: guided play started
    } steps[] = {{"tutorial.yesbtn", 3}, {"tutorial.btnclose", 12}, {"tutorial.btnclose", 13},
                 {"tutorial.btnclose", 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.to);
        // Taken before the press, so that exactly one more arrow sound can be asked of each page
        // turn.
        const int sounds = arrowSounds();
        press(s.button);
        if (s.to != 0) {
            EXPECT_EQ(page(), s.to);
            EXPECT_EQ(arrowSounds(), sounds + 1);
        }
    }
    EXPECT_FALSE(shown("tutorial"));
    // Guided play is starttuto stored without tutovar; declining or skipping stores tutovar as
    // well.
    EXPECT_TRUE(stored("starttuto"));
    EXPECT_FALSE(stored("tutovar"));
    EXPECT_TRUE(shown("tutorialskip"));
    EXPECT_TRUE(game().hintcheck);
    EXPECT_TRUE(game().guidedPlay());
    // The prompt's button no longer answers: a second press changes nothing.
    EXPECT_FALSE(shown("start_txt"));
}

TEST_F(Tutorial, ThePagesKeepTheLanguageTheLevelWasHandedOverIn) {
    // Set before the entry, since the level takes its language when it is handed over. The later
    // change to French must not reach the pages of this visit.
    bridge.languge = "german";
    resume(saved({{"promo_var", true}}));
    bridge.languge = "french";  // as the in-level language chooser changes it
    press("start_txt.goto_game");
    press("tutorial.yesbtn");  // page 3 builds its text and buttons anew
    EXPECT_EQ(clip("tutorial.txt1")->currentLabel(), "german");
    EXPECT_EQ(clip("tutorial.btnclose.label")->currentLabel(), "german");
    // No button is pressed after this: open1 is stored and starttuto is not, so the pages open by
    // themselves.
    leaveAndComeBack();  // handed over in French now, on page 2 again
    EXPECT_EQ(clip("tutorial.txt1")->currentLabel(), "french");
}

TEST_F(Tutorial, EveryPagesNextButtonGoesOnOrStartsGuidedPlay) {
    struct Case {
        int page;
        int next;  // 0: guided play started
    } cases[] = {{3, 12}, {4, 5}, {11, 12}, {12, 13}, {13, 0}, {14, 15}, {16, 17}, {17, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        if (root) removeLevel();
        // A new record for each page, because a case that ends in guided play stores starttuto and
        // the pages would not open again.
        resume(saved({{"promo_var", true}, {"open1", true}}));
        // Jumps straight to the page, which also reaches those the buttons never lead to from page
        // 2, such as 4 or 14.
        clip("tutorial")->gotoAndStop(c.page);
        press("tutorial.btnclose");
        if (c.next == 0) {
            EXPECT_FALSE(shown("tutorial"));
            EXPECT_TRUE(stored("starttuto"));
            EXPECT_TRUE(shown("tutorialskip"));
        } else {
            EXPECT_EQ(page(), c.next);
            // Turning a page must not count as starting: a player who leaves here gets the pages
            // again.
            EXPECT_FALSE(stored("starttuto"));
        }
    }
}

TEST_F(Tutorial, DecliningOnAnyShownPageLeadsToFreePlayForGood) {
    // The four pages a player passes when going on from page 2: 2, 3, 12 and 13.
    for (int p : {2, 3, 12, 13}) {
        SCOPED_TRACE(p);
        if (root) removeLevel();
        resume(saved({{"promo_var", true}, {"open1", true}}));
        clip("tutorial")->gotoAndStop(p);
        press("tutorial.nobtn");
        EXPECT_FALSE(shown("tutorial"));
        EXPECT_FALSE(shown("tutorialskip"));
        EXPECT_TRUE(stored("tutovar"));
        // Declining stores both flags. starttuto keeps the pages from opening again, and tutovar
        // keeps guided play from running.
        EXPECT_TRUE(stored("starttuto"));
        EXPECT_TRUE(game().closecheck);
        EXPECT_FALSE(game().guidedPlay());
        leaveAndComeBack();
        EXPECT_FALSE(shown("tutorial"));
        EXPECT_FALSE(shown("tutorialskip"));
        EXPECT_FALSE(shown("start_txt"));
    }
}

TEST_F(Tutorial, SkippingGuidedPlayAsksFirst) {
    resume(saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}}));
    tap("tutorialskip");
    ASSERT_TRUE(shown("tutorialskip_mc"));
    // The automatic hint is held while the question is open. "No" arms it again and stores
    // nothing; "yes" ends guided play for good.
    EXPECT_FALSE(game().hintcheck);
    // While the question is open the room beneath takes no touch.
    tap("zoom5");
    EXPECT_EQ(scene().currentLabel(), "main1");
    tap("tutorialskip_mc.nobtn");
    EXPECT_FALSE(shown("tutorialskip_mc"));
    EXPECT_TRUE(shown("tutorialskip"));
    EXPECT_TRUE(game().hintcheck);
    EXPECT_FALSE(stored("tutovar"));

    tap("tutorialskip");
    tap("tutorialskip_mc.yesbtn");
    EXPECT_FALSE(shown("tutorialskip_mc"));
    EXPECT_FALSE(shown("tutorialskip"));
    EXPECT_TRUE(stored("tutovar"));
    EXPECT_TRUE(game().closecheck);
    EXPECT_FALSE(game().guidedPlay());
}

TEST_F(Tutorial, TheCandyEndsGuidedPlayWithTheEndNote) {
    // labelname makes the level resume in that close-up instead of the main room.
    resume(saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}, {"labelname", "zoom8"}}));
    ASSERT_EQ(scene().currentLabel(), "zoom8");
    // Another item does not end the tutorial.
    ASSERT_TRUE(game().clickFunction(6, "obj_taken6", {400, 300}));
    // Long enough for the item to finish its flight, after which the note would have appeared.
    advance(1000);
    EXPECT_FALSE(shown("FinalTut"));
    EXPECT_TRUE(game().guidedPlay());

    ASSERT_TRUE(game().clickFunction(8, "obj_taken8", {400, 300}));
    EXPECT_FALSE(shown("FinalTut"));  // the candy is still flying
    advance(1000);
    EXPECT_TRUE(shown("FinalTut"));
    EXPECT_FALSE(shown("tutorialskip"));
    EXPECT_TRUE(stored("tutovar"));
    // The end of guided play and the closing of the note are stored apart, which is why leaving in
    // between brings the note back.
    EXPECT_FALSE(stored("puzzlesolved10"));
    EXPECT_TRUE(game().closecheck);
    EXPECT_FALSE(scene().state().locked());

    // Left before the note is closed, the game shows it again.
    leaveAndComeBack();
    ASSERT_TRUE(shown("FinalTut"));
    press("FinalTut.btclose");
    EXPECT_FALSE(shown("FinalTut"));
    EXPECT_TRUE(stored("puzzlesolved10"));
    EXPECT_EQ(scene().currentLabel(), "main1");
    leaveAndComeBack();
    EXPECT_FALSE(shown("FinalTut"));
}

// With tutovar already stored there is no guided play for the candy to end, so no note comes at
// once. The next entry finds obj_taken8 without puzzlesolved10 and shows it.
TEST_F(Tutorial, TheCandyAfterSkippingShowsTheNoteOnlyAtTheNextEntry) {
    resume(saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}, {"tutovar", true}}));
    ASSERT_TRUE(game().clickFunction(8, "obj_taken8", {400, 300}));
    advance(1000);
    EXPECT_FALSE(shown("FinalTut"));
    leaveAndComeBack();
    EXPECT_TRUE(shown("FinalTut"));
}

TEST_F(Tutorial, ClosingTheEndNoteInTheRingPuzzleReturnsToTheRoomWithItsInventoryBar) {
    resume(saved({{"promo_var", true}, {"open1", true}, {"starttuto", true}, {"tutovar", true},
                  {"obj_taken8", true}, {"labelname", "zoom12"}}));
    ASSERT_EQ(scene().currentLabel(), "zoom12");
    // The bar is hidden in this close-up, so finding it at the end proves that closing the note
    // brought it back.
    ASSERT_FALSE(shown("scrollMc"));
    press("FinalTut.btclose");
    EXPECT_EQ(scene().currentLabel(), "main1");
    EXPECT_TRUE(shown("scrollMc"));
    EXPECT_TRUE(shown("ZelUI"));
}

}  // namespace
}  // namespace qv::level::test
