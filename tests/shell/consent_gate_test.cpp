// The advert-consent gate through the whole shell, one row of its table per case: the
// service's answers as the test gives them, then what the player is left with.
#include <gtest/gtest.h>

#include <functional>

#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using ads::ConsentStatus;
using State = ConsentGate::State;

// The time of the n-th frame tick after `now` (ticks fall on k * 1000 / 24 ms; one due at
// `now` itself has run already).
time::Millis nthTickAfter(time::Millis now, int n) {
    // Finds the first tick strictly after now. At now = 100, ticks 2 and 3 fall on 83 and 125, so
    // k ends as 3.
    std::int64_t k = 0;
    while (k * 1000 / 24 <= now) ++k;
    // Computed from the tick number and not by adding up a rounded step, so the rounding never
    // accumulates. With k = 3 and n = 2 this is 4000 / 24 = 166.
    return (k + n - 1) * 1000 / 24;
}
// pros of the wait popup, played from frame 2, reaches its last frame (118) 116 ticks later.
constexpr int kWaitTicks = 116;

// One row: play drives the service and the player, and the remaining fields are what Row compares
// afterwards. A check that fits no field is made inside play itself.
struct GateCase {
    const char* name;
    std::function<void(ShellHarness&)> play;  // after the preloader has asked for the update
    State state;
    // The count after the whole of play, so a second start caused by a later form shows as 2.
    int advertStarts;
    // Expected true only in rows where the service reports Obtained or the player dismisses a
    // form.
    bool consentShowed;
    bool formShowing;
    std::vector<std::string> calls;  // what the gate asked the service, in order
};

// Answers the update request the preloader has made. The step of 0 ms lets work due now run
// without moving the clock. A failed ASSERT leaves only this helper, so the rest of play still
// runs.
void answer(ShellHarness& h, bool ok, ConsentStatus status = ConsentStatus::Unknown, bool form = false) {
    ASSERT_TRUE(h.consent().answerUpdate(ok, status, form));
    h.advanceBy(0);
}
void load(ShellHarness& h, bool ok) {
    ASSERT_TRUE(h.consent().answerLoad(ok));
    h.advanceBy(0);
}
void dismiss(ShellHarness& h) {
    ASSERT_TRUE(h.consent().dismissForm());
    h.advanceBy(0);
}
// Sends the tap straight to the button instead of to a point on the stage, so it arrives even
// while adspanel is hidden.
void tapTestBtn(ShellHarness& h) {
    auto button = h.shell().findByPath("adspanel.test_btn");
    ASSERT_NE(button, nullptr);
    display::dispatchBubbling(*button, display::EventType::Tap, {0, 0});
}
bool popupShown(ShellHarness& h) { return h.shell().findByPath("consentrtpopup")->visible(); }
// 1 when the popup is at rest, 2 as soon as it opens.
int prosFrame(ShellHarness& h) { return h.find("consentrtpopup.pros")->currentFrame(); }

// Adverts start once the gate settles, even after a failed update. They stay off while a required
// form is loading or on screen, and also when that form fails to load.
const GateCase kCases[] = {
    {"UpdateFailed", [](ShellHarness& h) { answer(h, false); }, State::Done, 1, false, false, {"update"}},
    {"Obtained", [](ShellHarness& h) { answer(h, true, ConsentStatus::Obtained); }, State::Done, 1, true, false,
     {"update"}},
    {"RequiredWithFormLoading", [](ShellHarness& h) { answer(h, true, ConsentStatus::Required, true); },
     State::FormLoading, 0, false, false, {"update", "load"}},
    {"RequiredFormShown",
     [](ShellHarness& h) {
         answer(h, true, ConsentStatus::Required, true);
         // The form is shown as soon as it has loaded, with no further step by the player.
         load(h, true);
     },
     State::FormShown, 0, false, true, {"update", "load", "show"}},
    {"RequiredFormDismissed",
     [](ShellHarness& h) {
         answer(h, true, ConsentStatus::Required, true);
         load(h, true);
         dismiss(h);
     },
     State::Done, 1, true, false, {"update", "load", "show"}},
    {"RequiredFormFailedToLoad",
     [](ShellHarness& h) {
         answer(h, true, ConsentStatus::Required, true);
         // Settles the gate without starting adverts, unlike RequiredWithoutForm below, where
         // there was no form to load and they do start.
         load(h, false);
     },
     State::Done, 0, false, false, {"update", "load"}},
    {"RequiredWithoutForm", [](ShellHarness& h) { answer(h, true, ConsentStatus::Required, false); }, State::Done,
     1, false, false, {"update"}},
    {"NotRequired", [](ShellHarness& h) { answer(h, true, ConsentStatus::NotRequired, true); }, State::Done, 1,
     false, false, {"update"}},
    {"NotYetDetermined", [](ShellHarness& h) { answer(h, true, ConsentStatus::Unknown, true); }, State::Done, 1,
     false, false, {"update"}},
    {"DismissingHidesAVisibleAdspanel",
     [](ShellHarness& h) {
         answer(h, true, ConsentStatus::Required, true);
         load(h, true);
         // The panel starts hidden, so it is opened here to give the dismissal something to hide.
         h.shell().findByPath("adspanel")->setVisible(true);
         dismiss(h);
         EXPECT_FALSE(h.shell().findByPath("adspanel")->visible());
     },
     State::Done, 1, true, false, {"update", "load", "show"}},
    {"ReconsentShowsTheFormAndStartsNothingTwice",
     [](ShellHarness& h) {
         // No form is reported with this answer, yet the tap below still makes the gate ask for
         // one. Adverts start here, and the dismissal at the end must not start them again.
         answer(h, true, ConsentStatus::NotRequired);
         tapTestBtn(h);
         EXPECT_TRUE(popupShown(h));
         EXPECT_EQ(prosFrame(h), 2);
         EXPECT_EQ(h.shell().consentGate().state(), State::ReconsentLoading);
         load(h, true);
         // A form that loads closes the wait popup at once, without waiting for its animation.
         EXPECT_FALSE(popupShown(h));
         EXPECT_TRUE(h.consent().formShowing());
         dismiss(h);
     },
     State::Done, 1, true, false, {"update", "load", "show"}},
    {"ReconsentFormFailsAndTheWaitPopupEndsByItself",
     [](ShellHarness& h) {
         answer(h, false);
         tapTestBtn(h);
         load(h, false);
         EXPECT_TRUE(popupShown(h)) << "the popup stays until its animation ends";
         // Longer than the animation needs: 116 ticks at 24 a second are about 4833 ms.
         h.advanceBy(5000);
         EXPECT_FALSE(popupShown(h));
         EXPECT_EQ(prosFrame(h), 1);
     },
     State::Done, 1, false, false, {"update", "load"}},
    {"ReconsentFormLoadingAfterTheWaitPopupHasGoneIsStillShown",
     [](ShellHarness& h) {
         answer(h, true, ConsentStatus::Obtained);
         tapTestBtn(h);
         // Taken right after the tap, while pros stands on frame 2, so the 116 ticks are counted
         // from there.
         const time::Millis ends = nthTickAfter(h.now(), kWaitTicks);
         // One millisecond before the last tick, 115 have run: 2 + 115 = 117.
         h.advanceTo(ends - 1);
         EXPECT_TRUE(popupShown(h));
         EXPECT_EQ(prosFrame(h), 117);
         h.advanceTo(ends);
         EXPECT_FALSE(popupShown(h));
         EXPECT_EQ(prosFrame(h), 1);
         // The end of the popup does not cancel the request, so the form can still arrive.
         EXPECT_EQ(h.shell().consentGate().state(), State::ReconsentLoading);
         load(h, true);
         EXPECT_FALSE(popupShown(h));
     },
     State::FormShown, 1, true, true, {"update", "load", "show"}},
    {"ReconsentIsIgnoredBeforeTheGateHasSettled",
     [](ShellHarness& h) {
         // The update is still unanswered, so the tap opens no popup, and the row's list of calls
         // shows that no load was asked for.
         tapTestBtn(h);
         EXPECT_FALSE(popupShown(h));
         answer(h, true, ConsentStatus::NotRequired);
     },
     State::Done, 1, false, false, {"update"}},
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class ConsentGateTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(ConsentGateTable, Row) {
    const GateCase& c = GetParam();
    ShellHarness h;
    h.start();
    h.advanceTo(kPreloaderAt);
    // One update request is waiting by now, and it is the one the rows answer.
    EXPECT_EQ(h.consent().calls(), std::vector<std::string>{"update"});
    EXPECT_FALSE(h.shell().findByPath("adspanel")->visible()) << "adspanel starts hidden";
    EXPECT_FALSE(popupShown(h));
    c.play(h);
    EXPECT_EQ(h.shell().consentGate().state(), c.state);
    EXPECT_EQ(h.shell().advertStarts(), c.advertStarts);
    EXPECT_EQ(h.shell().s, c.advertStarts > 0);
    EXPECT_EQ(h.shell().fields().consent_showed, c.consentShowed);
    // The state record has to agree with the field. A missing entry reads as false, so rows
    // without consent pass whether or not it was ever written.
    EXPECT_EQ(h.shell().stateRecord()["consent_showed"].asBool(false), c.consentShowed);
    EXPECT_EQ(h.consent().formShowing(), c.formShowing);
    EXPECT_EQ(h.consent().calls(), c.calls);
    // Whatever the gate does, the route out of the preloader does not wait for it.
    h.advanceTo(std::max(h.now(), kRouteAt));
    // This includes the rows left with a form on screen or still loading.
    EXPECT_NE(h.label(), "preloader");
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ConsentGateTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST(ConsentGate, ConsentShowedReachesTheFileOnlyWithTheNextSave) {
    ShellHarness h;
    h.start();
    h.advanceTo(kRouteAt);
    answer(h, true, ConsentStatus::Obtained);
    // Absent, not false: the answer has changed the shell's state but nothing has been written
    // yet.
    EXPECT_EQ(h.game().recordValue("consent_showed"), std::nullopt);
    h.shell().storeData1();
    EXPECT_EQ(h.game().recordValue("consent_showed"), nlohmann::json(true));
}

TEST(ConsentGate, TheCloseButtonsHideTheirPanels) {
    ShellHarness h;
    h.start();
    h.advanceTo(kPreloaderAt);
    for (const char* holder : {"adspanel", "consentrtpopup"}) {
        auto clip = h.shell().findByPath(holder);
        // Both panels start hidden, so without this the check below would pass even if the button
        // did nothing.
        clip->setVisible(true);
        auto close = h.shell().findByPath(std::string(holder) + ".btnClose");
        display::dispatchBubbling(*close, display::EventType::Tap, {0, 0});
        EXPECT_FALSE(clip->visible()) << holder;
    }
}

}  // namespace
}  // namespace qv::shell::test
