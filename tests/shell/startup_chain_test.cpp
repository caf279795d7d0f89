// The start-up chain on the virtual clock: the screens at their times, what each step leaves
// behind, the launch counter, the route out of the preloader and the Back key.
#include <gtest/gtest.h>

#include "platform/system/app_descriptor.h"
#include "platform/display/text_field.h"
#include "shell/jrv_logo.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

using nlohmann::json;

// A missing object or one of another kind gives a marker text, so a failed comparison prints the
// reason instead of crashing. The kind must be checked before the static_cast, which checks
// nothing itself.
std::string textIn(display::DisplayObject* object) {
    if (!object) return "<none>";
    if (object->kind() == display::ObjectKind::Text) return static_cast<display::TextField*>(object)->text();
    return "<not a text field>";
}

TEST(StartupChain, EachScreenAtItsTimeAndTheShellStopsOnEach) {
    ShellHarness h;
    h.start();
    // {time, screen}: the logo's 78 ticks, five steps of 200 ms, one of 500 ms, the packages
    // (all in at the preloader's own time here) and the last 100 ms.
    const std::pair<time::Millis, std::string> timeline[] = {
        {0, ""},
        {kDeclarationAt - 1, ""},
        {kDeclarationAt, "declaration"},
        {kDeclarationAt + 199, "declaration"},
        {kDeclarationAt + 200, "purchase"},
        {kDeclarationAt + 400, "ganalytics"},
        {kDeclarationAt + 600, "admob"},
        {kDeclarationAt + 800, "promote"},
        {kDeclarationAt + 1000, "coremob"},
        {kPreloaderAt - 1, "coremob"},
        {kPreloaderAt, "preloader"},
        {kRouteAt - 1, "preloader"},
        {kRouteAt, "lang"},
    };
    // The clock only moves forward, so the entries must stay in rising order of time. Pairs such
    // as 3449 and 3450 ms catch a screen that changes even one millisecond early or late.
    for (const auto& [t, screen] : timeline) {
        h.advanceTo(t);
        SCOPED_TRACE("at " + std::to_string(t) + " ms");
        EXPECT_EQ(h.label(), screen);
        if (screen.empty()) {
            // An empty label stands for the splash, so the frame number is checked as well to show
            // that the shell has not moved on to some other unlabelled frame.
            EXPECT_EQ(h.shell().currentFrame(), 1);
        }
        EXPECT_FALSE(h.shell().isPlaying());
    }
    // Five more seconds would be enough for a second run of the chain to show itself, since a full
    // run takes 4850 ms.
    h.advanceBy(5000);
    EXPECT_EQ(h.label(), "lang") << "the chain runs once";
}

TEST(StartupChain, TheLogoRestsUntilTheSplashPlaysItAndItsEndLeavesTheSplash) {
    ShellHarness h;
    h.start();
    auto logo = h.find<JrvLogo>("JRV");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->currentFrame(), 2);
    EXPECT_TRUE(logo->isPlaying());
    h.advanceTo(kDeclarationAt - 1);
    // At 3249 ms 77 ticks have passed, the last at about 3208 ms, so the logo is on frame 2 + 77 =
    // 79. The 78th tick falls at 3250 ms and brings frame 80, which stops the logo and moves the
    // shell on.
    EXPECT_EQ(logo->currentFrame(), 79);
    h.advanceTo(kDeclarationAt);
    EXPECT_EQ(logo->currentFrame(), 80);
    EXPECT_FALSE(logo->isPlaying());
    EXPECT_EQ(h.label(), "declaration");
}

TEST(StartupChain, FirstLaunchSavesAFreshRecordWithTheLaunchCounted) {
    ShellHarness h;
    h.start();
    EXPECT_EQ(h.game().recordValue("SessionNumber"), std::nullopt);
    h.advanceTo(kPreloaderAt - 1);
    // During the first launch the field holds 1, while the record saved by the end of start-up
    // holds 2. The saved number is thus one more than the launches so far, as the relaunch test
    // confirms with 3 and 4.
    EXPECT_EQ(h.shell().fields().SessionNumber, 1u);
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "Quorvane.conf")) << "created empty at the load";
    h.advanceTo(kRouteAt);
    EXPECT_EQ(h.game().recordValue("data"), json::object());
    EXPECT_EQ(h.game().recordValue("tcoin"), json(50));
    const auto session = h.game().recordValue("SessionNumber");
    ASSERT_TRUE(session.has_value());
    // The type needs its own check, because the JSON library compares numbers by value: a signed 2
    // would also equal json(2u).
    EXPECT_TRUE(session->is_number_unsigned());
    EXPECT_EQ(*session, json(2u));
    EXPECT_EQ(h.game().recordValue("EXIT_var"), json(true));
    const GameShell& shell = h.shell();
    EXPECT_EQ(shell.fields().languge, "english");
    EXPECT_TRUE(shell.fields().effctsound);
    EXPECT_EQ(shell.fields().totalCoins, 50);
}

TEST(StartupChain, AnalyticsStartAtDeclarationAndTheShellLogsThroughThePlatformSink) {
    ShellHarness h;
    h.start();
    // The event count of one further down shows that this call is dropped for good, not queued and
    // sent when the service starts.
    h.shell().logRatingEvent();  // before the service is started: not sent
    h.advanceTo(kDeclarationAt);
    EXPECT_TRUE(h.shell().analytics().started());
    h.shell().logLevelStartEvent("1");
    ASSERT_EQ(h.analytics.events().size(), 1u);
    EXPECT_EQ(h.analytics.events()[0].name, "LEVEL_START");
}

TEST(StartupChain, VersionAndIdsComeFromTheAppDescriptor) {
    ShellHarness h;
    h.start();
    h.advanceTo(kDeclarationAt);
    // The expected values are read from the descriptor, so a new version or id needs no change
    // here. Only the form of ver_bit is fixed: a "v", the version, then "-(64)".
    const system::AppDescriptor app = system::appDescriptor();
    EXPECT_EQ(h.shell().version, std::string(app.version));
    EXPECT_EQ(h.shell().CurrentVer, std::string(app.version));
    EXPECT_EQ(h.shell().MyAirID, std::string(app.id));
    EXPECT_EQ(h.shell().ver_bit, "v" + std::string(app.version) + "-(64)");
    EXPECT_EQ(textIn(h.shell().findByPath("VerTxt").get()), h.shell().ver_bit);
}

TEST(StartupChain, EachLaunchCountsOnceAndTheRouteFollowsLangEnter) {
    ShellHarness h;
    h.start();
    h.advanceTo(kRouteAt);
    ASSERT_EQ(h.label(), "lang");
    h.relaunch();
    // The clock runs on across a relaunch, so the wait is relative to now. The second launch
    // starts at 4850 ms and is checked at 9800 ms, 100 ms after its route is due.
    h.advanceBy(kRouteAt + 100);
    EXPECT_EQ(h.label(), "lang");
    EXPECT_EQ(h.game().recordValue("SessionNumber"), json(3u));

    // The file is edited while the previous game still exists, and the change takes effect only
    // when the relaunch loads it. This save keeps the session number and does not count as a
    // launch, so 3 becomes 4 and not 5.
    h.prepareRecord([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    h.relaunch();
    h.advanceBy(kRouteAt + 100);
    EXPECT_EQ(h.label(), "title1");
    EXPECT_EQ(h.game().recordValue("SessionNumber"), json(4u));
}

TEST(StartupChain, SavedValuesReplaceTheDefaultsOfTheDeclarationStep) {
    ShellHarness h;
    h.prepareRecord([](record::Map& rec, StateFields& fields) {
        fields.totalCoins = 120;  // the save writes tcoin from the balance
        record::Array spent;
        // A blank first entry makes the index equal to the level number, so that level 7's amount
        // is read back as SpentCount[7].
        spent.push("");
        for (int level = 1; level <= 101; ++level) spent.push(level == 7 ? 35 : 0);
        rec["SpentCount"] = spent;
        rec["puzzlevideo_var_111"] = true;
        // The digits after the underscore are a 1, then the level, then the part: 1308 is level
        // 30, part 8, and 111 is level 1, part 1. A wrong split would set another cell of
        // puzzlevideo_var.
        rec["puzzlevideo_var_1308"] = true;
        rec["languge"] = "japanese";
        rec["str3"] = "8";
    });
    h.start();
    h.advanceTo(kRouteAt);
    const StateFields& f = h.shell().fields();
    EXPECT_EQ(f.SpentCount[7].asInt(-1), 35);
    EXPECT_TRUE(f.puzzlevideo_var[1][1]);
    EXPECT_TRUE(f.puzzlevideo_var[30][8]);
    // An entry that was not saved stays false, so loading sets the named cells and not the whole
    // table.
    EXPECT_FALSE(f.puzzlevideo_var[2][1]);
    EXPECT_EQ(f.totalCoins, 120);
    EXPECT_EQ(f.languge, "japanese");
}

// Only Game1, Game3 and Game30 count, which gives 3. Game5 is false, Game31 is past the last level
// and "Game" has no number, so a count of the keys alone would give 6.
TEST(StartupChain, CompletedLevelsAreCountedAtThePurchaseStep) {
    ShellHarness h;
    h.prepareRecord([](record::Map& rec, StateFields&) {
        record::Map completed;
        completed["Game1"] = true;
        completed["Game3"] = true;
        completed["Game30"] = true;
        completed["Game5"] = false;
        completed["Game31"] = true;  // no such level
        completed["Game"] = true;
        rec["completed"] = completed;
        rec["LearderValue"] = 9;  // a stale count is recounted
    });
    h.start();
    // At 3449 ms the declaration screen is still up and holds the 9 from the file; the recount
    // comes with the next screen at 3450 ms. Both the field and the record must then be corrected,
    // or the stale count could be saved again.
    h.advanceTo(kDeclarationAt + 199);
    EXPECT_EQ(h.shell().fields().LearderValue, 9);
    h.advanceTo(kDeclarationAt + 200);
    EXPECT_EQ(h.shell().fields().LearderValue, 3);
    EXPECT_EQ(h.shell().stateRecord()["LearderValue"], record::Value(3));
}

TEST(StartupChain, TheNewReleaseCornerShowsFromGanalyticsToThePreloaderOnly) {
    ShellHarness h;
    h.start();
    // Reads the object's own visible flag, not whether it can be seen on the stage. There is no
    // null check, so a renamed piece would crash the test rather than fail it.
    auto shown = [&](const char* name) { return h.shell().findByPath(name)->visible(); };
    const std::pair<time::Millis, bool> steps[] = {
        {kDeclarationAt, false}, {kDeclarationAt + 200, false}, {kDeclarationAt + 400, true},
        {kPreloaderAt, true},    {kRouteAt, false},
    };
    // The four pieces must switch together: hidden at 3250 and 3450 ms, shown at 3650 and 4750 ms,
    // and hidden again at 4850 ms when the route is taken.
    for (const auto& [t, on] : steps) {
        h.advanceTo(t);
        SCOPED_TRACE(h.label());
        for (const char* name : {"OuterFrame", "newReleaseButton", "NewDummy", "OutMc"}) EXPECT_EQ(shown(name), on) << name;
    }
}

TEST(StartupChain, TheScreensAfterStartUpHideTheTitleArtAndTheExitDialogStartsClosed) {
    ShellHarness h;
    h.start();
    h.advanceTo(kPreloaderAt);
    EXPECT_TRUE(h.shell().findByPath("title_pic")->visible());
    // The title art is still visible at the preloader, so it is the move to the next screen that
    // hides it.
    h.advanceTo(kRouteAt);
    EXPECT_FALSE(h.shell().findByPath("title_pic")->visible());
    EXPECT_FALSE(h.shell().findByPath("exit_panel")->visible());
    EXPECT_FALSE(h.shell().findByPath("popupMc")->visible()) << "the pause popup is hidden at the splash";
}

TEST(StartupChain, TheBackKeyIsTheShellsFromThePreloaderOnAndChangesNothingThere) {
    ShellHarness h;
    h.start();
    h.advanceTo(kPreloaderAt - 1);
    EXPECT_FALSE(h.shell().buttonPressed()) << "before the preloader the platform's default applies";
    h.advanceTo(kPreloaderAt);
    // Back is pressed while the preloader is waiting out its last 100 ms. The key is taken, but
    // the label and Exit_count stay as they were, and the route to the language screen still comes
    // on time.
    h.game().onBack();
    EXPECT_TRUE(h.shell().buttonPressed());
    EXPECT_EQ(h.label(), "preloader");
    EXPECT_EQ(h.shell().Exit_count, 0);
    h.advanceTo(kRouteAt);
    EXPECT_EQ(h.label(), "lang");
}

TEST(StartupChain, TheDebugButtonEmptiesTheDebugText) {
    ShellHarness h;
    h.start();
    // The shell adds a line break after the message, so the expected text ends with one.
    h.shell().notifyurl("first line");
    EXPECT_EQ(textIn(h.shell().findByPath("inftxt").get()), "first line\n");
    auto btn = h.shell().findByPath("btn");
    // The button acts on Press, not on the Tap that other buttons in these tests receive. The text
    // was checked as filled just before, so the empty result must come from this event.
    display::dispatchBubbling(*btn, display::EventType::Press, {1, 541});
    EXPECT_EQ(textIn(h.shell().findByPath("inftxt").get()), "");
}

}  // namespace
}  // namespace qv::shell::test
