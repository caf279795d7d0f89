// The app's own updates in the whole shell, on the art's packages, with the offers feed
// served by a loopback asset server: the store's update check at start-up, the update prompt
// for a newer version, the reward paid once on the updated app, and feeds that fail or are
// hostile leaving start-up as it was and the state file without a trace of them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "net/local_asset_server.h"
#include "platform/display/text_field.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

constexpr const char* kFeedPath = "multipleoffers/SeasonalOfferXML.xml";

nlohmann::json configFor(const qv::testing::LocalAssetServer& server) {
    return {{"ads", {{"consent", {{"status", "notRequired"}}}}},
            {"shell", {{"offersFeedBase", "http://127.0.0.1:" + std::to_string(server.port())}}}};
}

std::string feedOf(const std::string& version) {
    return "<?xml version=\"1.0\"?>\n<offers><quorvanev7 id=\"9.9\"/><quorvanev8 id=\"" + version +
           "\"/><other id=\"x\"/></offers>\n";
}

// Real time passes for the loopback server while the virtual clock moves in small steps.
void pumpUntil(ShellHarness& h, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        if (h.http().activeCount() > 0) {
            h.http().waitForActivity(5);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        h.advanceBy(5);
    }
    ASSERT_TRUE(done()) << "the feed never ended";
}

// A launch from the second one on: through the start-up to the title, the feed answered.
// `appVersion`, when given, stands for an older app (set before the feed is read).
void launchToTitle(ShellHarness& h, const char* appVersion = nullptr, bool relaunch = false) {
    if (relaunch) {
        h.relaunch();
    } else {
        h.start();
    }
    const time::Millis at = h.now();
    h.advanceTo(at + kDeclarationAt + 100);
    if (appVersion) h.shell().CurrentVer = appVersion;
    pumpUntil(h, [&] { return h.shell().updatePrompt().feedRequested() && h.http().activeCount() == 0; });
    if (h.now() < at + kPreloaderAt) h.advanceTo(at + kPreloaderAt);
    ASSERT_TRUE(h.consent().answerUpdate(true, ads::ConsentStatus::NotRequired, false));
    h.advanceBy(200);
    ASSERT_EQ(h.label(), "title1");
}

void tap(ShellHarness& h, const std::string& path) {
    auto object = h.shell().findByPath(path);
    ASSERT_NE(object, nullptr) << path;
    display::dispatchBubbling(*object, display::EventType::Tap, object->stageBounds().centre());
}

bool visible(ShellHarness& h, const char* name) {
    auto clip = h.find(name);
    return clip && clip->visible();
}

void enteredBefore(ShellHarness& h) {
    h.prepareRecord([](record::Map& rec, StateFields&) {
        rec["LangEnter"] = true;
        rec["IEntered"] = true;
    });
}

TEST(UpdatePrompt, ANewerVersionPromptsAndTheUpdatedAppPaysFiftyOnce) {
    qv::testing::LocalAssetServer server;
    server.addFile(kFeedPath, feedOf("0.1"));
    ShellHarness h(QV_BUNDLE_DIR, configFor(server));
    enteredBefore(h);

    // The app at 0.0.9 learns of 0.1: the prompt, its store link and its close.
    launchToTitle(h, "0.0.9");
    EXPECT_TRUE(visible(h, "updatepop"));
    EXPECT_FALSE(visible(h, "rewardPanel")) << "the old app gets no reward";
    EXPECT_EQ(h.game().recordValue("IsUpdateClicked"), nlohmann::json(true));
    tap(h, "updatepop.goStoreBtn");
    EXPECT_EQ(h.opened, std::vector<std::string>{h.shell().config().storePage});
    tap(h, "updatepop.closeBtn");
    EXPECT_FALSE(visible(h, "updatepop"));
    const int coins = h.shell().fields().totalCoins;

    // Updated: the app's own 0.1.0 is the feed's 0.1. No prompt; the reward, paid once.
    launchToTitle(h, nullptr, true);
    EXPECT_FALSE(visible(h, "updatepop"));
    ASSERT_TRUE(visible(h, "rewardPanel"));
    tap(h, "rewardPanel.claim");
    tap(h, "rewardPanel.claim");
    h.shell().updatePrompt().claim();
    EXPECT_FALSE(visible(h, "rewardPanel"));
    EXPECT_EQ(h.shell().fields().totalCoins, coins + 50);
    EXPECT_EQ(h.game().recordValue("tcoin"), nlohmann::json(coins + 50));
    EXPECT_EQ(h.game().recordValue("IsUpdateClicked"), nlohmann::json(false));

    // The next launch: nothing more.
    launchToTitle(h, nullptr, true);
    EXPECT_FALSE(visible(h, "rewardPanel"));
    EXPECT_FALSE(visible(h, "updatepop"));
    EXPECT_EQ(h.shell().fields().totalCoins, coins + 50);
}

TEST(UpdatePrompt, TheFeedIsNotFetchedAtTheFirstLaunchNorRewardedWithoutThePrompt) {
    qv::testing::LocalAssetServer server;
    server.addFile(kFeedPath, feedOf("0.1.0"));
    ShellHarness h(QV_BUNDLE_DIR, configFor(server));
    h.prepareRecord([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    h.start();
    h.advanceTo(kPreloaderAt);
    EXPECT_FALSE(h.shell().updatePrompt().feedRequested());
    // Same version, prompt never seen: no reward.
    h.shell().updatePrompt().processXML(feedOf("0.1.0"));
    EXPECT_FALSE(h.shell().updatePrompt().rewardDue());
    EXPECT_FALSE(visible(h, "updatepop"));
}

TEST(UpdatePrompt, FailingAndHostileFeedsChangeNothing) {
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE o [<!ENTITY a \"aaaaaaaaaa\">";
    for (char e = 'b'; e <= 'j'; ++e) {
        bomb += std::string("<!ENTITY ") + e + " \"";
        for (int k = 0; k < 10; ++k) bomb += std::string("&") + char(e - 1) + ";";
        bomb += "\">";
    }
    bomb += "]><offers><quorvanev8 id=\"&j;\"/></offers>";
    struct Case {
        const char* name;
        std::string body;
        const char* fault;
    };
    const Case cases[] = {
        {"404", feedOf("9.0"), "multipleoffers/*=404"},
        {"500", feedOf("9.0"), "multipleoffers/*=500"},
        {"cut short", feedOf("9.0") + std::string(4000, ' '), "multipleoffers/*=half"},
        {"empty", "", ""},
        {"entity bomb", bomb, ""},
        {"5 MB", feedOf("9.0") + std::string(5 * 1024 * 1024, ' '), ""},
        {"not xml", "<html><body>9.0</body>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::testing::LocalAssetServer server;
        server.addFile(kFeedPath, c.body);
        server.setFaults(c.fault);
        ShellHarness h(QV_BUNDLE_DIR, configFor(server));
        enteredBefore(h);
        launchToTitle(h, "0.0.9");
        EXPECT_TRUE(h.shell().updatePrompt().feedRequested());
        EXPECT_FALSE(visible(h, "updatepop"));
        EXPECT_FALSE(visible(h, "rewardPanel"));
        EXPECT_FALSE(h.shell().fields().IsUpdateClicked);
        EXPECT_EQ(h.game().recordValue("IsUpdateClicked"), std::nullopt) << "nothing written";
    }
}

TEST(UpdatePrompt, TheStoresUpdateFlowStartsOnlyForAnAvailableUpdate) {
    struct Case {
        const char* name;
        bool supported;
        int answer;  // 0 no update, 1 update, 2 failure
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"available", true, 1, {"check", "flow"}},
        {"none", true, 0, {"check"}},
        {"failed", true, 2, {"check"}},
        {"unsupported", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h(QV_BUNDLE_DIR, {{"ads", {{"consent", {{"status", "notRequired"}}}}}});
        h.prepareRecord([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
        h.start();
        h.appUpdate().setSupported(c.supported);
        h.advanceTo(kPreloaderAt);
        if (c.supported) {
            ASSERT_EQ(h.appUpdate().waitingChecks(), 1u);
            if (c.answer == 2) {
                h.appUpdate().failCheck();
            } else {
                h.appUpdate().answerCheck({c.answer == 1, ""});
            }
        }
        h.advanceBy(0);
        EXPECT_EQ(h.appUpdate().calls(), c.calls);
    }
}

}  // namespace
}  // namespace qv::shell::test
