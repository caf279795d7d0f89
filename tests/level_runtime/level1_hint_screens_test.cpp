// Pictures of level 1's hints for people to look at: a room glow, a hand in a close-up, the
// back arrow, an item dragged by the hand and one out of view, the code-lock and ring pages
// and the note in English and Arabic, a bubble's page and the progress meter. Written to
// out/screens/ of the build tree as level-hint-<name>.png.
#include "level_runtime/level1_fixture.h"

#include "level_runtime/level_screens.h"

namespace qv::level::test {
namespace {

class HintScreens : public Level1Fixture {
protected:
    void save(const std::string& name) { saveScreen(stage, "level-hint-" + name); }
    void at(const std::string& label, record::Map more = {}, const std::string& language = "english") {
        if (root) removeLevel();
        bridge.languge = language;
        more["labelname"] = label;
        play(more);
        bridge.coins = 50;
        scene().updatecoins();
    }
    void puzzleAtFirstState(const std::string& name) { standIn(name, 3, {{"a1", 1}, {"a2", 2}, {"a3", 3}}); }
};

TEST_F(HintScreens, GlowHandBackArrowAndItemHints) {
    at("main1");
    game().hints.NewHintShow_Fun();
    advance(200);
    save("glow");
    at("zoom2");
    game().HintCountFun1();
    advance(300);
    save("hand");
    at("zoom2", {{"obj_taken3", true}});
    game().HintCountFun1();
    save("back-arrow");
    at("main1", {{"obj_taken3", true}, {"obj_taken6", true}, {"invShownHint", record::Array{1, 2}},
                 {"invFrameHint", record::Array{3, 6}}});
    puzzleAtFirstState("puz2");
    game().HintCountFun1();
    advance(level1::HintEngine::kHandMove / 2);
    save("item-drag");
    at("main1", {{"obj_taken3", true}, {"obj_taken5", true}, {"obj_taken6", true}, {"obj_taken7", true},
                 {"invShownHint", record::Array{1, 2, 3, 4}}, {"invFrameHint", record::Array{5, 6, 7, 3}}});
    puzzleAtFirstState("puz2");
    game().HintCountFun1();
    save("item-out-of-view");
}

TEST_F(HintScreens, TextPagesNoteAndBubbleInEnglishAndArabic) {
    const record::Map lock{{"obj_taken3", true}, {"i_hit3", true}, {"obj_taken4", true}, {"i_hit4", true}};
    for (const char* language : {"english", "arabic"}) {
        at("zoom5", lock, language);
        puzzleAtFirstState("puz5");
        game().HintCountFun1();
        save(std::string("code-lock-") + language);
        at("zoom12", {}, language);
        game().HintCountFun1();
        save(std::string("ring-") + language);
        game().hints.show_FreeHintfun();
        save(std::string("ring-free-") + language);
        at("main1", {{"obj_taken3", true}, {"obj_taken4", true}}, language);
        for (const char* h : {"zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom12", "zoom13"})
            find(h)->setVisible(false);
        game().HintCountFun1();
        save(std::string("note-") + language);
        at("zoom4", {}, language);
        press("mcHint_02");
        save(std::string("bubble-") + language);
    }
}

TEST_F(HintScreens, TheLongestTexts) {
    // The longest translation of each page: the ring pages' narrow card and the note.
    at("zoom12", {}, "greek");
    game().HintCountFun1();
    save("ring-greek");
    game().hints.show_FreeHintfun();
    save("ring-free-greek");
    at("zoom9", {}, "german");
    press("mcHint_05");
    save("bubble-german");
    at("main1", {{"obj_taken3", true}, {"obj_taken4", true}}, "german");
    for (const char* h : {"zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom12", "zoom13"})
        find(h)->setVisible(false);
    game().HintCountFun1();
    save("note-german");
}

TEST_F(HintScreens, TheCodeLocksOwnHintInGuidedPlay) {
    at("zoom5", {{"tutovar", false}, {"starttuto", true}, {"obj_taken3", true}, {"i_hit3", true},
                 {"obj_taken4", true}, {"i_hit4", true}});
    standIn("tutorialskip", 1);
    game().HintCountFun1();
    advance(1000 / 24 * 30);
    save("code-lock-guided");
}

TEST_F(HintScreens, TheProgressMeter) {
    at("main1", {{"obj_taken3", true}, {"obj_taken2", true}, {"i_hit4", true}});
    save("progress");
}

}  // namespace
}  // namespace qv::level::test
