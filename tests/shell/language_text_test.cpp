// Translated text clips: the page of the language current at their creation, kept until a
// screen sends them elsewhere; shell clips follow the shell, kit clips the bridge; and the
// touch rules of the variants.
#include <gtest/gtest.h>

#include "level/contract/common_code.h"
#include "platform/display/text_field.h"
#include "shell/language_text.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

// Reads the text on the page a clip currently shows, for tests that follow translated clips from
// their creation through later language changes. A clip takes its page from the shell or the
// bridge when it is made, and showLanguagePage moves it afterwards. A page without the field gives
// a marker text, so a failed comparison says what was absent.
std::string pageText(const display::Clip& clip) {
    auto field = clip.child<display::TextField>("txt");
    return field ? field->text() : "<no txt>";
}

TEST(LanguageText, AShellClipShowsTheLanguageOfItsCreationUntilSentElsewhere) {
    ShellHarness h;
    h.start();
    h.shell().setLanguge("japanese", "8");
    auto clip = std::dynamic_pointer_cast<display::Clip>(h.classes().instantiate("StubText77"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentLabel(), "japanese");
    EXPECT_EQ(pageText(*clip), "ja:Video not available");
    // The languages are frames of one clip, so a clip that played on would run through the other
    // translations.
    EXPECT_FALSE(clip->isPlaying());
    h.shell().setLanguge("arabic", "2");
    h.advanceBy(500);
    EXPECT_EQ(clip->currentLabel(), "japanese") << "a later change leaves a made clip alone";
    EXPECT_TRUE(showLanguagePage(clip.get(), h.shell().languge()));
    EXPECT_EQ(clip->currentLabel(), "arabic");
    // An unknown label is reported as false and leaves the clip on the page it had.
    EXPECT_FALSE(showLanguagePage(clip.get(), "klingon"));
    EXPECT_EQ(clip->currentLabel(), "arabic");
}

TEST(LanguageText, KitClipsFollowTheBridgeNotTheShell) {
    ShellHarness h;
    h.start();
    h.advanceTo(kRouteAt);
    level::CommonCode& bridge = level::CommonCode::getInstance();
    h.shell().setLanguge("japanese", "8");
    // Must come after setLanguge, which outside a level also writes the shell's language to the
    // bridge and would replace this value.
    bridge.languge = "arabic";
    auto clip = std::dynamic_pointer_cast<display::Clip>(h.classes().instantiate("KitHello"));
    // Put back before the first ASSERT can leave the test. The clip keeps the page it was made
    // with, so the check below still holds.
    bridge.languge = "english";
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentLabel(), "arabic");
}

TEST(LanguageText, OutsideALevelTheBridgeSpeaksTheShellsLanguage) {
    ShellHarness h;
    // The language is placed in the saved record before the start, so the bridge can only have it
    // from the shell's loading.
    h.prepareRecord([](record::Map& rec, StateFields&) {
        rec["languge"] = "japanese";
        rec["str3"] = "8";
    });
    h.start();
    h.advanceTo(kRouteAt);
    level::CommonCode& bridge = *h.shell().commonObj();
    EXPECT_EQ(bridge.languge, "japanese");
    EXPECT_EQ(bridge.str3, "8");
    auto clip = std::dynamic_pointer_cast<display::Clip>(h.shell().getClass("KitHello"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentLabel(), "japanese");
    // A later change reaches the bridge as well, with no call to main_lang.
    h.shell().setLanguge("arabic", "2");
    EXPECT_EQ(bridge.languge, "arabic");
    EXPECT_EQ(bridge.str3, "2");
    // Resets the bridge along with the shell, so later tests find English.
    h.shell().setLanguge("english", "");
}

TEST(LanguageText, TheTouchRulesOfTheVariants) {
    ShellHarness h;
    h.start();
    h.advanceTo(kRouteAt);
    // self is whether the clip takes touches, children whether what lies inside it does. The two
    // are set separately: KitHelloNoTouchSelf turns off only the first.
    const struct {
        const char* cls;
        bool self, children;
    } rows[] = {{"KitHello", true, true}, {"KitHelloNoTouch", false, false}, {"KitHelloNoTouchSelf", false, true},
                {"StubCornerText", false, false}};
    for (const auto& row : rows) {
        auto clip = std::dynamic_pointer_cast<display::Clip>(h.classes().instantiate(row.cls));
        ASSERT_NE(clip, nullptr) << row.cls;
        EXPECT_EQ(clip->mouseEnabled(), row.self) << row.cls;
        EXPECT_EQ(clip->mouseChildren(), row.children) << row.cls;
    }
}

TEST(LanguageText, ThePreloaderSendsTheAdvertPanelsTextsToTheSavedLanguage) {
    ShellHarness h;
    h.prepareRecord([](record::Map& rec, StateFields&) {
        rec["languge"] = "arabic";
        rec["str3"] = "2";
    });
    h.start();
    h.advanceTo(kPreloaderAt);
    // Being made does not keep a clip on its first page for good; the preloader has moved these
    // three by this time.
    for (const char* name : {"adspanel.txt77", "adspanel.txt78", "adspanel.txt79"}) {
        EXPECT_EQ(h.find(name)->currentLabel(), "arabic") << name;
    }
    // Checks the text as well as the label, since a frame could have the right name and the wrong
    // words.
    EXPECT_EQ(pageText(*h.find("adspanel.txt78")), "ar:No video could be loaded");
    EXPECT_EQ(h.find("newReleaseButton.txt1")->currentLabel(), "arabic") << "the corner's text at ganalytics";
}

}  // namespace
}  // namespace qv::shell::test
