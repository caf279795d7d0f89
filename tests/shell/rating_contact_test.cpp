// The rating prompt, the feedback panel, the contact page and the support mail in the whole
// shell, on the art's own packages: which completed levels ask, the two steps and what each
// answer settles and saves, the links each control opens (only configured ones), and the
// support mail following every confirmed language change.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using display::EventType;
using nlohmann::json;

// Each test launches the whole shell in a harness with a prepared record, steps the clock to the
// route out of the preloader, then calls shell functions or dispatches touches to objects found by
// path. The results are read back as visible panels, clip labels, saved record values, opened
// links and analytics events. The fixture owns one harness, and fresh() swaps in another where a
// case must not inherit the panels, record or opened links of the one before. The record has to be
// prepared before start().
const json kConfig = {{"ads", {{"consent", {{"status", "notRequired"}}}}}};
// The configuration above sets no store page, so this has to match the address the shell uses when
// a test configures none.
constexpr const char* kStore = "https://play.google.com/store/apps/details?id=air.com.quorvane.game";

class RatingContact : public ::testing::Test {
protected:
    // LangEnter is set before the edit runs, so an edit can still override it. With LangEnter true
    // the launch skips the language screen and lands on the title, which the last line demands. A
    // failed ASSERT here leaves only this helper, not the test that called it.
    void launch(const std::function<void(record::Map&, StateFields&)>& edit = {}) {
        h().prepareRecord([&](record::Map& rec, StateFields& f) {
            rec["LangEnter"] = true;
            if (edit) edit(rec, f);
        });
        h().start();
        h().advanceTo(kRouteAt);
        ASSERT_EQ(h().label(), "title1");
    }
    // The visibility check keeps a test from operating a control the player could not reach, such
    // as a button of the rating step that is currently hidden. The event bubbles, so a listener on
    // a parent receives it too.
    void touch(const std::string& path, EventType type) {
        auto object = h().shell().findByPath(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->visibleOnStage()) << path << " is not on the stage";
        display::dispatchBubbling(*object, type, {0, 0});
    }
    void press(const std::string& path) { touch(path, EventType::Press); }
    void tap(const std::string& path) { touch(path, EventType::Tap); }
    // False covers both a path that finds nothing and an object that exists but is not visible on
    // the stage.
    bool shown(const std::string& path) {
        auto object = h().shell().findByPath(path);
        return object && object->visibleOnStage();
    }
    // Events without an item_id are passed over by the count() test first, because at() throws on
    // a missing key.
    int ratingEvents() {
        const auto& events = h().analytics.events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.params.count("item_id") && e.params.at("item_id") == "RATE";
        }));
    }

    // A new launch on fresh storage, with its own configuration.
    void fresh(const json& config = kConfig) { run_ = std::make_unique<ShellHarness>(QV_BUNDLE_DIR, config); }
    // Looks up the current harness on every call. A reference taken from it dangles after the next
    // fresh(), so take one only afterwards.
    ShellHarness& h() { return *run_; }

private:
    // Built with the fixture, so a test with a single launch on the default configuration needs no
    // fresh().
    std::unique_ptr<ShellHarness> run_ = std::make_unique<ShellHarness>(QV_BUNDLE_DIR, kConfig);
};

// The rule is checked first as a plain function, including -1, 0 and 1, and then through the
// shell. 25 belongs to the list although it is not a prime: 25 leaves 1 when divided by 2 and by
// 3.
TEST_F(RatingContact, OnlyTheLevelsNeitherOneNorDivisibleByTwoOrThreeAsk) {
    std::vector<int> asking;
    for (int level = -1; level <= 31; ++level) {
        if (services::RatingPrompt::asksAfter(level)) asking.push_back(level);
    }
    EXPECT_EQ(asking, (std::vector<int>{5, 7, 11, 13, 17, 19, 23, 25, 29, 31}));

    launch();
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        h().shell().RateStrategy(level);
        const bool asks = std::find(asking.begin(), asking.end(), level) != asking.end();
        ASSERT_EQ(shown("RatePanel"), asks);
        if (!asks) continue;
        EXPECT_TRUE(shown("RatePanel.initRate"));
        EXPECT_FALSE(shown("RatePanel.playRate"));
        // Hiding the panel by hand answers nothing, so the question stays open and the next level
        // starts with no panel showing.
        h().find("RatePanel")->setVisible(false);
    }
}

// Each answer, from the prompt after level 5: where it leads, what it saves, what it opens.
TEST_F(RatingContact, TheAnswersOfBothSteps) {
    // The flags are the expected outcome: whether the question is settled, whether the feedback
    // panel follows, and whether the store page opens. Presses run in order, since the second
    // step's buttons become visible only after the yes of the first.
    const struct {
        const char* name;
        std::vector<const char*> presses;
        bool settled;
        bool feedback;
        bool store;
    } cases[] = {
        {"no: the feedback panel, asked again later", {"RatePanel.initRate.no"}, false, true, false},
        {"yes, then rate now", {"RatePanel.initRate.yes", "RatePanel.playRate.yes_btn"}, true, false, true},
        {"yes, then no thanks", {"RatePanel.initRate.yes", "RatePanel.playRate.no_btn"}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        launch();
        h().shell().RateStrategy(5);
        for (const char* control : c.presses) press(control);
        EXPECT_FALSE(shown("RatePanel"));
        EXPECT_EQ(shown("FeedPanel"), c.feedback);
        EXPECT_EQ(h().shell().fields().Rate_Now, c.settled);
        // An open question leaves the key absent from the saved record, which differs from a saved
        // false. After "no" the expected value is therefore nullopt, and after either answer of
        // the second step it is true.
        EXPECT_EQ(h().game().recordValue("Rate_Now"), c.settled ? std::optional<json>(true) : std::nullopt);
        EXPECT_EQ(h().opened, c.store ? std::vector<std::string>{kStore} : std::vector<std::string>{});
        EXPECT_EQ(ratingEvents(), c.store ? 1 : 0);
        // The next qualifying level asks again only while the question is open.
        if (shown("FeedPanel")) press("FeedPanel.latr_btn");
        // Level 7 qualifies just as level 5 does, so a panel that stays away here can only be due
        // to the settled answer.
        h().shell().RateStrategy(7);
        EXPECT_EQ(shown("RatePanel"), !c.settled);
    }
}

TEST_F(RatingContact, ASettledQuestionStaysSettledAfterARestart) {
    launch([](record::Map& rec, StateFields&) { rec["Rate_Now"] = true; });
    // All three levels would ask on an open question, so the stored Rate_Now alone keeps the panel
    // hidden.
    for (int level : {5, 7, 29}) h().shell().RateStrategy(level);
    EXPECT_FALSE(shown("RatePanel"));
}

TEST_F(RatingContact, TheFeedbackPanelLeadsToTheContactPageOnItsFirstPage) {
    launch();
    h().shell().RateStrategy(11);
    press("RatePanel.initRate.no");
    ASSERT_TRUE(shown("FeedPanel"));
    press("FeedPanel.email_btn");
    EXPECT_FALSE(shown("FeedPanel"));
    ASSERT_TRUE(shown("contactPage"));
    EXPECT_EQ(h().find("contactPage")->currentFrame(), 1);
    // The feedback panel's mail button only leads on to the contact page; a link opens from the
    // buttons there.
    EXPECT_TRUE(h().opened.empty());
}

// Every opener of the contact page, its page, and every button's link.
TEST_F(RatingContact, TheContactPageItsPagesAndItsLinks) {
    launch([](record::Map& rec, StateFields&) { rec["languge"] = "french"; });
    // The opener that shows page 2 runs first, so the two after it also prove that the page goes
    // back to 1 and is not left where the last visit ended.
    const struct {
        const char* name;
        std::function<void()> open;
        int page;
    } openers[] = {{"a support button", [&] { h().shell().ContactFun2(); }, 2},
                   {"the settings", [&] { h().shell().onShare(); }, 1},
                   {"the feedback panel", [&] { h().shell().contact_Queries(); }, 1}};
    for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        o.open();
        ASSERT_TRUE(shown("contactPage"));
        EXPECT_EQ(h().find("contactPage")->currentFrame(), o.page);
        EXPECT_EQ(h().find("contactPage.txt")->currentLabel(), "french");
        tap("contactPage.btnClose");
        EXPECT_FALSE(shown("contactPage"));
    }
    h().shell().ContactFun2();
    const struct {
        const char* button;
        const char* link;
    } links[] = {{"fbjrv", "https://www.facebook.com/quorvanegames"},
                 {"instajrv", "https://www.instagram.com/quorvanegames"},
                 {"tweetjrv", "https://x.com/quorvanegames"},
                 {"watsappjrv", "https://whatsapp.com/channel/quorvanegames"},
                 {"mailjrv", "mailto:support@quorvane.com?cc=feedback@quorvane.com,jrv@quorvane.com&subject="}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.button);
        // Emptied for each button, so the size of 1 below counts this tap alone.
        h().opened.clear();
        tap(std::string("contactPage.via.") + l.button);
        ASSERT_EQ(h().opened.size(), 1u);
        // rfind with position 0 matches only at the start, which makes this a prefix test. The
        // mail link goes on after "subject=" with text in the chosen language, and that part is
        // not compared here.
        EXPECT_EQ(h().opened[0].rfind(l.link, 0), 0u) << h().opened[0];
        EXPECT_TRUE(shown("contactPage")) << "the game goes on";
    }
}

// The four pages open only as configured web addresses; the mail only to a configured recipient.
TEST_F(RatingContact, AddressesThatAreNoConfiguredWebPageOpenNothing) {
    // An empty address, schemes other than a web page's, a host with a space in it and an address
    // with a single slash and no host.
    const char* bad[] = {"", "javascript:alert(1)", "file:///etc/passwd", "mailto:x@y.z", "intent://x#Intent;end",
                         "https://bad host/", "http:/nohost"};
    for (const char* address : bad) {
        SCOPED_TRACE(address);
        // The given configuration replaces the default one entirely, so the consent part is copied
        // over. The empty supportMail covers the mail button in the same round.
        fresh({{"ads", kConfig["ads"]},
               {"shell", {{"socialPage", address}, {"photoPage", address}, {"microblogPage", address},
                          {"messagingLink", address}, {"supportMail", ""}}}});
        launch();
        h().shell().ContactFun2();
        for (const char* button : {"fbjrv", "instajrv", "tweetjrv", "watsappjrv", "mailjrv"}) {
            tap(std::string("contactPage.via.") + button);
        }
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(h().opened.empty()) << h().opened.front();
    }
}

// The support mail follows the language on every route that confirms one.
TEST_F(RatingContact, EveryConfirmedLanguageChangeReachesTheSupportMail) {
    // launch() cannot serve these routes: it expects the title, while a record with LangEnter
    // false stops on the language screen.
    const struct {
        const char* name;
        bool langEnter;
        bool cloudCheck1;
    } routes[] = {{"first confirmation", false, false}, {"from the settings", true, false},
                  {"after the cloud check", true, true}};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.name);
        fresh();
        ShellHarness& run = h();
        run.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["LangEnter"] = r.langEnter;
            rec["CloudCheck1"] = r.cloudCheck1;
        });
        run.start();
        run.advanceTo(kRouteAt);
        EXPECT_EQ(run.shell().rating().contact().supportMail().subj, "Regarding Issue/Feedback");
        // Only a confirmed record has to be sent back to the language screen; the first launch is
        // already there.
        if (r.langEnter) run.shell().gotoAndStop("lang");
        display::dispatchBubbling(*run.shell().findByPath("langmc1.l4"), EventType::Tap, {0, 0});  // French
        display::dispatchBubbling(*run.shell().findByPath("Titlecontinue1"), EventType::Tap, {0, 0});
        EXPECT_EQ(run.shell().rating().contact().supportMail().subj, "Concernant un problème/avis");
        // The link is percent-encoded, so the space in the greeting appears as %20.
        EXPECT_NE(run.shell().rating().contact().mailLink().find("Bonjour%20JRV"), std::string::npos);
    }
    // A level's language panel confirms through the shell's langChange.
    fresh();
    launch();
    // The second argument is the language's number as text, in the same scheme as the buttons: l4
    // is French and stores "4".
    h().shell().setLanguge("german", "5");
    h().shell().langChange();
    EXPECT_EQ(h().shell().rating().contact().supportMail().subj, "Betreff: Problem/Feedback");
}

// The direct rate button opens the store and logs the event like "rate now" in the prompt, but
// leaves Rate_Now false, so later qualifying levels can still ask.
TEST_F(RatingContact, TheRateButtonsOpenTheStorePageWithTheRatingEvent) {
    launch();
    h().shell().rateusFun();
    EXPECT_EQ(h().opened, std::vector<std::string>{kStore});
    EXPECT_EQ(ratingEvents(), 1);
    EXPECT_FALSE(h().shell().fields().Rate_Now) << "only the prompt settles the question";
}

}  // namespace
}  // namespace qv::shell::test
