// The scriptable consent functions: requests wait for the test, answers come as later events.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/scriptable_consent_service.h"

namespace qv::ads {
namespace {

// Plays both sides of the consent service: the calls a game makes and the answers a test gives. An
// answer method accepts an answer only while a request waits for one, and the callback runs when
// the scheduler is next advanced, even by 0 ms. A form must be loaded before it can be shown, and
// showing it uses it up.
TEST(ScriptableConsentService, AnswersArriveOnTheNextAdvanceInRequestOrder) {
    time::Scheduler scheduler;
    ScriptableConsentService s(scheduler);
    std::vector<std::string> heard;
    s.requestConsentInfoUpdate([&](bool ok) { heard.push_back(ok ? "update ok" : "update failed"); });
    s.loadConsentForm([&](bool ok) { heard.push_back(ok ? "first load" : "first failed"); });
    s.loadConsentForm([&](bool ok) { heard.push_back(ok ? "second load" : "second failed"); });
    EXPECT_EQ(s.waitingLoads(), 2u);
    EXPECT_TRUE(s.answerUpdate(true, ConsentStatus::Required, true));
    // Waiting loads are answered oldest first, so this failure goes to the first request and the
    // success after it to the second.
    EXPECT_TRUE(s.answerLoad(false));
    EXPECT_TRUE(s.answerLoad(true));
    EXPECT_FALSE(s.answerLoad(true)) << "nothing waits any more";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(s.consentStatus(), ConsentStatus::Unknown) << "the status changes with the answer's delivery";
    scheduler.advanceBy(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"update ok", "first failed", "second load"}));
    EXPECT_EQ(s.consentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(s.isConsentFormAvailable());
}

TEST(ScriptableConsentService, OnlyALoadedFormShowsAndItsDismissalIsALaterEvent) {
    time::Scheduler scheduler;
    ScriptableConsentService s(scheduler);
    EXPECT_FALSE(s.showConsentForm([] {}));
    // A load may come with an empty callback; its answer still makes the form ready to show.
    s.loadConsentForm({});
    s.answerLoad(true);
    scheduler.advanceBy(0);
    int dismissed = 0;
    EXPECT_TRUE(s.showConsentForm([&] { ++dismissed; }));
    EXPECT_TRUE(s.formShowing());
    EXPECT_TRUE(s.dismissForm());
    // The form stops showing with the first dismissal, although its callback has not run yet, so a
    // second one finds nothing to dismiss.
    EXPECT_FALSE(s.dismissForm());
    EXPECT_EQ(dismissed, 0);
    scheduler.advanceBy(0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(s.showConsentForm([] {})) << "the form was used up";
    // The record holds the requests, including the two refused shows, but not the test's own
    // answers or dismissals.
    EXPECT_EQ(s.calls(), (std::vector<std::string>{"show", "load", "show", "show"}));
}

TEST(ScriptableConsentService, AFailedUpdateKeepsTheStatus) {
    time::Scheduler scheduler;
    ScriptableConsentService s(scheduler);
    // Starts empty so that a callback that never ran is not taken for one that reported false.
    std::optional<bool> got;
    s.requestConsentInfoUpdate([&](bool ok) { got = ok; });
    // The status and the form's availability passed along with a failure are dropped when it is
    // delivered.
    s.answerUpdate(false, ConsentStatus::Obtained, true);
    scheduler.advanceBy(0);
    EXPECT_EQ(got, std::optional<bool>(false));
    EXPECT_EQ(s.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(s.isConsentFormAvailable());
}

}  // namespace
}  // namespace qv::ads
