// Level 1's hint engine on the real QGame1 package and a host whose hint service files keys as
// the shell does on level 1: the paid path once per key, navigation only after a true answer,
// an answer for a scene left, the input lock left alone, the note, the item hints with the
// hand (in view and scrolled out of view), the guided tutorial's free hints and the bubbles.
#include <gtest/gtest.h>

#include "level/level1/hint_bubble.h"
#include "level_runtime/level1_fixture.h"

namespace qv::level::test {
namespace {

using record::Array;
using record::Map;
using Request = FakeHost::HintRequest;

// Runs the engine inside a real level and reads the result off the scene: which hint clip shows,
// on which page, and which holder has the glow marker. play() or guidedPlay() comes first, because
// entering the level builds the scene; puzzle() then puts clips into the state a rule needs. A
// hint is asked for by pressing BGhint or by calling HintCountFun1() directly. The fake host keeps
// the requests and the filed keys, and with holdHints set it also keeps the answer back until the
// test gives it.
class HintEngine : public Level1Fixture {
protected:
    level1::HintEngine& hints() { return game().hints; }
    // A puzzle clip of the scene standing at `label` ("a1", "a2", "a3" on frames 1, 2, 3).
    std::shared_ptr<display::Clip> puzzle(const std::string& name, const std::string& label) {
        auto c = standIn(name, 3, {{"a1", 1}, {"a2", 2}, {"a3", 3}});
        c->gotoAndStop(label);
        return c;
    }
    bool shown(const std::string& path) const {
        auto o = find(path);
        return o && o->visibleOnStage();
    }
    // A missing clip gives 0, which no frame has, since frames count from 1.
    int page(const std::string& path) const { return clip(path) ? clip(path)->currentFrame() : 0; }
    // The glow marker's holder.
    std::string markerIn() const {
        // One marker moves between holders, so its parent's name tells what is being pointed at;
        // empty means that it stands nowhere.
        auto m = scene().findByPath("Hintani_mc");
        return m && m->parent() ? m->parent()->name() : "";
    }
    int arrowSounds() {
        int n = 0;
        // Counts over everything played so far, so tests compare totals from before and after a
        // step.
        for (const auto& name : host.output().played()) n += name == "arrowsnd_2" ? 1 : 0;
        return n;
    }
    void hideHotspots() {
        for (const char* h : {"zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom12", "zoom13"})
            find(h)->setVisible(false);
    }
    // Guided play: the tutorial is not over and its skip button shows.
    void guidedPlay(Map more = {}) {
        // Written into `more` because play() lays those values over its own defaults, where
        // tutovar is true.
        more["tutovar"] = false;
        play(more);
        // Has to follow play(): before that there is no scene to add the clip to.
        auto skip = standIn("tutorialskip", 1);
    }
    static std::vector<std::string> texts(const Array& a) {
        std::vector<std::string> out;
        for (const auto& v : a) out.push_back(v.asText());
        return out;
    }
};

TEST_F(HintEngine, ARoomGlowIsFiledOnceAndShownAgainWithoutTheService) {
    play();
    ASSERT_EQ(scene().currentLabel(), "main1");
    press("BGhint");
    // The last two numbers are the key id and the kind: the glow on entry 1 has key 1 and kind 0.
    // The service files key 1 as "11".
    EXPECT_EQ(host.hintRequests, (std::vector<Request>{{1, 1, 0}}));
    EXPECT_EQ(texts(host.sarr), (std::vector<std::string>{"11"}));
    EXPECT_TRUE(shown("BGHintpath_mc"));
    EXPECT_EQ(page("BGHintpath_mc"), 1) << "hotspot zoom2 comes first";
    EXPECT_EQ(markerIn(), "mcHintVis");
    // The key is listed in the level's record, and that entry is what lets the second press skip
    // the service.
    EXPECT_EQ(record()["arrShownHint"], record::Value(Array{1}));
    EXPECT_EQ(arrowSounds(), 1);
    press("BGhint");
    EXPECT_EQ(host.hintRequests.size(), 1u) << "a listed key shows at once";
    EXPECT_TRUE(shown("BGHintpath_mc"));
    EXPECT_EQ(arrowSounds(), 2);
    // With zoom2 gone the choice moves to entry 2. Its key is not listed yet, so the service is
    // asked again.
    find("zoom2")->setVisible(false);
    press("BGhint");
    EXPECT_EQ(page("BGHintpath_mc"), 2) << "then zoom6";
    EXPECT_EQ(host.hintRequests.back(), (Request{1, 2, 0}));
}

TEST_F(HintEngine, AClipThatPlayedOnFromItsFirstFrameIsPastItsFirstState) {
    // The lamp's hook: one label on frame 1; knocked down, it rests on frame 4.
    play({{"obj_taken3", true}, {"i_hit3", true}});
    auto placed = find("puz2");
    // standIn() only replaces direct children of the scene, so a clip placed deeper is first
    // removed from its own parent.
    placed->parent()->removeChild(placed.get());
    auto hook = standIn("puz2", 4, {{"a1", 1}});
    game().HintCountFun1();
    EXPECT_FALSE(shown("FreeZoomHintpath_mc")) << "on its first frame: the stick's chain";
    hook->gotoAndStop(4);
    // A label holds until the next one, so on frame 4 the clip still reports "a1". A rule that
    // compared labels alone would take the fallen lamp for a hanging one; the frame has to count
    // too.
    ASSERT_EQ(hook->currentLabel(), "a1");
    game().HintCountFun1();
    EXPECT_TRUE(shown("FreeZoomHintpath_mc"));
    EXPECT_EQ(page("FreeZoomHintpath_mc"), 10) << "the hand on the fallen lamp";
}

TEST_F(HintEngine, TheLampsPlaceOnceSeenIsNoLongerSuggested) {
    play({{"obj_taken3", true}, {"i_hit3", true}, {"obj_taken4", true}});
    // Hiding these leaves zoom4, entry 6, as the first hotspot on offer.
    for (const char* h : {"zoom2", "zoom6", "zoom1", "zoom7", "zoom13"}) find(h)->setVisible(false);
    game().HintCountFun1();
    EXPECT_EQ(page("BGHintpath_mc"), 6) << "zoom4";
    game().markHintSlotSeen(99);  // no such entry: nothing
    // zoom4 stays visible, yet its entry is skipped from now on, so the page goes from 6 to 7.
    game().markHintSlotSeen(6);
    game().HintCountFun1();
    EXPECT_EQ(page("BGHintpath_mc"), 7) << "zoom5";
}

TEST_F(HintEngine, TheSameAdviceFromAClose_upHasAKeyOfItsOwnAndLeadsToTheRoom) {
    play({{"labelname", "zoom4"}});
    puzzle("puz4", "a1");
    press("BGhint");
    // The room files this glow as key 1 of kind 0. Asked from the close-up it is key 2 of kind 2
    // and goes into zsarr, so paying for one does not cover the other.
    EXPECT_EQ(host.hintRequests, (std::vector<Request>{{1, 2, 2}}));
    EXPECT_EQ(texts(host.zsarr), (std::vector<std::string>{"12"}));
    EXPECT_TRUE(host.sarr.empty());
    EXPECT_EQ(scene().currentLabel(), "main1");
    EXPECT_EQ(page("BGHintpath_mc"), 1);
    EXPECT_TRUE(shown("BGHintpath_mc"));
}

TEST_F(HintEngine, NavigationWaitsForATrueAnswerAndAFalseOneChangesNothing) {
    // The three close-ups share the stick's chain. Items 6 and 7 are marked as taken because zoom8
    // would otherwise first send the player after them.
    for (const char* scene_ : {"zoom4", "zoom5", "zoom8"}) {
        SCOPED_TRACE(scene_);
        // The stick taken, not used: its hint shows in the room.
        play({{"labelname", scene_}, {"obj_taken3", true}, {"obj_taken6", true}, {"obj_taken7", true},
              {"invShownHint", Array{1}}, {"invFrameHint", Array{3}}});
        for (const char* p : {"puz4", "puz5", "puz8"}) puzzle(p, "a1");
        host.holdHints = true;
        press("BGhint");
        ASSERT_EQ(host.hintRequests.size(), 1u);
        EXPECT_EQ(host.hintRequests.back(), (Request{1, 3, 1}));
        EXPECT_EQ(scene().currentLabel(), scene_) << "nothing moves before the answer";
        // The stored answer is taken out before it is called, so it cannot run twice and the slot
        // is free for the next request.
        std::exchange(host.heldHint, nullptr)(false);
        EXPECT_EQ(scene().currentLabel(), scene_);
        EXPECT_FALSE(shown("InvenHintpath_mc"));
        // Empties the filed keys, so that the second press meets the service in the same state as
        // the first.
        host.zsarr = Array();
        press("BGhint");
        std::exchange(host.heldHint, nullptr)(true);
        EXPECT_EQ(scene().currentLabel(), "main1");
        EXPECT_TRUE(shown("InvenHintpath_mc"));
        removeLevel();
        // The host outlives the level, so what it gathered is cleared by hand; the check for
        // exactly one request depends on it in the next pass.
        host.hintRequests.clear();
        host.zsarr = Array();
        host.holdHints = false;
    }
}

TEST_F(HintEngine, AnAnswerForASceneThePlayerLeftShowsNothing) {
    play({{"labelname", "zoom8"}});
    puzzle("puz8", "a1");
    host.holdHints = true;
    press("BGhint");
    ASSERT_EQ(host.hintRequests, (std::vector<Request>{{1, 8, 2}}));
    // Leaves by way of the room for another close-up while the request is still open, so the
    // answer arrives in a scene it was not meant for.
    game().navigateByName("main1");
    game().navigateByName("zoom6");
    std::exchange(host.heldHint, nullptr)(true);
    EXPECT_EQ(scene().currentLabel(), "zoom6");
    EXPECT_FALSE(shown("BGHintpath_mc"));
    EXPECT_EQ(record()["arrShownHint"].asArray().size(), 1u) << "the answer itself is kept";
    // A request superseded by a newer one: its late answer is ignored.
    game().navigateByName("main1");
    host.holdHints = true;
    press("BGhint");
    auto stale = std::exchange(host.heldHint, nullptr);
    // Makes the second press choose entry 2. That is a different key, so a new request goes out
    // and the first one becomes outdated.
    find("zoom2")->setVisible(false);
    press("BGhint");
    stale(true);
    EXPECT_FALSE(shown("BGHintpath_mc"));
    std::exchange(host.heldHint, nullptr)(true);
    EXPECT_EQ(page("BGHintpath_mc"), 2);
}

TEST_F(HintEngine, TheRoomWithNothingLeftShowsTheNoteForAMomentAndChargesNothing) {
    bridge.languge = "arabic";
    play({{"obj_taken3", true}, {"obj_taken4", true}});
    hideHotspots();
    press("BGhint");
    // The note has no key, so the service is not asked.
    EXPECT_TRUE(host.hintRequests.empty());
    EXPECT_EQ(page("Hintnot_mc"), 2);
    EXPECT_TRUE(shown("Hintnot_mc.txt1"));
    EXPECT_EQ(clip("Hintnot_mc.txt1")->currentLabel(), "arabic") << "the note reads in the level's language";
    advance(level1::HintEngine::kNoteTime);
    EXPECT_EQ(page("Hintnot_mc"), 1);
    // With the scroll in the inventory it is the last hint.
    removeLevel();
    play({{"obj_taken3", true}, {"obj_taken4", true}, {"obj_taken9", true}, {"invShownHint", Array{1}},
          {"invFrameHint", Array{9}}});
    hideHotspots();
    press("BGhint");
    // The two inventory arrays run in parallel: slot 1 holds item 9. That is enough to replace the
    // note with the paid hint 3009 of kind 1.
    EXPECT_EQ(host.hintRequests, (std::vector<Request>{{1, 3009, 1}}));
    EXPECT_EQ(page("Hintnot_mc"), 1);
    EXPECT_EQ(markerIn(), "mj") << "the scroll's slot glows";
}

TEST_F(HintEngine, AHintNeverReleasesALockItDidNotTake) {
    struct Case {
        const char* label;
        Map flags;
    } cases[] = {
        {"main1", {{"obj_taken3", true}, {"obj_taken4", true}}},  // the note
        {"zoom12", {}},                                            // the ring's text page
        {"zoom5", {{"obj_taken3", true}, {"i_hit3", true}, {"obj_taken4", true}, {"i_hit4", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Map rec = c.flags;
        rec["labelname"] = c.label;
        play(rec);
        puzzle("puz5", "a1");
        if (std::string(c.label) == "main1") hideHotspots();
        // The lock is taken before the hint is asked for, so it belongs to someone else and has to
        // survive the hint.
        scene().state().enablefalse();  // a pick-up, a scroll or a ring turn under way
        game().HintCountFun1();
        // Runs beyond the moment the note closes by itself, since a release could also come from
        // that delayed step.
        advance(level1::HintEngine::kNoteTime + 50);
        EXPECT_TRUE(scene().state().locked());
        hints().show_FreeHintfun();
        EXPECT_TRUE(scene().state().locked());
        removeLevel();
    }
}

TEST_F(HintEngine, AnItemInViewIsDraggedByTheHandAndTheButtonRestsMeanwhile) {
    play({{"obj_taken3", true}, {"invShownHint", Array{1}}, {"invFrameHint", Array{3}}});
    puzzle("puz2", "a1");
    press("BGhint");
    // Key 1 again, as for the room's first glow, but of kind 1: the kind keeps the two apart.
    EXPECT_EQ(host.hintRequests, (std::vector<Request>{{1, 1, 1}}));
    EXPECT_EQ(page("InvenHintpath_mc"), 11);
    EXPECT_EQ(hints().FHitHHno, 1);
    EXPECT_EQ(markerIn(), "mj");
    EXPECT_TRUE(shown("Hand_mc"));
    EXPECT_TRUE(hints().handMoving());
    auto holder = clip("InvenHintpath_mc.ImcHintVis1");
    // The hand carries this holder along, so its place is noted here to check that it returns.
    // Otherwise the next hint would start from where the last drag ended.
    const display::Point start{holder->x(), holder->y()};
    game().hintcheck = true;
    press("BGhint");  // during the movement: nothing
    EXPECT_EQ(host.hintRequests.size(), 1u);
    EXPECT_EQ(page("InvenHintpath_mc"), 11);
    advance(level1::HintEngine::kHandMove + 50);
    EXPECT_FALSE(hints().handMoving());
    EXPECT_FALSE(shown("Hand_mc"));
    EXPECT_FALSE(game().hintcheck);
    EXPECT_EQ(holder->x(), start.x);
    EXPECT_EQ(holder->y(), start.y);
    EXPECT_TRUE(hints().buttonAnswers());
}

TEST_F(HintEngine, LeavingDuringTheHandMovementStopsItAndKeepsTheAutomaticHintArmed) {
    play({{"obj_taken3", true}, {"invShownHint", Array{1}}, {"invFrameHint", Array{3}}});
    puzzle("puz2", "a1");
    press("BGhint");
    ASSERT_TRUE(hints().handMoving());
    tap("zoom6");
    EXPECT_EQ(scene().currentLabel(), "zoom6");
    game().hintcheck = true;  // as the close-up arms it
    EXPECT_FALSE(hints().handMoving());
    EXPECT_TRUE(hints().buttonAnswers());
    // Waits past the planned end of the movement. Finishing it normally clears hintcheck, so a
    // leftover timer would show up here as a false value.
    advance(level1::HintEngine::kHandMove + 50);
    EXPECT_TRUE(game().hintcheck);
    EXPECT_NE(markerIn(), "mj") << "no slot keeps the glow";
}

TEST_F(HintEngine, AnItemOutOfViewPointsAtTheArrowAndFollowsTheScroll) {
    play({{"obj_taken3", true}, {"obj_taken5", true}, {"obj_taken6", true}, {"obj_taken7", true},
          {"invShownHint", Array{1, 2, 3, 4}}, {"invFrameHint", Array{5, 6, 7, 3}}});
    puzzle("puz2", "a1");
    press("BGhint");
    EXPECT_EQ(page("InvenHintpath_mc"), 7);
    // The stick, item 3, is fourth in invFrameHint, hence 4. Page 7 is the arrow's path, used
    // while that slot is out of view.
    EXPECT_EQ(hints().HitHHno, 4);
    EXPECT_EQ(hints().kMLL, 0);
    EXPECT_EQ(markerIn(), "mcHintVis1") << "the forward arrow";
    EXPECT_FALSE(shown("InvenHintpath_mc.mcHintVis"));
    EXPECT_TRUE(hints().reomvFin);
    game().onArrowUP();
    // Time for the scroll to finish; the hint then changes to the drag path without another press.
    advance(1000);
    EXPECT_EQ(page("InvenHintpath_mc"), 11) << "in view now: the drag path";
    EXPECT_EQ(hints().GetFinNo, 4);
    EXPECT_EQ(hints().FHitHHno, 1);
    // Scrolled past it, the other arrow.
    advance(level1::HintEngine::kHandMove + 50);
    game().onArrowUP();
    advance(1000);
    press("BGhint");
    EXPECT_EQ(page("InvenHintpath_mc"), 7);
    // 0 stood for the forward arrow and 1 stands for the other one, with the marker in mcHintVis1
    // and mcHintVis in turn.
    EXPECT_EQ(hints().kMLL, 1);
    EXPECT_EQ(markerIn(), "mcHintVis");
}

TEST_F(HintEngine, GuidedPlayIsFreeSilentAndOpensTheWayBackOnlyWithTheArrow) {
    guidedPlay({{"labelname", "zoom2"}});
    game().HintCountFun1();
    EXPECT_EQ(page("FreeZoomHintpath_mc"), 2);
    EXPECT_FALSE(game().closecheck);
    EXPECT_EQ(markerIn(), "mcHintVis");
    // Only this flag changes between the two calls: the hand on the item gives way to the back
    // arrow, and closecheck turns true with it.
    game().data().obj_taken[3] = true;
    game().HintCountFun1();
    EXPECT_FALSE(shown("FreeZoomHintpath_mc"));
    EXPECT_EQ(page("DownHintpath_mc"), 2);
    EXPECT_TRUE(game().closecheck);
    // A paid kind shows at once, without the service.
    game().data().obj_taken[4] = true;
    game().navigateByName("main1");
    // Taken right before the call, so that sounds from earlier steps do not count.
    const int sounds = arrowSounds();
    game().HintCountFun1();
    EXPECT_TRUE(shown("BGHintpath_mc"));
    EXPECT_EQ(page("BGHintpath_mc"), 2);
    EXPECT_TRUE(host.hintRequests.empty());
    EXPECT_EQ(arrowSounds(), sounds) << "silent";
    // A close-up with no rule for the moment (the chest still opening) points at the arrow.
    game().navigateByName("zoom1");
    puzzle("puz1", "a1");
    // A solved puzzle whose clip still stands at "a1" gives the choice "none". Guided play answers
    // that with the back arrow, so the player is not left without a pointer.
    game().data().puzzlesolved[2] = true;
    // Reset so that the true value below can only come from this call.
    game().closecheck = false;
    game().HintCountFun1();
    EXPECT_EQ(page("DownHintpath_mc"), 2);
    EXPECT_TRUE(game().closecheck);
}

TEST_F(HintEngine, TheWayBackFromTheExamineViewIsItsCloseButton) {
    play({{"labelname", "iner1"}, {"obj_taken9", true}});
    // The clue past its first state.
    auto placed = find("clue");
    placed->parent()->removeChild(placed.get());
    standIn("clue", 2, {{"a1", 1}, {"a2", 2}})->gotoAndStop(2);
    game().HintCountFun1();
    ASSERT_EQ(page("DownHintpath_mc"), 2);
    // The holder's origin is converted to stage coordinates, because page 2 serves both the
    // examine view and the close-ups and only the position tells them apart. The second half
    // checks that the position goes back to the arrow.
    const auto marker = find("DownHintpath_mc.mcHintVis")->localToGlobal({0, 0});
    EXPECT_TRUE(find("closeBtn")->stageBounds().contains(marker));
    game().navigateByName("closeBtn");
    game().navigateByName("zoom6");
    game().data().obj_taken[6] = true;
    game().HintCountFun1();
    const auto arrow = find("DownHintpath_mc.mcHintVis")->localToGlobal({0, 0});
    EXPECT_TRUE(find("downbtn")->stageBounds().contains(arrow)) << "a close-up's arrow again";
}

TEST_F(HintEngine, TheCodeLockHintIsATextPageOrItsOwnAnimationInTheTutorial) {
    const Map flags{{"labelname", "zoom5"}, {"obj_taken3", true}, {"i_hit3", true}, {"obj_taken4", true},
                    {"i_hit4", true}};
    play(flags);
    puzzle("puz5", "a1");
    press("BGhint");
    // Key 7 of kind 4 is the decision table's "text 3 id7", so the text page goes through the
    // service like the other paid kinds.
    EXPECT_EQ(host.hintRequests, (std::vector<Request>{{1, 7, 4}}));
    EXPECT_TRUE(shown("mcHintContainer"));
    EXPECT_EQ(page("mcHintContainer"), level1::HintEngine::kTextPageLock);
    EXPECT_TRUE(shown("mcHintContainer.mcHint"));
    EXPECT_TRUE(shown("mcHintContainer.mcTranslationText"));
    press("mcHintContainer");
    EXPECT_FALSE(shown("mcHintContainer")) << "a tap closes it";
    removeLevel();
    Map tutorial = flags;
    // The same flags with the tutorial still running: the choice becomes the lock's own animation,
    // and no text page opens.
    guidedPlay(tutorial);
    puzzle("puz5", "a1");
    auto anim = clip("puzhint");
    ASSERT_NE(anim, nullptr);
    game().hintcheck = true;
    game().HintCountFun1();
    EXPECT_EQ(anim->currentFrame(), 2);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(game().hintcheck);
    EXPECT_FALSE(shown("mcHintContainer"));
}

TEST_F(HintEngine, TheRingViewHasItsPaidAndFreeTextPages) {
    play({{"labelname", "zoom12"}});
    bridge.coins = 42;
    // The paid button is replaced by one with a Ptxt field, so the coin count written there, "42",
    // can be read back.
    auto paid = standIn("Phint_btn", 1);
    auto ptxt = std::make_shared<display::TextField>();
    ptxt->setName("Ptxt");
    paid->addChild(ptxt);
    game().hints.NewHintShow_Fun();
    EXPECT_EQ(host.hintRequests, (std::vector<Request>{{1, 20, 4}}));
    EXPECT_EQ(page("mcHintContainer"), level1::HintEngine::kTextPageRing);
    EXPECT_FALSE(shown("mcHintContainer.mcHint"));
    EXPECT_EQ(ptxt->text(), "42");
    press("mcHintContainer");
    EXPECT_FALSE(shown("mcHintContainer")) << "closed by a tap though no bubble stood anywhere";
    hints().show_FreeHintfun();
    EXPECT_EQ(page("mcHintContainer"), level1::HintEngine::kTextPageFreeRing);
    EXPECT_EQ(host.hintRequests.size(), 1u) << "the free page asks nothing";
}

TEST_F(HintEngine, BubblesShowTheirOwnPageForFree) {
    // A bubble's page is the two digits after "mcHint_", from 01 to 06. Page 0 means no bubble,
    // and it covers numbers outside that range, one or three digits, a letter among them and a
    // different prefix.
    struct Name {
        const char* name;
        int page;
    } names[] = {{"mcHint_01", 1}, {"mcHint_06", 6}, {"mcHint_07", 0}, {"mcHint_00", 0},
                 {"mcHint_1", 0},  {"mcHint_x2", 0}, {"Hint_02", 0},   {"mcHint_021", 0}};
    for (const auto& n : names) EXPECT_EQ(level1::HintBubble::pageOf(n.name), n.page) << n.name;
    play({{"labelname", "zoom4"}});
    ASSERT_TRUE(shown("mcHint_02"));
    EXPECT_FALSE(shown("mcHint_02.btn.mcCoinCount"));
    press("mcHint_02");
    EXPECT_TRUE(shown("mcHintContainer"));
    // The name mcHint_02 gives page 2, and the empty request list below shows that no key was
    // involved.
    EXPECT_EQ(page("mcHintContainer"), 2);
    EXPECT_TRUE(host.hintRequests.empty());
    press("mcHintContainer");
    EXPECT_FALSE(shown("mcHintContainer"));
}

TEST_F(HintEngine, TheExitDoorUnhooksTheButtonForGood) {
    play({{"obj_taken3", true}, {"invShownHint", Array{1}}, {"invFrameHint", Array{3}}});
    puzzle("puz2", "a1");
    press("BGhint");
    ASSERT_TRUE(hints().handMoving());
    // Set while the hand is still moving, so the call after it has to deal with a hint under way
    // as well as unhook the button.
    game().data().puzzlesolved[8] = true;  // the door's tap
    game().GlowVisFalseFun();
    EXPECT_FALSE(hints().buttonAnswers());
    press("BGhint");
    EXPECT_EQ(host.hintRequests.size(), 1u);
}

}  // namespace
}  // namespace qv::level::test
