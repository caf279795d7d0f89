// The store's in-app update service: the local one follows its configuration, the scriptable
// one answers when told; both answer only from the scheduler, after the call.
#include <gtest/gtest.h>

#include "platform/store/local_app_update_service.h"
#include "platform/store/scriptable_app_update_service.h"

namespace qv::store {
namespace {

// Checks that the update services deliver their answer through the scheduler and not inside the
// call. ask() registers a success and a failure callback that both write into one Heard, which
// counts them separately and keeps the latest result. The tests read the counters before and after
// advancing the virtual clock.
struct Heard {
    int checked = 0;
    int failed = 0;
    UpdateCheckResult result;
};

// The callbacks hold heard by reference, so it must outlive any answer still waiting in the
// scheduler.
void ask(AppUpdateService& service, Heard& heard) {
    service.checkForUpdate([&heard](const UpdateCheckResult& r) { ++heard.checked, heard.result = r; },
                           [&heard](const std::string&) { ++heard.failed; });
}

TEST(LocalAppUpdateService, AnswersAsConfiguredAfterTheCall) {
    struct Case {
        const char* name;
        nlohmann::json config;
        bool supported;
        int checked;
        int failed;
        bool available;
    };
    // An unsupported service still answers the check, with no update available. Mistyped values
    // give the same outcome as the defaults.
    const Case cases[] = {
        {"defaults", nlohmann::json::object(), true, 1, 0, false},
        {"available", {{"store", {{"update", {{"updateAvailable", true}, {"availableVersion", "1.3.0"}}}}}}, true, 1, 0, true},
        {"fails", {{"store", {{"update", {{"checkFails", true}}}}}}, true, 0, 1, false},
        {"unsupported", {{"store", {{"update", {{"supported", false}}}}}}, false, 1, 0, false},
        {"mistyped", {{"store", {{"update", {{"updateAvailable", "yes"}, {"checkDelayMs", "x"}}}}}}, true, 1, 0, false},
    };
    for (const Case& c : cases) {
        time::Scheduler scheduler;
        LocalAppUpdateService service(scheduler, localAppUpdateConfig(c.config));
        EXPECT_EQ(service.isSupported(), c.supported) << c.name;
        Heard heard;
        ask(service, heard);
        EXPECT_EQ(heard.checked + heard.failed, 0) << c.name << ": never inside the call";
        // One virtual minute, enough for the configured answer to arrive without real waiting.
        scheduler.advanceBy(60000);
        EXPECT_EQ(heard.checked, c.checked) << c.name;
        EXPECT_EQ(heard.failed, c.failed) << c.name;
        EXPECT_EQ(heard.result.updateAvailable, c.available) << c.name;
    }
}

TEST(ScriptableAppUpdateService, AnswersWhenTheTestSays) {
    time::Scheduler scheduler;
    ScriptableAppUpdateService service(scheduler);
    Heard heard;
    ask(service, heard);
    ask(service, heard);
    EXPECT_EQ(service.waitingChecks(), 2u);
    EXPECT_TRUE(service.answerCheck({true, "2.0.0"}));
    EXPECT_TRUE(service.failCheck());
    // Two checks were waiting and the two calls above used them up, so nothing is left to fail.
    EXPECT_FALSE(service.failCheck());
    EXPECT_EQ(heard.checked + heard.failed, 0);
    // Advancing by zero runs what is already due: the answers were queued above but not yet
    // delivered.
    scheduler.advanceBy(0);
    EXPECT_EQ(heard.checked, 1);
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(heard.result.availableVersion, "2.0.0");
    service.startUpdateFlow();
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"check", "check", "flow"}));
}

}  // namespace
}  // namespace qv::store
