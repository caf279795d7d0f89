// The news panel, the leave-game dialog, the new-release corner's tap, share and the
// more-games icon in the whole shell on the art's packages: the counters within their
// tables whatever a record carried, each bar walking its list once, the update row, the
// dialog opening exactly the link it was opened for, and share with its text in the language.
#include <gtest/gtest.h>

#include "content/text_table.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

class News : public ::testing::Test {
protected:
    // A player who chose `languge` and completed three levels, on the title. Nothing answers
    // on the promotion's address, so no campaign runs.
    void launch(const std::function<void(record::Map&)>& edit = {}, const std::string& languge = "english") {
        harness = std::make_unique<ShellHarness>(
            QV_BUNDLE_DIR, nlohmann::json{{"ads", {{"consent", {{"status", "notRequired"}}}}},
                                          {"promotion", {{"base", "http://127.0.0.1:9"}, {"makerSite", "http://127.0.0.1:9"}}}});
        harness->prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = true;
            rec["languge"] = languge;
            record::Map completed;
            for (int n = 1; n <= 3; ++n) completed["Game" + std::to_string(n)] = true;
            rec["completed"] = completed;
            if (edit) edit(rec);
        });
        h().start();
        h().advanceTo(kPreloaderAt);
        ASSERT_TRUE(h().consent().answerUpdate(true, ads::ConsentStatus::NotRequired, false));
        h().advanceBy(200);
        ASSERT_EQ(h().label(), "title1");
    }
    ShellHarness& h() { return *harness; }
    GameShell& shell() { return h().shell(); }
    bool visible(const char* path) {
        auto object = shell().findByPath(path);
        if (!object) return false;
        for (auto* o = object.get(); o; o = o->parent()) {
            if (!o->visible()) return false;
        }
        return true;
    }
    void press(const std::string& path, display::EventType type = display::EventType::Press) {
        auto object = shell().findByPath(path);
        ASSERT_NE(object, nullptr) << path;
        display::dispatchBubbling(*object, type, object->stageBounds().centre());
    }
    int frameOf(const char* path) {
        auto clip = h().find<display::Clip>(path);
        return clip ? clip->currentFrame() : -1;
    }
    // The record in memory; the state file gets it with the next save.
    std::int32_t key(const char* name) { return shell().stateRecord().get(name).asInt(-1); }

    std::unique_ptr<ShellHarness> harness;
};

TEST_F(News, TheCountersStayInTheirTablesAndChooseLayoutAndUpdateRow) {
    struct Case {
        const char* name;
        std::int32_t one, two;
        bool newer;
        int page, item1, item2;
        bool row;
        double alpha;
        int rowText;
    } cases[] = {
        {"fresh", 1, 1, false, 1, 1, 1, false, 1, 0},
        {"bar 1 at its end", 20, 1, false, 1, 20, 1, true, 0.3, 1},
        {"out of range", 999, -5, false, 1, 20, 1, true, 0.3, 1},
        {"bar 2 at its end", 5, 14, false, 2, 5, 14, false, 1, 0},
        {"bar 2 past its end", 5, 40, false, 2, 5, 14, false, 1, 0},
        {"a newer version", 3, 3, true, 1, 3, 3, true, 1.0, 2},
        {"zero", 0, 0, false, 1, 1, 1, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch([&](record::Map& rec) {
            rec["fpromonews1"] = c.one;
            rec["fpromonews2"] = c.two;
        });
        if (c.newer) shell().version1 = "99.0";
        press("titlemc.news_btn");
        ASSERT_TRUE(visible("news_panel"));
        EXPECT_EQ(frameOf("news_panel"), c.page);
        EXPECT_EQ(frameOf("news_panel.gamebar1.m1"), c.item1);
        EXPECT_EQ(frameOf("news_panel.gamebar2.m1"), c.item2);
        EXPECT_EQ(shell().fields().fpromonews1, c.item1);
        EXPECT_EQ(shell().fields().fpromonews2, c.item2);
        EXPECT_FALSE(visible("news_panel.gamebar")) << "no campaign";
        EXPECT_TRUE(visible("news_panel.reach"));
        EXPECT_EQ(visible("news_panel.newupdate"), c.row);
        if (c.row) {
            EXPECT_DOUBLE_EQ(h().find<display::DisplayObject>("news_panel.newupdate.updatemc")->alpha(), c.alpha);
            EXPECT_EQ(frameOf("news_panel.newupdate.updtxt"), c.rowText);
        }
        press("news_panel.btnClose");
        EXPECT_FALSE(visible("news_panel"));
        EXPECT_TRUE(h().opened.empty());
    }
}

TEST_F(News, EachBarWalksItsListOnceAndThenRestsOnItsLastItem) {
    launch([](record::Map& rec) {
        rec["fpromonews1"] = 19;
        rec["fpromonews2"] = 13;
    });
    const auto& config = shell().promotion().config();
    press("titlemc.news_btn");
    press("news_panel.gamebar1.N1");
    press("news_panel.gamebar1.N1");
    EXPECT_EQ(h().opened, (std::vector<std::string>{config.newsBar1[18].link, config.newsBar1[19].link}));
    EXPECT_EQ(key("fpromonews1"), 20);
    EXPECT_EQ(h().game().recordValue("fpromonews1"), nlohmann::json(19)) << "not saved by the advance";
    EXPECT_EQ(frameOf("news_panel.gamebar1.m1"), 20);
    EXPECT_TRUE(visible("news_panel.newupdate")) << "the dimmed up-to-date row from item 20 on";
    h().opened.clear();

    press("news_panel.gamebar2.N1");
    EXPECT_EQ(key("fpromonews2"), 14);
    EXPECT_EQ(frameOf("news_panel"), 2) << "the second layout";
    press("news_panel.gamebar2.N1");
    EXPECT_EQ(h().opened, (std::vector<std::string>{config.newsBar2[12].link, config.newsBar2[13].link}));
    EXPECT_EQ(key("fpromonews2"), 14);
}

TEST_F(News, TheLeaveGameDialogOpensExactlyTheLinkItWasOpenedFor) {
    launch({}, "french");
    const auto& config = shell().promotion().config();
    shell().onclickmoreGames();
    ASSERT_TRUE(visible("askpanel"));
    EXPECT_EQ(h().find<display::Clip>("askpanel.txt1.txt1")->currentLabel(), "french");
    EXPECT_EQ(h().find<display::Clip>("askpanel.yes.no")->currentLabel(), "french");
    press("askpanel.no");
    EXPECT_FALSE(visible("askpanel"));
    EXPECT_TRUE(h().opened.empty()) << "no opens nothing";

    // The corner's tap: a new link replaces the old one; yes opens it once and clears it.
    shell().ReleasedGame();
    EXPECT_EQ(shell().UrlSGet1, config.cornerPage);
    press("askpanel.yes");
    EXPECT_FALSE(visible("askpanel"));
    EXPECT_EQ(h().opened, std::vector<std::string>{config.cornerPage});
    EXPECT_EQ(shell().UrlSGet1, "");
    bool logged = false;
    for (const auto& e : h().analytics.events()) logged |= e.name == "NEW_RELEASE";
    EXPECT_TRUE(logged);

    // Yes with no link: the dialog closes and nothing opens.
    shell().askFun1();
    press("askpanel.yes");
    EXPECT_FALSE(visible("askpanel"));
    EXPECT_EQ(h().opened.size(), 1u);

    // The more-games icon, wherever the art shows it, and the level-complete tile by its page.
    auto icon = h().classes().instantiateClip("moregame_icon_mc");
    ASSERT_NE(icon, nullptr);
    display::dispatchBubbling(*icon, display::EventType::Tap, {});
    EXPECT_EQ(h().opened.back(), config.moreGamesPage);
    auto tile = h().classes().instantiateClip("KitPromoTile");
    ASSERT_NE(tile, nullptr);
    tile->setName("promo1");
    shell().addChild(tile);
    tile->gotoAndStop(3);
    shell().newpromocongfun();
    EXPECT_EQ(h().opened.back(), config.tilePages[2]);
    EXPECT_EQ(h().opened.size(), 3u);
}

TEST_F(News, ShareSendsTryItNowInTheLanguageWithTheStorePage) {
    for (const char* languge : {"english", "french"}) {
        SCOPED_TRACE(languge);
        launch({}, languge);
        press("titlemc.share_btn");
        ASSERT_EQ(h().share().shared.size(), 1u);
        EXPECT_EQ(h().share().shared[0].link, shell().config().storePage);
        const std::string expected = std::string(shell().services().texts->text("share.text", languge));
        EXPECT_EQ(h().share().shared[0].text, expected);
        if (std::string(languge) == "english") { EXPECT_EQ(expected, "Try it now"); }
        EXPECT_TRUE(h().opened.empty());
    }
    // No share sheet on the device: the button only clicks.
    shell().services().share = nullptr;
    shell().share_btnFun();
    EXPECT_EQ(h().share().shared.size(), 1u);
}

}  // namespace
}  // namespace qv::shell::test
