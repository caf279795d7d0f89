// Order and timing of the scheduler and the frame clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/frame_ticker.h"
#include "platform/time/scheduler.h"

using qv::time::FrameTicker;
using qv::time::Millis;
using qv::time::Scheduler;

// Runs Scheduler and FrameTicker on simulated time: nothing waits, and callbacks run while
// advanceTo moves the clock forward. The tests log which callbacks ran, or the time each one saw,
// and compare that with exact values. FrameTicker is built on a Scheduler, so its ticks come from
// the same advanceTo calls.
TEST(Scheduler, RunsByDueTimeThenByOrderOfScheduling) {
    Scheduler s;
    std::vector<std::string> log;
    s.callAfter(200, [&] { log.push_back("b200"); });
    s.callAfter(100, [&] { log.push_back("a100"); });
    s.callAfter(200, [&] { log.push_back("c200"); });
    s.callAt(0, [&] { log.push_back("now"); });
    s.advanceTo(150);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a100"}));
    // A task due exactly at the target time is included in the advance.
    s.advanceTo(200);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a100", "b200", "c200"}));
    EXPECT_EQ(s.now(), 200);
}

TEST(Scheduler, HandlerSeesItsOwnDueTimeAndChainedDelaysAddUp) {
    Scheduler s;
    std::vector<Millis> seen;
    // Five chained 200 ms steps, as a start-up chain would schedule them.
    std::function<void()> step = [&] {
        seen.push_back(s.now());
        // Inside a handler now() is that handler's due time, not the 5000 being advanced to, so
        // the second step lands on 200 + 200 = 400. The function refers to itself by reference and
        // must outlive the advance.
        if (seen.size() < 5) s.callAfter(200, step);
    };
    s.callAfter(200, step);
    s.advanceTo(5000);
    EXPECT_EQ(seen, (std::vector<Millis>{200, 400, 600, 800, 1000}));
}

TEST(Scheduler, RepeatingTimerKeepsItsPhaseAndCanCancelItself) {
    Scheduler s;
    std::vector<Millis> seen;
    // Declared before the callback so that the callback can read the id, which is assigned before
    // the first run at 1000.
    qv::time::TimerId id = 0;
    id = s.callEvery(1000, [&] {
        seen.push_back(s.now());
        if (seen.size() == 3) s.cancel(id);
    });
    s.advanceTo(10000);
    EXPECT_EQ(seen, (std::vector<Millis>{1000, 2000, 3000}));
    EXPECT_FALSE(s.pending(id));
}

TEST(Scheduler, CancelledTimersNeverRunEvenWhenCancelledByAnEarlierHandler) {
    Scheduler s;
    int ran = 0;
    const auto later = s.callAfter(100, [&] { ++ran; });
    s.callAfter(100, [&] { ++ran; });
    s.callAfter(50, [&] { EXPECT_TRUE(s.cancel(later)); });
    s.advanceTo(100);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(s.cancel(later));
}

TEST(Scheduler, TaskScheduledForNowInsideAHandlerRunsInTheSameAdvance) {
    Scheduler s;
    std::vector<int> order;
    s.callAfter(10, [&] {
        order.push_back(1);
        // Due at 10 + 0 = 10, level with the second task but scheduled after it, so it runs third.
        s.callAfter(0, [&] { order.push_back(3); });
    });
    s.callAfter(10, [&] { order.push_back(2); });
    s.advanceTo(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(FrameTicker, TicksAtExactMultiplesOfTheFramePeriod) {
    Scheduler s;
    std::vector<Millis> ticks;
    FrameTicker ticker(s, [&] { ticks.push_back(s.now()); });
    ticker.setFrameRate(24);
    s.advanceTo(1000);
    ASSERT_EQ(ticks.size(), 24u);
    // Tick n falls at n * 1000 / 24 rounded down: 41, 83, 125 and so on to 1000. Adding a rounded
    // 41 each time would drift, reaching only 984 at tick 24.
    EXPECT_EQ(ticks.front(), 41);
    EXPECT_EQ(ticks[1], 83);
    EXPECT_EQ(ticks.back(), 1000);
}

TEST(FrameTicker, RateZeroStopsAndANewRateRestartsFromThePresent) {
    Scheduler s;
    int count = 0;
    FrameTicker ticker(s, [&] { ++count; });
    ticker.setFrameRate(24);
    s.advanceTo(500);
    const int before = count;
    ticker.setFrameRate(0);
    s.advanceTo(5000);
    EXPECT_EQ(count, before);
    ticker.setFrameRate(24);
    s.advanceTo(5041);
    // Counting restarts at 5000, so the first new tick is due at 5041; the time spent stopped is
    // not made up.
    EXPECT_EQ(count, before + 1);
}

TEST(FrameTicker, ATickMayChangeTheRate) {
    Scheduler s;
    int count = 0;
    // Set before setFrameRate starts the ticks, so the callback never finds it null.
    FrameTicker* self = nullptr;
    FrameTicker ticker(s, [&] {
        if (++count == 2) self->setFrameRate(0);
    });
    self = &ticker;
    ticker.setFrameRate(24);
    s.advanceTo(2000);
    // Left running, 24 frames a second would give 48 ticks by 2000.
    EXPECT_EQ(count, 2);
}
