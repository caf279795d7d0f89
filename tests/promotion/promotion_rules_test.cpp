// The promotion's rules: the day counter and its edges, a clock set back, the variants'
// gates, the new-campaign reset, the version rule and the reminder with saturating sums.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/promotion/promotion_rules.h"

namespace qv::promotion {
namespace {

// Checks the promotion's rule functions, which need neither network nor clock because time, feed
// and progress are passed in. PromotionKeys is the state carried from call to call: dayCounter,
// resetForNewCampaign, pendingNotice, versionRule and reminderRule change it in place, so a test
// sets the keys, calls a rule and reads them back. The gate, version and download functions only
// answer questions about a variant and the feed.
constexpr double kStart = 1.8e12;  // some day in 2027, in ms since the epoch

// Less than one day since the start gives Day1, one day exactly already Day2, two days exactly
// LaterDays. An unset flag, a NaN start or a start in the future makes the counter begin again at
// now.
TEST(PromotionRules, TheDayCounterPicksItsVariantByElapsedTime) {
    struct Case {
        const char* name;
        bool stvalue;
        double entry;
        double now;
        Variant variant;
        double entryAfter;
    } cases[] = {
        {"first call starts it", false, 0, kStart, Variant::Day1, kStart},
        {"an unset start starts it", true, std::nan(""), kStart, Variant::Day1, kStart},
        {"just before a day", true, kStart, kStart + kDayMs - 1, Variant::Day1, kStart},
        {"exactly one day", true, kStart, kStart + kDayMs, Variant::Day2, kStart},
        {"exactly two days", true, kStart, kStart + 2 * kDayMs, Variant::LaterDays, kStart},
        {"a year on", true, kStart, kStart + 365 * kDayMs, Variant::LaterDays, kStart},
        {"a started counter ignores a set-back flag", false, kStart, kStart + 3 * kDayMs, Variant::Day1,
         kStart + 3 * kDayMs},
        {"a clock set back restarts it", true, kStart, kStart - 10 * kDayMs, Variant::Day1, kStart - 10 * kDayMs},
    };
    for (const Case& c : cases) {
        PromotionKeys keys;
        keys.stvalue = c.stvalue;
        keys.entry = c.entry;
        EXPECT_EQ(dayCounter(keys, c.now), c.variant) << c.name;
        EXPECT_TRUE(keys.stvalue) << c.name;
        // This is the old start if the count went on, or now if it began again. Exact comparison
        // is fine: whole milliseconds near 1.8e12 are far below 2^53, so a double holds them
        // without rounding.
        EXPECT_EQ(keys.entry, c.entryAfter) << c.name;
    }
}

TEST(PromotionRules, AClockSetBackDoesNotFreezeTheCounter) {
    PromotionKeys keys;
    // Started while the clock was a year ahead, then the clock was put right.
    dayCounter(keys, kStart + 365 * kDayMs);
    // The stored start lies a year after this time. The call moves it back to kStart, and the next
    // two calls count from there; had it stayed, the elapsed time would be negative for a year.
    EXPECT_EQ(dayCounter(keys, kStart), Variant::Day1);
    EXPECT_EQ(dayCounter(keys, kStart + kDayMs), Variant::Day2);
    EXPECT_EQ(dayCounter(keys, kStart + 2 * kDayMs), Variant::LaterDays);
}

TEST(PromotionRules, EachVariantHasItsGateVersionElementAndDownload) {
    PromotionFeed feed;
    feed.newGamelaunch = "YES";
    feed.NewgameNameId = "Other Game";
    // Two different versions, so that a variant reading the wrong element shows below.
    feed.Pallowind = 2;
    feed.Kestravel = 3;
    struct Case {
        Variant variant;
        std::string promoId;
        Progress progress;
        bool gate;
    } cases[] = {
        {Variant::Preloader, "own", {1, 0}, true},  // the preloader's gate is the name
        {Variant::Day1, "other", {1, 0}, false},
        {Variant::Day1, "other", {4, 0}, true},
        {Variant::Day1, "other", {1, 3}, true},
        {Variant::Day1, "own", {9, 9}, false},
        {Variant::Day2, "other", {1, 0}, true},
        {Variant::Day2, "own", {1, 0}, false},
        {Variant::LaterDays, "other", {1, 0}, true},
        {Variant::Quit, "other", {9, 2}, false},
        {Variant::Quit, "other", {1, 3}, true},
        {Variant::Quit, "own", {1, 3}, false},
    };
    // A promo id equal to "own" closes the gate in the Day1, Day2 and Quit rows whatever the
    // progress. Day1 also needs progress, and either count will do: 4 sessions or a LearderValue
    // of 3. Quit looks at LearderValue alone, so {9, 2} fails and {1, 3} passes.
    for (const Case& c : cases) {
        EXPECT_EQ(gateHolds(c.variant, feed, c.promoId, "own", c.progress), c.gate)
            << static_cast<int>(c.variant) << " " << c.promoId << " " << c.progress.SessionNumber << "/"
            << c.progress.LearderValue;
    }
    // A campaign for the running game itself closes the preloader's gate.
    feed.NewgameNameId = std::string(kCurrentGame);
    EXPECT_FALSE(gateHolds(Variant::Preloader, feed, "", "own", {}));
    EXPECT_EQ(packageVersionFor(Variant::Day1, feed), 2);
    EXPECT_EQ(packageVersionFor(Variant::Day2, feed), 2);
    EXPECT_EQ(packageVersionFor(Variant::LaterDays, feed), 3);
    // Quit downloads nothing, so it has no version to ask for and gets 0.
    EXPECT_EQ(packageVersionFor(Variant::Quit, feed), 0);
    EXPECT_FALSE(downloads(Variant::Preloader));
    EXPECT_FALSE(downloads(Variant::Quit));
    EXPECT_TRUE(downloads(Variant::Day2));
    EXPECT_FALSE(readsPromoId(Variant::Day1));
    EXPECT_TRUE(readsPromoId(Variant::LaterDays));
}

TEST(PromotionRules, ANewCampaignResetsTheReminderAndRestartsTheCounterAfterAReminder) {
    PromotionFeed feed;
    feed.newGamelaunch = "YES";
    feed.ChangeIdNewgame = "1";
    PromotionKeys keys;
    keys.stvalue = true;
    keys.entry = kStart;
    keys.remind_me = 2;
    keys.remindLater = keys.dont_showN = keys.get_now = true;
    resetForNewCampaign(keys, feed);
    // A cleared flag and a start of 0 are the state in which the next dayCounter call starts
    // afresh.
    EXPECT_FALSE(keys.stvalue);
    EXPECT_EQ(keys.entry, 0);
    EXPECT_EQ(keys.remind_me, 0);
    EXPECT_FALSE(keys.remindLater || keys.dont_showN || keys.get_now);

    PromotionKeys noReminder;
    noReminder.stvalue = true;
    noReminder.entry = kStart;
    noReminder.get_now = true;
    resetForNewCampaign(noReminder, feed);
    EXPECT_TRUE(noReminder.stvalue) << "the counter restarts only after a reminder";
    EXPECT_FALSE(noReminder.get_now);

    PromotionKeys untouched;
    untouched.get_now = true;
    untouched.ChangeIdNewCheck = "9";
    feed.ChangeIdNewgame = "10";  // compared as text: "9" is not below "10"
    // Text is compared character by character and '1' sorts before '9', so "10" does not count as
    // a newer campaign than "9".
    resetForNewCampaign(untouched, feed);
    EXPECT_TRUE(untouched.get_now);
    feed.newGamelaunch = "NO";
    feed.ChangeIdNewgame = "99";
    // An empty check value is below "99", so only the feed's "NO" can prevent the reset here.
    untouched.ChangeIdNewCheck = "";
    resetForNewCampaign(untouched, feed);
    EXPECT_TRUE(untouched.get_now) << "no campaign, no reset";
}

TEST(PromotionRules, APendingNoticeBecomesAReminder) {
    PromotionKeys keys;
    keys.promoshowed = 1;
    // Starting at the largest value makes the rule's own increment the one that would overflow.
    keys.remind_me = std::numeric_limits<std::int32_t>::max();
    pendingNotice(keys, {7, 0});
    EXPECT_EQ(keys.promoshowed, 2);
    // The current session is stored as the point from which reminderRule later counts launches.
    EXPECT_EQ(keys.SessionCheckFull, 7);
    EXPECT_TRUE(keys.remindLater);
    EXPECT_EQ(keys.remind_me, std::numeric_limits<std::int32_t>::max()) << "saturates";
    PromotionKeys other;
    other.promoshowed = 2;
    pendingNotice(other, {7, 0});
    // Comparing whole records catches a change to any field, not just the ones named above.
    PromotionKeys expected;
    expected.promoshowed = 2;
    EXPECT_EQ(other, expected) << "only a pending notice counts";
}

// The parts weigh 1000000, 1000 and 1, so 1.2.3 gives 1002003. A missing part counts as 0, and a
// part is capped at 999 to keep it out of its neighbour: 1.2000.3 gives 1000000 + 999000 + 3. Text
// of any other form in the table gives 0.
TEST(PromotionRules, TheAppVersionReadsAsANumberForTheVersionRule) {
    struct Case {
        const char* version;
        double number;
    } cases[] = {{"0.1.0", 1000}, {"1.2.3", 1002003}, {"1.10", 1010000}, {"1.9", 1009000}, {"2", 2000000},
                 {"1.2000.3", 1999003}, {"", 0}, {"1.2.3.4", 0}, {"1..2", 0}, {"v1", 0}, {"-1", 0}};
    for (const Case& c : cases) EXPECT_EQ(versionAsNumber(c.version), c.number) << c.version;
    // Read as a decimal fraction, 1.10 would be below 1.9.
    EXPECT_GT(versionAsNumber("1.10"), versionAsNumber("1.9"));

    PromotionKeys keys;
    versionRule(keys, "0.1.0");
    EXPECT_EQ(keys.PromotionDownloaded, 1);
    EXPECT_EQ(keys.lastVer, 1000);
    // Cleared by hand, so that a second call with the same version would be seen if it set the
    // flag again.
    keys.PromotionDownloaded = 0;
    versionRule(keys, "0.1.0");
    EXPECT_EQ(keys.PromotionDownloaded, 0) << "the same version counts once";
    // Text that is no version must not overwrite the last number, or the next start would look
    // like a new version.
    versionRule(keys, "no version");
    EXPECT_EQ(keys.lastVer, 1000);
}

TEST(PromotionRules, TheReminderComesDueAfterItsLaunchesWithoutOverflow) {
    PromotionFeed feed;
    feed.newGamelaunch = "YES";
    feed.MaxsessionIdNewgame = 3;
    // Keys in which nothing but the launch count and the variant's limit on reminders is left to
    // decide: a reminder is waiting, the package was had, and counting starts at session 10.
    auto pending = [] {
        PromotionKeys k;
        k.remindLater = true;
        k.PromotionDownloaded = 1;
        k.SessionCheckFull = 10;
        return k;
    };
    struct Case {
        const char* name;
        Variant variant;
        std::int32_t remind_me;
        std::int64_t session;
        std::int32_t maxSessions;
        std::int32_t sessionCheck;
        bool stillLater;
    } cases[] = {
        {"one launch short", Variant::Day2, 0, 13, 3, 10, true},
        {"due", Variant::Day2, 0, 14, 3, 10, false},
        {"five reminders end the day fetches'", Variant::Day2, 5, 99, 3, 10, true},
        {"the quit fetch takes them from five", Variant::Quit, 5, 14, 3, 10, false},
        {"the quit fetch not below five", Variant::Quit, 4, 14, 3, 10, true},
        {"huge counts never wrap to due", Variant::LaterDays, 0, 5, std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max(), true},
    };
    // A reminder is due once the session exceeds the stored session plus the allowed launches: 10
    // + 3 = 13, so 13 still waits and 14 is due. In the last row the sum is 4294967294, which in
    // 32 bits would wrap to -2 and make session 5 look due.
    for (const Case& c : cases) {
        PromotionKeys keys = pending();
        keys.remind_me = c.remind_me;
        keys.SessionCheckFull = c.sessionCheck;
        // The feed is shared by all rows, so its limit is set again each time.
        feed.MaxsessionIdNewgame = c.maxSessions;
        reminderRule(keys, c.variant, feed, {c.session, 0});
        EXPECT_EQ(keys.remindLater, c.stillLater) << c.name;
    }
    PromotionKeys notHad = pending();
    notHad.PromotionDownloaded = 0;
    // With no launches to wait for, session 99 is well past 10, so only PromotionDownloaded holds
    // the reminder back.
    feed.MaxsessionIdNewgame = 0;
    reminderRule(notHad, Variant::Day2, feed, {99, 0});
    EXPECT_TRUE(notHad.remindLater) << "not before the package was had";
}

}  // namespace
}  // namespace qv::promotion
