// The desktop's consent functions: behaviour from the configuration, answers only as later
// events, the drawn form, and the answer kept for the next launch.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/local_consent_service.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "storage/temp_dir.h"

namespace qv::ads {
namespace {

using nlohmann::json;

// Tests the desktop consent service in two parts. A table feeds JSON sections to
// localConsentConfig() and compares each resulting field; the fixture tests then drive
// LocalConsentService itself. Those follow the order the service needs: an update, a form load,
// then showing the form and tapping an answer. Scheduler, stage and storage belong to the fixture,
// so a test steps time by hand, finds the form on the stage, and can make a second service over
// the same storage to play the next launch.
TEST(LocalConsentConfig, ReadsItsSectionAndKeepsDefaultsForWhatIsMissingOrWrong) {
    // The "empty" row gives the defaults: Required, false, true, false and 300 ms. A value of the
    // wrong type falls back to its default, so "soon" reads as 300, while a negative number is
    // raised to the lowest delay, so -5 reads as 0.
    const struct {
        const char* name;
        json config;
        ConsentStatus status;
        bool updateFails, formAvailable, formFails;
        time::Millis delay;
    } rows[] = {
        {"empty", json::object(), ConsentStatus::Required, false, true, false, 300},
        {"everything",
         {{"ads", {{"consent", {{"status", "notRequired"}, {"updateFails", true}, {"formAvailable", false},
                                {"formFails", true}, {"formLoadDelayMs", 40}}}}}},
         ConsentStatus::NotRequired, true, false, true, 40},
        {"obtained", {{"ads", {{"consent", {{"status", "obtained"}}}}}}, ConsentStatus::Obtained, false, true, false, 300},
        {"unknown status word", {{"ads", {{"consent", {{"status", "maybe"}}}}}}, ConsentStatus::Required, false, true,
         false, 300},
        {"wrong types", {{"ads", {{"consent", {{"updateFails", "yes"}, {"formLoadDelayMs", "soon"}}}}}},
         ConsentStatus::Required, false, true, false, 300},
        {"negative delay", {{"ads", {{"consent", {{"formLoadDelayMs", -5}}}}}}, ConsentStatus::Required, false, true,
         false, 0},
        {"section not an object", {{"ads", 3}}, ConsentStatus::Required, false, true, false, 300},
    };
    // The row's name is streamed into each check, since a failure would otherwise not tell which
    // configuration caused it.
    for (const auto& row : rows) {
        const LocalConsentConfig c = localConsentConfig(row.config);
        EXPECT_EQ(c.status, row.status) << row.name;
        EXPECT_EQ(c.updateFails, row.updateFails) << row.name;
        EXPECT_EQ(c.formAvailable, row.formAvailable) << row.name;
        EXPECT_EQ(c.formFails, row.formFails) << row.name;
        EXPECT_EQ(c.formLoadDelayMs, row.delay) << row.name;
    }
}

// Google Test builds a new fixture for each test, so tests do not share a clock, a stage or a
// storage object. Two services made within one test do share them.
class LocalConsentTest : public ::testing::Test {
protected:
    // The braced configurations in the tests fill the fields in this order: status, updateFails,
    // formAvailable, formFails, delay in milliseconds.
    std::unique_ptr<LocalConsentService> make(LocalConsentConfig config, LocalConsentService::TextsProvider texts = {}) {
        return std::make_unique<LocalConsentService>(scheduler, stage, storage, config, std::move(texts));
    }
    // Checks that the answer does not arrive inside the call, then runs the events already due
    // without moving the time. The result is empty if no answer came at all, which differs from an
    // answer of false.
    std::optional<bool> update(LocalConsentService& s) {
        std::optional<bool> got;
        s.requestConsentInfoUpdate([&](bool ok) { got = ok; });
        EXPECT_FALSE(got.has_value()) << "answered inside the call";
        scheduler.advanceBy(0);
        return got;
    }
    std::shared_ptr<display::DisplayObject> onStage(const std::string& path) { return stage.root().findByPath(path); }
    void tap(const std::string& path) {
        auto button = onStage(path);
        // A fatal assertion leaves only tap(); the calling test goes on and is marked as failed.
        ASSERT_NE(button, nullptr) << path;
        display::dispatchBubbling(*button, display::EventType::Tap, {0, 0});
    }

    // Members are constructed in this order and destroyed in reverse: storage needs the
    // directory's path, and the stage needs the scheduler. Services are locals of the tests, so
    // they go before all of these.
    qv::testing::TempDir dir;
    storage::PrivateStorage storage{dir.path()};
    time::Scheduler scheduler;
    display::Stage stage{scheduler};
};

TEST_F(LocalConsentTest, TheUpdateReportsTheConfiguredStatusAndForm) {
    auto s = make({ConsentStatus::NotRequired, false, false, false, 0});
    EXPECT_EQ(s->consentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(update(*s), std::optional<bool>(true));
    EXPECT_EQ(s->consentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(s->isConsentFormAvailable());
}

// The configuration offers a form, yet none may be reported: status and form availability count
// only after an update that succeeded.
TEST_F(LocalConsentTest, AFailedUpdateChangesNothing) {
    auto s = make({ConsentStatus::Required, true, true, false, 0});
    EXPECT_EQ(update(*s), std::optional<bool>(false));
    EXPECT_EQ(s->consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(s->isConsentFormAvailable());
}

TEST_F(LocalConsentTest, TheFormLoadsAfterItsDelayOrFails) {
    for (bool fails : {false, true}) {
        auto s = make({ConsentStatus::Required, false, true, fails, 250});
        update(*s);
        std::optional<bool> loaded;
        s->loadConsentForm([&](bool ok) { loaded = ok; });
        // One millisecond short of the configured 250 nothing may have arrived; the next step
        // reaches 250 exactly and must bring the answer.
        scheduler.advanceBy(249);
        EXPECT_FALSE(loaded.has_value());
        scheduler.advanceBy(1);
        EXPECT_EQ(loaded, std::optional<bool>(!fails));
        EXPECT_EQ(s->showConsentForm([] {}), !fails) << "only a loaded form shows";
    }
}

TEST_F(LocalConsentTest, AnAnswerIsKeptAndTheNextLaunchCountsItAsObtained) {
    auto s = make({ConsentStatus::Required, false, true, false, 0});
    update(*s);
    s->loadConsentForm([](bool) {});
    scheduler.advanceBy(0);
    int dismissed = 0;
    ASSERT_TRUE(s->showConsentForm([&] { ++dismissed; }));
    EXPECT_FALSE(s->showConsentForm([] {})) << "one form at a time";
    ASSERT_NE(onStage("consentForm"), nullptr);
    tap("consentForm.refuseBtn");
    // Both taps come before the scheduler runs, so the form is still on the stage and its second
    // button can still be found. The stored answer must stay Refuse, the first one tapped.
    tap("consentForm.agreeBtn");  // the second tap of a double tap answers nothing
    EXPECT_EQ(dismissed, 0) << "the dismissal is a later event";
    scheduler.advanceBy(0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(onStage("consentForm"), nullptr);
    EXPECT_EQ(s->storedAnswer(), std::optional<ConsentAnswer>(ConsentAnswer::Refuse));
    EXPECT_EQ(s->consentStatus(), ConsentStatus::Required) << "this launch keeps what its update said";
    EXPECT_FALSE(s->showConsentForm([] {})) << "a shown form is used up";

    // Made over the same storage with Required configured again, so only the kept answer can turn
    // the status into Obtained. A refusal counts as well, because it is an answer given.
    auto next = make({ConsentStatus::Required, false, true, false, 0});
    update(*next);
    EXPECT_EQ(next->consentStatus(), ConsentStatus::Obtained);
}

TEST_F(LocalConsentTest, AnUnreadableAnswerFileCountsAsNoAnswer) {
    // The JSON breaks off before its closing brace, so it fails to parse; the service must then
    // keep the configured status and not Obtained.
    dir.write(LocalConsentService::kAnswerFile, "{\"answer\": 7");
    auto s = make({ConsentStatus::Required, false, true, false, 0});
    update(*s);
    EXPECT_EQ(s->consentStatus(), ConsentStatus::Required);
}

TEST_F(LocalConsentTest, TheFormSpeaksTheGamesLanguage) {
    // The provider lambda refers to this local, which is declared before the service and so
    // outlives it.
    ConsentFormTexts texts;
    texts.title = "広告の設定";
    texts.agree = "同意する";
    texts.lang = "ja";
    auto s = make({ConsentStatus::Required, false, true, false, 0}, [&] { return texts; });
    update(*s);
    s->loadConsentForm([](bool) {});
    scheduler.advanceBy(0);
    ASSERT_TRUE(s->showConsentForm([] {}));
    auto form = std::dynamic_pointer_cast<display::Clip>(onStage("consentForm"));
    ASSERT_NE(form, nullptr);
    std::vector<std::string> shown;
    // A std::function, because the lambda has to call itself by name to go down into nested clips.
    std::function<void(const display::Clip&)> collect = [&](const display::Clip& c) {
        for (const auto& child : c.children()) {
            if (auto* field = dynamic_cast<display::TextField*>(child.get())) {
                shown.push_back(field->text());
                // Checked on each text field found, including those whose text this test did not
                // set.
                EXPECT_EQ(field->lang(), "ja");
            }
            if (auto* clip = dynamic_cast<display::Clip*>(child.get())) collect(*clip);
        }
    };
    collect(*form);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "広告の設定"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "同意する"), shown.end());
}

TEST_F(LocalConsentTest, AServiceThatGoesAwayAnswersNothingMore) {
    bool answered = false;
    {
        // The service is destroyed at the end of this block with its answer still pending. The
        // flag lives outside the block, so a late callback could still write to it and be noticed.
        auto s = make({ConsentStatus::Required, false, true, false, 100});
        s->requestConsentInfoUpdate([&](bool) { answered = true; });
    }
    scheduler.advanceBy(1000);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace qv::ads
