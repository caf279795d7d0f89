// The desktop's rewarded videos: behaviour from the configuration, every answer a later event,
// the drawn video's countdown on timers alone, its close button, and the order of the
// events for each configured behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/local_rewarded_video_service.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace qv::ads {
namespace {

using nlohmann::json;

// Plays the drawn rewarded video through on a hand-driven scheduler and a real stage, so no real
// time passes. After the check of the configuration reader, the tests build a service and one
// unit, call load and show, tap the close button, and read the unit's callbacks from one shared
// log. An answer reaches the log only when the scheduler runs, so a test has to run or advance it
// before expecting a new entry. What is drawn is looked up on the stage by instance name, never
// asked of the service.
TEST(LocalRewardedConfig, ReadsItsSectionAndKeepsDefaultsForWhatIsMissingOrWrong) {
    // Rows that expect defaults compare with this object, so they follow the defaults if those
    // change. The spelled-out rows are positional and depend on the order of the fields: {false,
    // 20, 2, true, 3000, 0, false, false} runs from supported to rewardBeforeDismiss.
    const LocalRewardedConfig d;
    const struct {
        const char* name;
        json config;
        LocalRewardedConfig want;
    } rows[] = {
        {"empty", json::object(), d},
        {"everything",
         {{"ads",
           {{"rewarded",
             {{"supported", false}, {"loadDelayMs", 20}, {"loadFails", 2}, {"showFails", true}, {"videoMs", 3000},
              {"closableAfterMs", 0}, {"earlyCloseForfeits", false}, {"reward", "afterDismiss"}}}}}},
         {false, 20, 2, true, 3000, 0, false, false}},
        {"every load fails", {{"ads", {{"rewarded", {{"loadFails", true}}}}}},
         {true, 1000, LocalRewardedConfig::kEveryLoad, false, 15000, 5000, true, true}},
        {"no load fails", {{"ads", {{"rewarded", {{"loadFails", false}}}}}}, d},
        {"wrong types and words",
         {{"ads", {{"rewarded", {{"supported", "yes"}, {"loadDelayMs", "soon"}, {"reward", "later"}, {"loadFails", "x"}}}}}},
         d},
        {"negative values", {{"ads", {{"rewarded", {{"loadDelayMs", -5}, {"loadFails", -3}, {"videoMs", 0}}}}}},
         {true, 0, 0, false, 1, 5000, true, true}},
        {"section not an object", {{"ads", {{"rewarded", 3}}}}, d},
    };
    // loadFails takes a count or a boolean: true becomes kEveryLoad, and false means the default.
    // Numbers below the range are raised to its lower end, not replaced by the default: -5 and -3
    // become 0, and a videoMs of 0 becomes 1. A value of the wrong type or an unknown word leaves
    // that field at its default.
    for (const auto& row : rows) {
        const LocalRewardedConfig c = localRewardedConfig(row.config);
        EXPECT_EQ(c.supported, row.want.supported) << row.name;
        EXPECT_EQ(c.loadDelayMs, row.want.loadDelayMs) << row.name;
        EXPECT_EQ(c.failingLoads, row.want.failingLoads) << row.name;
        EXPECT_EQ(c.showFails, row.want.showFails) << row.name;
        EXPECT_EQ(c.videoMs, row.want.videoMs) << row.name;
        EXPECT_EQ(c.closableAfterMs, row.want.closableAfterMs) << row.name;
        EXPECT_EQ(c.earlyCloseForfeits, row.want.earlyCloseForfeits) << row.name;
        EXPECT_EQ(c.rewardBeforeDismiss, row.want.rewardBeforeDismiss) << row.name;
    }
}

class LocalRewardedTest : public ::testing::Test {
protected:
    // May be called again within a test to start over with another configuration. The service is
    // replaced before the unit, so a unit from an earlier call has to be reset first or it would
    // outlive its service.
    void make(LocalRewardedConfig config, std::string id = "unit") {
        service = std::make_unique<LocalRewardedVideoService>(scheduler, stage, config);
        service->initialize();
        unit = service->createRewardedVideo();
        ASSERT_NE(unit, nullptr);
        unit->setAdUnitId(std::move(id));
        // The failures put their code into the entry, so comparing the log also checks the code,
        // as in "loadFailed 3".
        unit->setEvents(RewardedVideoEvents{
            .loaded = [this] { log.push_back("loaded"); },
            .loadFailed = [this](int code) { log.push_back("loadFailed " + std::to_string(code)); },
            .opened = [this] { log.push_back("opened"); },
            .rewarded = [this] { log.push_back("rewarded"); },
            .dismissed = [this] { log.push_back("dismissed"); },
            .showFailed = [this](int code) { log.push_back("showFailed " + std::to_string(code)); },
        });
    }
    std::shared_ptr<display::DisplayObject> onStage(const std::string& path) { return stage.root().findByPath(path); }
    // The button is already on the stage while it is still hidden, so finding it is not enough and
    // its visibility has to be asked as well.
    bool closeShows() {
        auto button = onStage("rewardedVideo.closeBtn");
        return button && button->visibleOnStage();
    }
    // The tap is handed to the button itself instead of going through a pointer router, so a test
    // can send one while the button is hidden too.
    void tapClose() {
        auto button = onStage("rewardedVideo.closeBtn");
        ASSERT_NE(button, nullptr);
        display::dispatchBubbling(*button, display::EventType::Tap, {0, 0});
    }
    // "(none)" tells a missing field, or an object that is not a text field, from a field whose
    // text is empty.
    std::string countdown() {
        auto field = std::dynamic_pointer_cast<display::TextField>(onStage("rewardedVideo.countdown"));
        return field ? field->text() : "(none)";
    }

    // Members are destroyed in reverse order, so the unit goes before its service, and both go
    // before the stage and the scheduler they work with.
    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    std::unique_ptr<LocalRewardedVideoService> service;
    std::unique_ptr<RewardedVideoUnit> unit;
    std::vector<std::string> log;
};

TEST_F(LocalRewardedTest, EveryAnswerComesAfterTheCallNeverInsideIt) {
    // With a load delay of 0 and a button closable from the start, nothing but the scheduler's
    // turn separates a call from its answer.
    make({.loadDelayMs = 0, .videoMs = 1000, .closableAfterMs = 0});
    unit->load();
    EXPECT_TRUE(log.empty()) << "a load is answered later, even with no delay";
    scheduler.runDue();
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    unit->show();
    EXPECT_EQ(log.size(), 1u) << "opened comes later";
    EXPECT_NE(onStage("rewardedVideo"), nullptr) << "the video covers the game at once";
    scheduler.runDue();
    EXPECT_EQ(log.back(), "opened");
    // This is an early close, at 0 of 1000 ms, so under the default forfeit the dismissal is the
    // last event and no reward follows it.
    tapClose();
    EXPECT_EQ(log.back(), "opened") << "the dismissal comes later";
    EXPECT_NE(onStage("rewardedVideo"), nullptr) << "the panel goes after the tap's handlers";
    scheduler.runDue();
    EXPECT_EQ(log.back(), "dismissed");
    EXPECT_EQ(onStage("rewardedVideo"), nullptr);
}

// What the player does with the shown video: watch it to its end and then close it, or close
// it as soon as the close button shows.
enum class Watch { ToTheEnd, CloseEarly };

TEST_F(LocalRewardedTest, TheConfiguredBehavioursGiveTheirOrdersOfEvents) {
    // The rows leave out the load delay and the video's length, which the loop sets to 300 and
    // 1000 ms. The row closable after 999999 ms shows that the end of the video brings the button
    // out by itself: closing at the first chance then comes after the end, so the reward is earned
    // although early closing forfeits. A failed load leaves nothing to show, so the show that
    // follows fails with 4, while a configured show failure gives 0.
    const struct {
        const char* name;
        LocalRewardedConfig config;
        Watch watch;
        std::vector<std::string> events;
    } rows[] = {
        {"watched, reward before dismissal", {.closableAfterMs = 400}, Watch::ToTheEnd,
         {"loaded", "opened", "rewarded", "dismissed"}},
        {"watched, reward after dismissal", {.closableAfterMs = 400, .rewardBeforeDismiss = false}, Watch::ToTheEnd,
         {"loaded", "opened", "dismissed", "rewarded"}},
        {"closed early, forfeits", {.closableAfterMs = 400}, Watch::CloseEarly, {"loaded", "opened", "dismissed"}},
        {"closed early, still pays, before", {.closableAfterMs = 400, .earlyCloseForfeits = false}, Watch::CloseEarly,
         {"loaded", "opened", "rewarded", "dismissed"}},
        {"closed early, still pays, after",
         {.closableAfterMs = 400, .earlyCloseForfeits = false, .rewardBeforeDismiss = false}, Watch::CloseEarly,
         {"loaded", "opened", "dismissed", "rewarded"}},
        {"closable only at the end", {.closableAfterMs = 999999}, Watch::CloseEarly,
         {"loaded", "opened", "rewarded", "dismissed"}},
        {"every load fails", {.failingLoads = LocalRewardedConfig::kEveryLoad}, Watch::ToTheEnd,
         {"loadFailed 3", "showFailed 4"}},
        {"the show fails", {.showFails = true}, Watch::ToTheEnd, {"loaded", "showFailed 0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one fixture, so the events of the row before have to be cleared.
        log.clear();
        LocalRewardedConfig config = row.config;
        config.loadDelayMs = 300;
        config.videoMs = 1000;
        make(config);
        unit->load();
        scheduler.advanceBy(300);
        unit->show();
        scheduler.runDue();
        // In the rows where the load or the show fails no panel is drawn, and there is nothing to
        // watch or close.
        if (onStage("rewardedVideo")) {
            // Closing early: at the first moment the button shows; else after the end.
            for (int step = 0; step < 40 && !(row.watch == Watch::CloseEarly && closeShows()); ++step) {
                // An early closer stops before the fifth step, at 400 of 1000 ms, when the button
                // is first seen. A full watch breaks off after step 12, which is 1300 ms and past
                // the end. The limit of 40 steps ends the loop if the button never appears, and
                // the assertion below then reports it.
                scheduler.advanceBy(100);
                if (row.watch == Watch::ToTheEnd && step >= 12) break;
            }
            ASSERT_TRUE(closeShows());
            tapClose();
            // The first tap's dismissal is still waiting in the scheduler here, so the panel and
            // its button are there to take a second tap.
            tapClose();  // a double tap closes once
        }
        // Delivers the dismissal and a reward that may follow it, so the whole order can be
        // compared at once.
        scheduler.advanceBy(100);
        EXPECT_EQ(log, row.events);
        EXPECT_EQ(onStage("rewardedVideo"), nullptr);
        // The next row replaces the service, and this unit must be gone by then.
        unit.reset();
    }
}

TEST_F(LocalRewardedTest, LoadsAnswerAfterTheirDelayAndTheFirstConfiguredOnesFail) {
    // The failures are counted by loads answered, not by calls: the two calls below share one
    // failed answer, and the next load is already the one that succeeds.
    make({.loadDelayMs = 250, .failingLoads = 1});
    unit->load();
    unit->load();  // one load in flight: the second is answered by the first
    // 249 and then 1 ms pin the answer to exactly 250 ms after the first call; the second call
    // does not push it back.
    scheduler.advanceBy(249);
    EXPECT_TRUE(log.empty());
    scheduler.advanceBy(1);
    EXPECT_EQ(log, std::vector<std::string>{"loadFailed 3"});
    EXPECT_FALSE(unit->isLoaded());
    unit->load();
    scheduler.advanceBy(250);
    EXPECT_EQ(log.back(), "loaded");
    EXPECT_TRUE(unit->isLoaded());
    unit->show();
    // The loaded state is used up by the call itself, before the scheduler has delivered any event
    // of the show.
    EXPECT_FALSE(unit->isLoaded()) << "a video is shown once";
}

TEST_F(LocalRewardedTest, AUnitWithoutAnIdFailsItsLoads) {
    // No load is configured to fail here, so code 1 comes from the empty id alone; a configured
    // failure gives 3.
    make({.loadDelayMs = 0}, "");
    unit->load();
    scheduler.runDue();
    EXPECT_EQ(log, std::vector<std::string>{"loadFailed 1"});
}

TEST_F(LocalRewardedTest, TheCountdownRunsOnTimersWhileTheFrameRateIsZero) {
    make({.loadDelayMs = 0, .videoMs = 3000, .closableAfterMs = 1500});
    // At frame rate 0 a countdown driven by frames would stand still, so the changes below can
    // only come from timers.
    stage.setFrameRate(0);  // the game is paused under the video
    unit->load();
    scheduler.runDue();
    unit->show();
    scheduler.runDue();
    EXPECT_EQ(countdown(), "3");
    EXPECT_FALSE(closeShows());
    tapClose();  // a hidden button closes nothing
    // The text shows whole seconds left: 3000 ms reads "3", and after 1000 ms the remaining 2000
    // ms read "2". The button follows at 1500 ms, between two changes of the text.
    scheduler.advanceBy(1000);
    EXPECT_EQ(countdown(), "2");
    EXPECT_FALSE(closeShows());
    scheduler.advanceBy(500);
    EXPECT_TRUE(closeShows()) << "closable after 1500 ms";
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened"}));
    // At 3000 ms the reward comes without a close, because by default it is given before the
    // dismissal.
    scheduler.advanceBy(1500);
    EXPECT_EQ(log.back(), "rewarded");
    EXPECT_FALSE(onStage("rewardedVideo.countdown")->visibleOnStage()) << "the dial goes at the end";
    // Later children are drawn over earlier ones, so the last child of the root is the topmost.
    EXPECT_EQ(onStage("rewardedVideo"), stage.root().children().back()) << "above everything";
}

TEST_F(LocalRewardedTest, ASecondShowWhileAVideoShowsFailsAndTheFirstGoesOn) {
    make({.loadDelayMs = 0});
    unit->load();
    scheduler.runDue();
    unit->show();
    // Loading is allowed while a video shows, and it succeeds. That makes the second show fail
    // because the stage is taken, with code 5, and not for want of a loaded video, which would be
    // 4.
    unit->load();
    scheduler.runDue();
    unit->show();
    scheduler.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "loaded", "showFailed 5"}));
    // The one child is the first video's panel: the refused show neither added a second nor
    // removed the first.
    EXPECT_EQ(stage.root().numChildren(), 1);
}

TEST_F(LocalRewardedTest, AUnitThatGoesAwayTakesItsVideoAndAnswersNothingMore) {
    make({.loadDelayMs = 0, .videoMs = 1000});
    unit->load();
    scheduler.runDue();
    unit->show();
    // The unit goes while its "opened" is still waiting. The panel has to leave at once, without a
    // turn of the scheduler, and the waiting event must be dropped.
    unit.reset();
    EXPECT_EQ(onStage("rewardedVideo"), nullptr);
    // Far past the video's 1000 ms, so a timer left behind for the reward or the end would have
    // shown itself in the log.
    scheduler.advanceBy(5000);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
}

TEST_F(LocalRewardedTest, WithoutSupportThereAreNoUnits) {
    // Built without make(), whose assertion demands a unit.
    LocalRewardedVideoService off(scheduler, stage, {.supported = false});
    EXPECT_FALSE(off.isRewardedVideoSupported());
    EXPECT_EQ(off.createRewardedVideo(), nullptr);
}

}  // namespace
}  // namespace qv::ads
