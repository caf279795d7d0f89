// The title screen: what each entry builds, the first-visit record, the presses and the
// home button, and the news button's rules on the title and on the gallery.
#include <gtest/gtest.h>

#include "platform/display/text_field.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

std::string firstText(display::DisplayObject* object) {
    if (!object) return "<none>";
    if (object->kind() == display::ObjectKind::Text) return static_cast<display::TextField*>(object)->text();
    return "<not a text field>";
}

// A launch that goes straight to the title.
void toTitle(ShellHarness& h, const std::function<void(record::Map&, StateFields&)>& more = {}) {
    h.prepareRecord([&](record::Map& rec, StateFields& f) {
        rec["LangEnter"] = true;
        if (more) more(rec, f);
    });
    h.start();
    h.advanceTo(kRouteAt);
    ASSERT_EQ(h.label(), "title1");
}

TEST(TitleScreen, EntryBuildsThePanelsAndTheFirstVisitIsSavedAtOnce) {
    ShellHarness h;
    toTitle(h);
    GameShell& shell = h.shell();
    ASSERT_NE(shell.Titlepanel, nullptr);
    EXPECT_EQ(firstText(shell.Titlepanel->getChildByName("txtCoins").get()), "50");
    EXPECT_EQ(firstText(shell.getChildByName("VerTxt").get()), shell.ver_bit);
    ASSERT_NE(shell.mcEarnCoins, nullptr);
    EXPECT_FALSE(shell.mcEarnCoins->visible());
    for (const char* holder : {"Hmc1", "Vmc1", "Smc1", "Wmc1", "earnmc1"}) {
        auto clip = h.find(holder);
        ASSERT_NE(clip, nullptr) << holder;
        ASSERT_EQ(clip->numChildren(), 1) << holder;
        EXPECT_FALSE(clip->getChildAt(0)->visible()) << holder;
    }
    EXPECT_FALSE(h.find("rewardPanel")->visible());
    EXPECT_FALSE(h.find("title_pic") && h.find("title_pic")->visibleOnStage());
    // The first visit ever: IEntered and the coins in the file, from this launch on.
    EXPECT_TRUE(shell.fields().IEntered);
    EXPECT_EQ(h.game().recordValue("IEntered"), nlohmann::json(true));
    EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(50));
}

TEST(TitleScreen, AVisitAfterTheFirstSavesNothingAndEveryVisitBuildsAfresh) {
    ShellHarness h;
    toTitle(h, [](record::Map& rec, StateFields&) { rec["IEntered"] = true; });
    GameShell& shell = h.shell();
    const std::size_t saves = shell.state().saveCount();
    auto firstPanel = shell.Titlepanel;
    auto firstEarn = shell.mcEarnCoins;
    // The home button goes through "moreg", which comes straight back.
    auto home = h.find("homebtn");
    ASSERT_NE(home, nullptr);
    h.tapAt(home->stageBounds().centre());
    EXPECT_EQ(h.label(), "title1");
    EXPECT_EQ(shell.tutPage, 3);
    EXPECT_NE(shell.Titlepanel, firstPanel);
    EXPECT_NE(shell.mcEarnCoins, firstEarn);
    EXPECT_EQ(h.find("earnmc1")->numChildren(), 1) << "the old earn-coins panel went";
    EXPECT_EQ(shell.state().saveCount(), saves);
}

TEST(TitleScreen, PressesActAsTheFingerGoesDown) {
    struct Case {
        const char* control;
        const char* screen;  // where the shell stands afterwards
    };
    const Case cases[] = {{"start_mc", "gameselection1"}, {"setting_mc", "settingpanel"},
                          {"earnbtn", "title1"}, {"earnbtn1", "title1"}, {"moreGames", "title1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ShellHarness h(StubOptions{}, {{"shell", {{"developerPage", "https://example.org/dev"}}}});
        toTitle(h);
        auto control = h.shell().Titlepanel->getChildByName(c.control);
        ASSERT_NE(control, nullptr);
        h.router().press(control->stageBounds().centre());
        EXPECT_EQ(h.label(), c.screen);
        h.router().release({1, 599});
        if (std::string(c.control) == "moreGames") {
            EXPECT_EQ(h.shell().UrlSGet1, "https://example.org/dev");
        }
    }
}

// The news button and its badge, decided at each entry of the title and of the gallery.
TEST(TitleScreen, NewsButtonFromThreeCompletedLevelsAndItsBadgeWhileACampaignRuns) {
    struct Case {
        int completed;
        const char* campaign;  // newGamelaunch
        bool getNow;
        bool news, badge;
    };
    const Case cases[] = {
        {2, "YES", false, false, false},
        {3, "", false, true, false},
        {3, "YES", false, true, true},
        {3, "YES", true, true, false},
        {30, "YES", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " " + c.campaign + (c.getNow ? " taken" : ""));
        ShellHarness h;
        toTitle(h, [&](record::Map& rec, StateFields&) {
            record::Map completed;
            for (int level = 1; level <= c.completed; ++level) completed["Game" + std::to_string(level)] = true;
            rec["completed"] = completed;
            rec["get_now"] = c.getNow;
            rec["story_var"] = true;
        });
        GameShell& shell = h.shell();
        // The feed arrives after the title was built: the title shows it at its next entry.
        shell.newGamelaunch = c.campaign;
        shell.gotoAndStop("moreg");
        ASSERT_EQ(h.label(), "title1");
        auto news = shell.Titlepanel->child<display::Clip>("news_btn");
        ASSERT_NE(news, nullptr);
        EXPECT_EQ(news->visible(), c.news);
        EXPECT_EQ(news->getChildByName("exm")->visible(), c.badge);
        shell.gotoAndStop("gameselection1");
        auto galleryNews = shell.child<display::Clip>("news_btn");
        ASSERT_NE(galleryNews, nullptr);
        EXPECT_EQ(galleryNews->visible(), c.news);
        EXPECT_EQ(galleryNews->getChildByName("exm")->visible(), c.badge);
    }
}

}  // namespace
}  // namespace qv::shell::test
