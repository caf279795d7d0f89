// Pictures of the rating prompt's two steps, the feedback panel and the contact page's two
// pages over the title, in Latin (with the longest labels: Turkish, Malay), right-to-left, CJK
// and Cyrillic script, written to
// out/screens/ of the build tree for people to look at.
#include <gtest/gtest.h>

#include "shell/screen_shot.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

TEST(RatingContactScreens, ThePromptTheFeedbackPanelAndTheContactPage) {
    for (const char* languge : {"english", "arabic", "japanese", "russian", "turkish", "malay"}) {
        SCOPED_TRACE(languge);
        ShellHarness h(QV_BUNDLE_DIR, {{"ads", {{"consent", {{"status", "notRequired"}}}}}});
        h.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["languge"] = languge;
            rec["LangEnter"] = true;
        });
        h.start();
        h.advanceTo(kRouteAt);
        ASSERT_EQ(h.label(), "title1");
        const std::string name = languge;
        auto press = [&](const char* path) {
            auto object = h.shell().findByPath(path);
            ASSERT_NE(object, nullptr) << path;
            display::dispatchBubbling(*object, display::EventType::Press, {0, 0});
            h.advanceBy(100);
        };

        h.shell().RateStrategy(5);
        h.advanceBy(100);
        EXPECT_EQ(h.find("RatePanel.initRate.en_txt3")->currentLabel(), languge);
        save(h, "rating-ask-" + name + ".png");
        press("RatePanel.initRate.yes");
        EXPECT_EQ(h.find("RatePanel.playRate.yes_btn")->currentLabel(), languge);
        save(h, "rating-store-" + name + ".png");
        press("RatePanel.playRate.no_btn");

        h.shell().askFeed();
        h.advanceBy(100);
        EXPECT_EQ(h.find("FeedPanel.email_btn")->currentLabel(), languge);
        save(h, "feedback-" + name + ".png");
        press("FeedPanel.latr_btn");

        h.shell().onShare();
        h.advanceBy(100);
        save(h, "contact-page1-" + name + ".png");
        h.shell().ContactFun2();
        h.advanceBy(100);
        save(h, "contact-page2-" + name + ".png");
    }
}

}  // namespace
}  // namespace qv::shell::test
