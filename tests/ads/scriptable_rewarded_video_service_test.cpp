// The tests' rewarded videos: answers only when the test gives them, and then as later events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/scriptable_rewarded_video_service.h"

namespace qv::ads {
namespace {

// Steps one unit through a failed load, a good load, a show and its end, with the test giving the
// answers through the service. Each answer method returns whether there was something to answer,
// and the unit's callbacks run only at the scheduler's next turn. A unit's destruction cancels
// what is still on its way to it.
TEST(ScriptableRewarded, AnswersAreLaterEventsAndOnlyForWhatWasAsked) {
    time::Scheduler scheduler;
    ScriptableRewardedVideoService service(scheduler);
    EXPECT_FALSE(service.answerLoad(true)) << "no unit yet";
    auto unit = service.createRewardedVideo();
    ASSERT_NE(unit, nullptr);
    std::vector<std::string> log;
    unit->setEvents({.loaded = [&] { log.push_back("loaded"); },
                     .loadFailed = [&](int code) { log.push_back("failed " + std::to_string(code)); },
                     .opened = [&] { log.push_back("opened"); },
                     .rewarded = [&] { log.push_back("rewarded"); },
                     .dismissed = [&] { log.push_back("dismissed"); },
                     .showFailed = [&](int code) { log.push_back("showFailed " + std::to_string(code)); }});
    unit->setAdUnitId("u1");
    EXPECT_FALSE(service.answerLoad(true)) << "no load asked for";
    EXPECT_FALSE(service.open()) << "nothing shown";
    unit->load();
    // The second argument is the failure code, and it reaches the callback as "failed 2".
    EXPECT_TRUE(service.answerLoad(false, 2));
    EXPECT_TRUE(log.empty());
    scheduler.runDue();
    unit->load();
    ASSERT_TRUE(service.answerLoad(true));
    scheduler.runDue();
    EXPECT_TRUE(unit->isLoaded());
    unit->show();
    // The service keeps no order of its own: the reward given before the opening is also delivered
    // before it.
    EXPECT_TRUE(service.reward());  // any order the test likes
    EXPECT_TRUE(service.open());
    EXPECT_TRUE(service.dismiss());
    EXPECT_EQ(log, (std::vector<std::string>{"failed 2", "loaded"}));
    scheduler.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"failed 2", "loaded", "rewarded", "opened", "dismissed"}));
    // The first show used up the loaded video, so this one fails with 4 by itself, without an
    // answer from the test.
    unit->show();  // nothing loaded
    scheduler.runDue();
    EXPECT_EQ(log.back(), "showFailed 4");
    // Both shows are recorded, the failed one too, while setting the events leaves no entry.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"create", "id u1", "load", "load", "show", "show"}));
    // Accepted while the unit lives, but the unit is destroyed before the scheduler's turn, so the
    // reward is never delivered.
    EXPECT_TRUE(service.reward());
    unit.reset();
    scheduler.runDue();
    EXPECT_EQ(log.back(), "showFailed 4") << "a unit that went away hears nothing";
}

}  // namespace
}  // namespace qv::ads
