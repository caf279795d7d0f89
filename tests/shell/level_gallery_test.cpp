// The level gallery: the story panel shown once, the tiles' pages from the record, the list
// of open levels, one save per build, the 500 ms and 300 ms delays, which touches enter a
// level, and the delayed calls dying with the gallery.
#include <gtest/gtest.h>

#include "shell/level_gallery.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using Edit = std::function<void(record::Map&, StateFields&)>;

// A launch to the title, then the start button: the gallery as the player first sees it.
void toGallery(ShellHarness& h, const Edit& more = {}) {
    h.prepareRecord([&](record::Map& rec, StateFields& f) {
        rec["LangEnter"] = true;
        rec["story_var"] = true;
        if (more) more(rec, f);
    });
    h.start();
    h.advanceTo(kRouteAt);
    ASSERT_EQ(h.label(), "title1");
    h.shell().gotoAndStop("gameselection1");
    ASSERT_EQ(h.label(), "gameselection1");
}

std::shared_ptr<LevelGallery> gallery(ShellHarness& h) { return h.find<LevelGallery>("TGame1"); }

std::shared_ptr<display::Clip> tile(ShellHarness& h, int level) {
    auto g = gallery(h);
    return g && g->gallery_items ? g->gallery_items->child<display::Clip>("a" + std::to_string(level)) : nullptr;
}

std::shared_ptr<display::Clip> storyPanel(ShellHarness& h) {
    auto holder = h.find("Stmc1");
    return holder && holder->numChildren() == 1 ? std::dynamic_pointer_cast<display::Clip>(holder->getChildAt(0)) : nullptr;
}

display::Point centreOf(const std::shared_ptr<display::Clip>& clip) { return clip->stageBounds().centre(); }

TEST(LevelGallery, TheStoryOpensByItselfOnTheFirstVisitOnly) {
    ShellHarness h;
    toGallery(h, [](record::Map& rec, StateFields&) { rec["story_var"] = false; });
    auto story = storyPanel(h);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->visible());
    EXPECT_EQ(h.game().recordValue("story_var"), nlohmann::json(true));
    h.tapAt(h.find("closebtn")->stageBounds().centre());
    EXPECT_FALSE(story->visible());
    EXPECT_EQ(h.label(), "gameselection1");
    h.shell().gotoAndStop("title1");
    h.shell().gotoAndStop("gameselection1");
    auto again = storyPanel(h);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, story) << "a new panel at every entry";
    EXPECT_FALSE(again->visible());
    // story_btn opens it at the top of the story, even after it was scrolled.
    auto content = h.find("mcContent");
    content->setY(-300);
    h.advanceBy(600);
    h.tapAt(centreOf(h.find("story_btn")));
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(content->y(), 0);
}

TEST(LevelGallery, TilesShowCompletedInProgressAndOpenFromTheRecord) {
    ShellHarness h;
    toGallery(h, [](record::Map& rec, StateFields&) {
        rec["completed"] = record::Map{{"Game1", true}, {"Game4", true}, {"Game5", false}};
        // The last entered level is 4 (completed: completed wins) and 9 was entered before.
        rec["arrcurrentLevel"] = record::Array{std::int32_t(0), std::uint32_t(9), 4.0};
    });
    for (int level = 1; level <= kLevelCount; ++level) {
        auto t = tile(h, level);
        ASSERT_NE(t, nullptr) << level;
        const int expected = level == 1 || level == 4 ? 3 : level == 9 ? 4 : 2;
        EXPECT_EQ(t->currentFrame(), expected) << "tile " << level;
    }
    EXPECT_EQ(h.game().recordValue("gCount1"), nlohmann::json(2));
}

TEST(LevelGallery, EveryBuildListsEachLevelOnceAndSavesOnce) {
    ShellHarness h;
    // An older record: some levels listed already, one of them as a real number, and one
    // number that is no level.
    toGallery(h, [](record::Map& rec, StateFields&) {
        rec["isWaitingTimeArr"] = record::Array{std::int32_t(1), 7.0, std::int32_t(99)};
        rec["mistakeRecover"] = true;  // the one-time repair of the list is done
    });
    GameShell& shell = h.shell();
    for (int visit = 0; visit < 3; ++visit) {
        const std::size_t saves = shell.state().saveCount();
        gallery(h)->gotoAndStop(LevelGallery::kRebuildPage);
        EXPECT_EQ(shell.state().saveCount(), saves + 1) << "one save after the loop";
    }
    auto listed = h.game().recordValue("isWaitingTimeArr");
    ASSERT_TRUE(listed && listed->is_array());
    EXPECT_EQ(listed->size(), 31u);  // 1, 7, 99, then the 28 missing levels
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_EQ(std::count(listed->begin(), listed->end(), nlohmann::json(level)), 1) << level;
    }
}

TEST(LevelGallery, ATapEntersItsLevelOnceAndOnlyAfterTheDelays) {
    ShellHarness h;
    toGallery(h, [](record::Map& rec, StateFields&) { rec["arrcurrentLevel"] = record::Array{}; });
    auto g = gallery(h);
    // Within the first 300 ms the blocker takes the touch; until 500 ms nothing starts.
    h.tapAt(centreOf(tile(h, 4)));
    h.advanceBy(400);
    EXPECT_FALSE(g->startFin);
    h.tapAt(centreOf(tile(h, 4)));
    EXPECT_EQ(h.label(), "gameselection1");
    h.advanceBy(100);
    EXPECT_TRUE(g->startFin);
    h.tapAt(centreOf(tile(h, 4)));  // a release and a click: one entry
    EXPECT_EQ(h.label(), "game page");
    EXPECT_EQ(h.shell().ssst(), 4);
    EXPECT_EQ(h.shell().levelEntry().str(), 4);
    EXPECT_EQ(g->st, 4);
    // The entry's marker: 41 zeros, then the level.
    ASSERT_EQ(h.shell().fields().arrcurrentLevel.size(), 42u);
    EXPECT_EQ(h.shell().fields().arrcurrentLevel.back().asInt(), 4);
    EXPECT_EQ(h.shell().fields().arrcurrentLevel.at(0).asInt(-1), 0);
}

TEST(LevelGallery, OnlyATouchThatBeganOnAControlAndDidNotMoveTheStripWorksIt) {
    struct Case {
        const char* what;
        std::function<void(ShellHarness&)> touch;
    };
    const Case cases[] = {
        {"a drag across the tiles",
         [](ShellHarness& h) {
             const display::Point from = centreOf(tile(h, 5));
             h.router().press(from);
             for (double dx = 20; dx <= 200; dx += 20) h.router().move({from.x - dx, from.y});
             h.router().move(from);  // and back over the tile it began on
             h.router().release(from);
         }},
        {"a finger that went down on the title's start button",
         [](ShellHarness& h) {
             h.shell().gotoAndStop("title1");
             h.router().press(centreOf(h.shell().Titlepanel->child<display::Clip>("start_mc")));
             h.advanceBy(600);
             h.router().release(centreOf(tile(h, 5)));
         }},
        {"a finger that went down beside the strip", [](ShellHarness& h) {
             h.router().press({30, 560});
             h.router().release(centreOf(tile(h, 5)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellHarness h;
        toGallery(h);
        h.advanceBy(600);
        c.touch(h);
        EXPECT_EQ(h.label(), "gameselection1") << "a level was entered";
        EXPECT_EQ(h.shell().ssst(), 1) << "no level chosen";
        EXPECT_TRUE(h.opened.empty());
    }
}

TEST(LevelGallery, TheOtherGamesOpenTheirStorePages) {
    ShellHarness h(StubOptions{}, {{"shell", {{"playNowPage", "https://example.org/now"},
                                               {"otherGamePages", {"https://example.org/1", "https://example.org/2",
                                                                   "https://example.org/3"}}}}});
    toGallery(h);
    h.advanceBy(600);
    auto strip = gallery(h)->gallery_items;
    // The strip's end: scrolled there first, then each control tapped in its place.
    gallery(h)->scroller()->setPercent(100);
    for (const char* name : {"m1", "m2", "m3", "play_now"}) h.tapAt(centreOf(strip->child<display::Clip>(name)));
    EXPECT_EQ(h.opened, (std::vector<std::string>{"https://example.org/1", "https://example.org/2",
                                                  "https://example.org/3", "https://example.org/now"}));
    EXPECT_EQ(h.shell().ssst(), 1) << "no level chosen";
}

TEST(LevelGallery, ItsDelayedCallsDieWithARebuildAndWithTheScreen) {
    ShellHarness h;
    toGallery(h);
    auto g = gallery(h);
    EXPECT_EQ(g->delayedCalls().pending(), 2u);  // 500 ms and 300 ms
    h.advanceBy(250);
    g->gotoAndStop(LevelGallery::kRebuildPage);
    EXPECT_EQ(g->delayedCalls().pending(), 2u) << "the first build's calls went";
    h.advanceBy(300);
    EXPECT_FALSE(g->startFin) << "500 ms after the rebuild, not after the first build";
    EXPECT_FALSE(g->getChildByName("level_panel")->visible());
    // Leaving the screen frees the gallery with its calls: nothing fires into it.
    std::weak_ptr<LevelGallery> gone = g;
    g.reset();
    h.shell().gotoAndStop("title1");
    EXPECT_TRUE(gone.expired());
    h.advanceBy(1000);
    EXPECT_EQ(h.label(), "title1");
}

TEST(LevelGallery, HomeButtonLeadsToTheTitle) {
    ShellHarness h;
    toGallery(h);
    h.advanceBy(600);
    h.tapAt(centreOf(gallery(h)->child<display::Clip>("Homebtn")));
    EXPECT_EQ(h.label(), "title1");
    EXPECT_EQ(h.shell().tutPage, 2) << "set by the gallery, kept by the title";
}

}  // namespace
}  // namespace qv::shell::test
