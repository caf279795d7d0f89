// The automation driver against a small hand-built stage: paths, taps, expectations and
// the failing line it reports.
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation_driver.h"
#include "display/display_test_kit.h"
#include "platform/display/text_field.h"
#include "platform/ads/local_rewarded_video_service.h"
#include "platform/input/pointer_router.h"

namespace qv::app {
namespace {

using namespace qv::display;
using namespace qv::display::testkit;

class DriverTest : public ::testing::Test {
protected:
    DriverTest() : stage(scheduler), router(stage) {
        // root > holder(unnamed) > menu > play (60×40 at 100,100 inside menu at 200,50)
        auto holder = std::make_shared<Clip>();
        menu = std::make_shared<Clip>();
        menu->construct();
        menu->setName("menu");
        menu->setPosition(200, 50);
        play = std::make_shared<Shape>(box(60, 40));
        play->setName("play");
        play->setPosition(100, 100);
        menu->addChild(play);
        auto label = std::make_shared<TextField>();
        label->setName("label");
        label->setText("Play now");
        menu->addChild(label);
        // The holder has no name and cannot be part of a path, so finding menu.play means
        // searching below the root's direct children.
        holder->addChild(menu);
        stage.root().addChild(holder);

        DriverHooks h;
        h.scheduler = &scheduler;
        h.stage = &stage;
        // The hooks reach the fixture through this pointer; the driver that keeps them is the last
        // member and so is destroyed first.
        h.press = [this](Point p) { router.press(p); };
        h.release = [this](Point p) { router.release(p); };
        h.move = [this](Point p) { router.move(p); };
        h.back = [this] { log.push_back("back"); };
        h.background = [this] { log.push_back("background"); };
        h.foreground = [this] { log.push_back("foreground"); };
        h.mainClip = [this] { return menu.get(); };
        // Answers for whole top-level keys only. For a path such as levels.L1.done the driver has
        // to ask for "levels" and walk the rest itself. An empty result means the record is
        // absent.
        h.record = [](const std::string& key) -> std::optional<nlohmann::json> {
            // Stored as an unsigned integer, so a script's 50.0 matches only if numbers are
            // compared by value and not by type.
            if (key == "tcoin") return nlohmann::json(50u);
            if (key == "data") return nlohmann::json::object();
            if (key == "ratio") return nlohmann::json(0.5);
            // The JSON library throws by default when it prints a string that is not UTF-8, so the
            // driver's failure message has to get by without that.
            if (key == "damaged") return nlohmann::json(std::string("caf\xe9"));  // not UTF-8
            if (key == "levels") return nlohmann::json::parse(R"({"L1": {"done": true, "coins": 3}, "L2": 7})");
            return std::nullopt;
        };
        // The return type is written out because a lambda would otherwise return a copy of the
        // vector, not the fixture's own one, which the tests go on filling.
        h.linksOpened = [this]() -> const std::vector<std::string>& { return links; };
        h.soundsStarted = [this]() -> const std::vector<std::string>& { return sounds; };
        // Read at the time of asking, so a test can set the flag after the driver is built.
        h.quitRequested = [this] { return quit; };
        driver = std::make_unique<AutomationDriver>(std::move(h));
    }

    ScriptOutcome run(const std::string& text) {
        std::istringstream in(text);
        return driver->run(in);
    }

    time::Scheduler scheduler;
    Stage stage;
    input::PointerRouter router;
    std::shared_ptr<Clip> menu;
    std::shared_ptr<Shape> play;
    std::vector<std::string> log;
    std::vector<std::string> links, sounds;
    bool quit = false;
    std::unique_ptr<AutomationDriver> driver;
};

TEST_F(DriverTest, TapHitsTheCentreOfANestedObjectFoundBreadthFirst) {
    std::vector<Point> taps;
    play->addEventListener(EventType::Tap, "t", [&](const Event& e) { taps.push_back(e.stage); });
    const auto outcome = run("# comment\n\ntap menu.play\n");
    ASSERT_TRUE(outcome.ok) << outcome.why;
    ASSERT_EQ(taps.size(), 1u);
    // Along x: menu at 200, play at 100 inside it, and half of the width 60 give 330. Along y: 50,
    // 100 and half of 40 give 170.
    EXPECT_DOUBLE_EQ(taps[0].x, 330);
    EXPECT_DOUBLE_EQ(taps[0].y, 170);
}

TEST_F(DriverTest, WaitAdvancesTheVirtualClockRunningTimersOnTheWay) {
    std::vector<time::Millis> fired;
    // The recorded times show that the clock stops at each timer on its way: this one sees 200,
    // not the 1000 at which the wait ends.
    scheduler.callAfter(200, [&] { fired.push_back(scheduler.now()); });
    scheduler.callAfter(1600, [&] { fired.push_back(scheduler.now()); });
    ASSERT_TRUE(run("wait 1000\n").ok);
    EXPECT_EQ(fired, (std::vector<time::Millis>{200}));
    // This wait ends at exactly 1600, and a timer due at that very moment still runs within it.
    ASSERT_TRUE(run("wait 600\n").ok);
    EXPECT_EQ(fired, (std::vector<time::Millis>{200, 1600}));
}

TEST(DriverWait, WhileTheNetworkIsBusyVirtualTimeMovesBesideRealWaits) {
    time::Scheduler scheduler;
    Stage stage(scheduler);
    // Without frames the one timer below is all the scheduler has to run.
    stage.setFrameRate(0);
    int busyFor = 0;        // virtual ms the pretend transfer still needs
    int realWaits = 0;
    std::vector<time::Millis> seen;
    DriverHooks h;
    h.scheduler = &scheduler;
    h.stage = &stage;
    h.networkBusy = [&] { return busyFor > 0; };
    // The pretend transfer goes on only through these calls: 50 ms at 5 ms each are used up after
    // ten.
    h.waitForNetwork = [&](int ms) {
        ++realWaits;
        busyFor -= ms;
    };
    // A timer starts the transfer half-way through the wait; its completion is a timer too.
    scheduler.callAfter(100, [&] {
        busyFor = 50;
        seen.push_back(scheduler.now());
    });
    AutomationDriver driver(std::move(h));
    // A single command returns a reason only when it fails, so false means it held.
    ASSERT_FALSE(driver.runCommand("wait 1000"));
    // The time spent on the network counts towards the wait and is not added to it.
    EXPECT_EQ(scheduler.now(), 1000);
    EXPECT_EQ(seen, (std::vector<time::Millis>{100}));
    EXPECT_EQ(realWaits, 10) << "50 ms of transfer, waited for in 5 ms steps";
}

TEST_F(DriverTest, LifecycleCommandsReachTheGame) {
    ASSERT_TRUE(run("key back\nbackground\nforeground\n").ok);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "background", "foreground"}));
}

TEST_F(DriverTest, ExpectationsThatHold) {
    // Some of these hold for less plain reasons. "Hidden" is also true of an object that does not
    // exist. The text of menu is found in the label inside it. Objects compare without regard to
    // the order of their keys. null stands for an absent record, also where the path goes on below
    // something that is not an object: L2 is the number 7, so L2.deeper is absent.
    const auto outcome = run(
        "expect visible menu.play\n"
        "expect hidden nothing_here\n"
        "expect text menu.label Play now\n"
        "expect text menu Play now\n"
        "expect screen 1\n"
        "expect record tcoin 50\n"
        "expect record tcoin 50.0\n"
        "expect record data {}\n"
        "expect record ratio 0.5\n"
        "expect record levels.L1.done true\n"
        "expect record levels.L1 {\"coins\": 3, \"done\": true}\n"
        "expect record missing null\n"
        "expect record levels.L3 null\n"
        "expect record levels.L2.deeper null\n");
    EXPECT_TRUE(outcome.ok) << outcome.line << ": " << outcome.why;
}

struct FailingLine {
    const char* script;  // the second line of the script
    const char* why;  // a part of the reason
};

class DriverFailures : public DriverTest, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(DriverFailures, StopAtTheFailingLineAndSayWhy) {
    // The failing line stands between two good ones: the first makes its number 2, and the last
    // would leave "back" in the log if the run went on.
    const std::string script = std::string("wait 10\n") + GetParam().script + "\nkey back\n";
    const auto outcome = run(script);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.line, 2);
    EXPECT_NE(outcome.why.find(GetParam().why), std::string::npos) << outcome.why;
    EXPECT_TRUE(log.empty()) << "lines after the failure must not run";
}

// The long wait is the largest signed 64-bit number; with the clock already at 10, adding it would
// overflow, so it is refused like a word. The reason for the damaged record is checked only up to
// the byte that is not UTF-8. Cases are named by index because test names cannot hold spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverFailures,
    ::testing::Values(FailingLine{"tap menu.nothing", "no object"},
                      FailingLine{"expect visible nothing", "no object"},
                      FailingLine{"expect text menu.label Stop", "'Play now'"},
                      FailingLine{"expect record tcoin 51", "is 50"},
                      FailingLine{"expect record missing 1", "absent"},
                      FailingLine{"expect record damaged \"cafe\"", "is \"caf"},
                      FailingLine{"expect record tcoin {nope", "not JSON"},
                      FailingLine{"expect record levels.L1.coins 4", "'levels.L1.coins' is 3"},
                      FailingLine{"expect record levels.L9.coins 4", "'levels.L9.coins' is absent"},
                      FailingLine{"expect record tcoin null", "not absent"},
                      FailingLine{"expect link", "needs the start"},
                      FailingLine{"expect link https://", "none at all"},
                      FailingLine{"expect sound click", "none at all"},
                      FailingLine{"expect quit", "not asked to quit"},
                      FailingLine{"expect quit now", "no argument"},
                      FailingLine{"expect screen intro", "not 'intro'"},
                      FailingLine{"expect frame menu.play 1", "not a clip"},
                      FailingLine{"wait soon", "milliseconds"},
                      FailingLine{"wait 9223372036854775807", "milliseconds"},
                      FailingLine{"tapat 10", "X and Y"},
                      FailingLine{"key home", "unknown key"},
                      FailingLine{"dance", "unknown command"}),
    [](const ::testing::TestParamInfo<FailingLine>& info) { return "Line" + std::to_string(info.index); });

// Each `expect link` and `expect sound` looks only at what happened after the previous one of
// its kind, whether that one held or not.
TEST_F(DriverTest, LinksAndSoundsAreExpectedSinceTheLastExpectationOfTheirKind) {
    links = {"https://example.org/privacy", "mailto:help@example.org?cc=a"};
    sounds = {"click", "arrowsnd"};
    // The mailto link is the second, so the search may pass over earlier ones. After a hit the
    // cursor goes to the end of the list, not just behind the hit: arrowsnd was never asked for,
    // yet it counts as seen.
    ASSERT_TRUE(run("expect link mailto:help@\nexpect sound click\n").ok);
    const auto again = run("expect link https://example.org\n");
    EXPECT_FALSE(again.ok) << "the privacy link was before the last expect link";
    EXPECT_FALSE(run("expect sound arrowsnd\n").ok) << "seen by the last expect sound";

    links.push_back("https://store.example.org/app");
    sounds.push_back("finish");
    // Only "finish" is new here. The failure moves the cursor too, so the click added below is the
    // single new sound for the next check.
    const auto wrong = run("expect sound click\n");
    ASSERT_FALSE(wrong.ok);
    EXPECT_NE(wrong.why.find("there were: finish"), std::string::npos) << wrong.why;
    sounds.push_back("click");
    // No link was expected since the store link was added, so it is still new; the sound checks in
    // between did not touch the links' cursor.
    EXPECT_TRUE(run("expect link https://store.\nexpect sound click\n").ok);

    // `expect nolink` shares the cursor: nothing new holds it, a new link fails it once.
    EXPECT_TRUE(run("expect nolink\n").ok);
    links.push_back("https://other.example.org/");
    const auto handed = run("expect nolink\n");
    ASSERT_FALSE(handed.ok);
    EXPECT_NE(handed.why.find("https://other.example.org/"), std::string::npos) << handed.why;
    EXPECT_TRUE(run("expect nolink\n").ok);
}

TEST_F(DriverTest, QuitIsExpectedOnceTheGameAskedForIt) {
    quit = true;
    EXPECT_TRUE(run("expect quit\nexpect quit\n").ok) << "a quit asked for stays asked for";
}

TEST_F(DriverTest, HiddenObjectsCannotBeTappedAndCountAsHidden) {
    // Only the parent is hidden, while play keeps its own flag, so the driver has to take the
    // parents into account.
    menu->setVisible(false);
    EXPECT_TRUE(run("expect hidden menu.play\n").ok);
    const auto outcome = run("tap menu.play\n");
    EXPECT_FALSE(outcome.ok);
    // The path still leads to an object, so the reason is its visibility and not "no object".
    EXPECT_NE(outcome.why.find("not visible"), std::string::npos);
}

TEST_F(DriverTest, PressAndReleaseApartMakeNoTapOnAnotherObject) {
    int taps = 0, presses = 0;
    play->addEventListener(EventType::Tap, "t", [&](const Event&) { ++taps; });
    play->addEventListener(EventType::Press, "p", [&](const Event&) { ++presses; });
    // The press falls on play, which covers 300 to 360 across and 150 to 190 down; the release at
    // 5, 5 is outside it. A tap needs both on the same object, so only the press is heard.
    ASSERT_TRUE(run("press menu.play\nwait 100\nreleaseat 5 5\n").ok);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace qv::app

namespace qv::app {
namespace {

// A script closes the desktop's drawn rewarded video by its instance names, as a player would.
TEST(DriverAndVideo, AScriptClosesTheDrawnVideoByTappingItsCloseButton) {
    time::Scheduler scheduler;
    display::Stage stage(scheduler);
    input::PointerRouter router(stage);
    // A control of the game under the video.
    auto under = std::make_shared<Shape>(box(200, 200));
    under->setName("under");
    // Covers 200 to 400 both ways, so the script's tap at 300, 300 would hit its middle if the
    // video let it through.
    under->setPosition(200, 200);
    int underTaps = 0;
    under->addEventListener(EventType::Tap, "count", [&](const Event&) { ++underTaps; });
    stage.root().addChild(under);
    ads::LocalRewardedVideoService service(scheduler, stage,
                                           {.loadDelayMs = 0, .videoMs = 2000, .closableAfterMs = 1000});
    auto unit = service.createRewardedVideo();
    unit->setAdUnitId("unit");
    std::vector<std::string> events;
    // The other callbacks stay empty, and the unit loads and opens without them.
    unit->setEvents({.rewarded = [&] { events.push_back("rewarded"); },
                     .dismissed = [&] { events.push_back("dismissed"); }});
    unit->load();
    scheduler.runDue();
    // The scheduler is not run after this: the panel is drawn within the call, so the script can
    // see it at once.
    unit->show();
    DriverHooks h;
    h.scheduler = &scheduler;
    h.stage = &stage;
    h.press = [&](display::Point p) { router.press(p); };
    h.release = [&](display::Point p) { router.release(p); };
    AutomationDriver driver(std::move(h));
    // The first three lines hold, with 2000 ms left shown as "2". The run is meant to fail at the
    // last one, where the driver refuses to tap a hidden button.
    std::istringstream script(
        "expect visible rewardedVideo\n"
        "expect text rewardedVideo.countdown 2\n"
        "tapat 300 300\n"
        "tap rewardedVideo.closeBtn\n");
    EXPECT_FALSE(driver.run(script).ok) << "the close button is hidden before 1 s";
    EXPECT_EQ(underTaps, 0) << "the video keeps touches from the game below";
    // The first wait reaches 1000 ms, when the button appears with half of the video still to run.
    // The tap only asks for the dismissal; waiting 0 ms lets the scheduler deliver it and take the
    // panel away before the last line looks.
    std::istringstream rest(
        "wait 1000\n"
        "tap rewardedVideo.closeBtn\n"
        "wait 0\n"
        "expect hidden rewardedVideo\n");
    const ScriptOutcome outcome = driver.run(rest);
    EXPECT_TRUE(outcome.ok) << outcome.line << ": " << outcome.why;
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"}) << "closed early: no reward";
}

}  // namespace
}  // namespace qv::app
