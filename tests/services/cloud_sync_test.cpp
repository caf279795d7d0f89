// The cloud save's cycles on a small host with the art's overlays: what each operation does
// with the counts of completed levels, damaged cloud copies that replace nothing, the
// device's own keys, adoption that waits for the end of a level, one account's copy never
// written with another's progress, conflicts, stalled calls and probes, and every overlay
// left closable.
#include <gtest/gtest.h>

#include <memory>

#include "cloud_fixture.h"
#include "shell/state/cloud_record.h"

namespace qv::services::test {
namespace {

const std::filesystem::path kBundle = QV_BUNDLE_DIR;
const std::filesystem::path kBehaviours = std::filesystem::path(QV_SOURCE_DIR) / "assets" / "behaviours.txt";

class CloudSyncTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        art_ = new art::PreviewSpace();
        ASSERT_TRUE(art_->registerBehaviours(kBehaviours));
        ASSERT_TRUE(art_->loadFolder(kBundle));
    }
    static void TearDownTestSuite() {
        delete art_;
        art_ = nullptr;
    }
    void SetUp() override {
        sync.reset();  // a table case starts a new device: the old area goes before its host
        host = std::make_unique<FakeHost>(*art_);
        sync = std::make_unique<CloudSync>(*host);
        sync->createCloudMonitors();
        sync->resetCloudPopups();
        host->signIn();
    }
    void TearDown() override {
        sync.reset();
        host.reset();
    }

    shell::StateStore& state() { return host->state(); }
    void setLocal(int levels, int coins) {
        record::Map completed;
        for (int i = 1; i <= levels; ++i) completed["Game" + std::to_string(i)] = true;
        auto& f = state().fields();
        f.CompletedLevels = completed;
        f.LearderValue = levels;
        f.totalCoins = coins;
        state().stateRecord()["completed"] = completed;
        state().stateRecord()["LearderValue"] = levels;
        state().storeData1();
    }
    void markSynced(const std::string& account = "p1") {
        state().fields().CloudCheck1 = true;
        state().stateRecord()["CloudCheck1"] = true;
        state().stateRecord()[kCloudAccountKey] = account;
        state().storeData1();
    }
    void putCloud(const std::string& body, std::int64_t revision = 3) {
        auto& g = host->games.store[kCloudSaveName];
        g = gameservices::SavedGame{kCloudSaveName, kCloudSaveDescription, {}, revision};
        g.setText(body);
        if (host->games.storeOrder.empty()) host->games.storeOrder.push_back(kCloudSaveName);
    }
    std::string cloudText() { return std::string(host->games.store[kCloudSaveName].text()); }
    void firstTimeCheck() {
        host->autoCheck = true;
        sync->CheckNetBeforeAutoSave();
        host->probes.at(1)->report(true);
    }
    void cycle() {
        sync->CheckNetBeforeSave();
        host->probes.at(0)->report(true);
    }
    int saves() const {
        int n = 0;
        for (const auto& c : host->games.calls()) n += c.rfind("save:", 0) == 0;
        return n;
    }

    static art::PreviewSpace* art_;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<CloudSync> sync;
};
art::PreviewSpace* CloudSyncTest::art_ = nullptr;

enum class Op { FirstTime, Cycle, Retrieve };
enum class Outcome { Upload, Adopt, Choice1, Choice2 };

struct DecisionCase {
    const char* name;
    Op op;
    std::string cloudLevels;  // as the body writes it: a number or a text
    int localLevels;
    Outcome expected;
};

TEST_F(CloudSyncTest, EachOperationDecidesByTheCountsOfCompletedLevels) {
    const DecisionCase cases[] = {
        {"fresh device, cloud of 12", Op::FirstTime, "12", 0, Outcome::Adopt},
        {"fresh device, empty cloud", Op::FirstTime, "0", 0, Outcome::Upload},
        {"device ahead at the first check", Op::FirstTime, "2", 3, Outcome::Upload},
        {"device with progress, cloud ahead", Op::FirstTime, "5", 3, Outcome::Choice2},
        {"cycle, equal counts", Op::Cycle, "3", 3, Outcome::Upload},
        {"cycle, device ahead", Op::Cycle, "2", 3, Outcome::Upload},
        {"cycle, cloud ahead", Op::Cycle, "5", 3, Outcome::Choice2},
        {"cycle, count as text, equal", Op::Cycle, "\"7\"", 7, Outcome::Upload},
        {"cycle, count as text, ahead", Op::Cycle, "\"7\"", 5, Outcome::Choice2},
        {"retrieve, equal counts", Op::Retrieve, "3", 3, Outcome::Choice1},
        {"retrieve, device ahead", Op::Retrieve, "0", 3, Outcome::Choice1},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setLocal(c.localLevels, 80);
        if (c.op != Op::FirstTime) markSynced();
        std::string body = cloudBody(12, 300);
        body.replace(body.find("\"LearderValue\":12"), 17, "\"LearderValue\":" + c.cloudLevels);
        putCloud(body);
        if (c.op == Op::FirstTime) firstTimeCheck();
        if (c.op == Op::Cycle) cycle();
        if (c.op == Op::Retrieve) sync->CheckSnapShots();
        host->answerAll();

        const bool uploaded = c.expected == Outcome::Upload;
        EXPECT_EQ(saves(), uploaded ? 1 : 0);
        EXPECT_EQ(host->games.store[kCloudSaveName].revision, uploaded ? 4 : 3);
        EXPECT_EQ(sync->lastUpload(), uploaded ? CloudSync::Upload::Saved : CloudSync::Upload::None);
        EXPECT_EQ(host->adoptions, c.expected == Outcome::Adopt ? 1 : 0);
        const bool choice = c.expected == Outcome::Choice1 || c.expected == Outcome::Choice2;
        EXPECT_EQ(host->shown("SYNC_POP"), choice);
        if (choice) {
            EXPECT_EQ(host->part("SYNC_POP.cloud_alert")->currentFrame(), c.expected == Outcome::Choice2 ? 2 : 1);
            EXPECT_EQ(host->textOf("SYNC_POP.coin_count"), "300");
            EXPECT_EQ(host->textOf("SYNC_POP.lvl_count_local"),
                      std::to_string(c.localLevels));
            EXPECT_FALSE(host->shown("RT_POP"));
        }
        if (c.expected == Outcome::Adopt) {
            EXPECT_EQ(state().fields().totalCoins, 300);
            EXPECT_EQ(state().fields().languge, "french");
            EXPECT_EQ(host->toasts, 0) << "the first-time adoption is silent";
        } else {
            EXPECT_EQ(state().fields().totalCoins, 80);
        }
        // Uploads and adoptions complete the first-time check; a question leaves it open.
        const bool done = c.op != Op::FirstTime || c.expected == Outcome::Upload || c.expected == Outcome::Adopt;
        EXPECT_EQ(state().fields().CloudCheck1, done);
        EXPECT_TRUE(host->flagsIdle());
        host->advanceBy(CloudOverlays::kIndicatorWatchdogMs + 600);
        EXPECT_FALSE(sync->overlays().indicatorShown());
        TearDown();
    }
    SetUp();
}

TEST_F(CloudSyncTest, TheUploadIsTheWholeRecordUnderTheGameName) {
    setLocal(4, 120);
    markSynced();
    putCloud(cloudBody(4, 10));
    cycle();
    EXPECT_TRUE(host->loadAndSave);
    host->answer();  // list
    host->answer();  // open
    EXPECT_TRUE(host->saving);
    EXPECT_TRUE(sync->overlays().indicatorShown());
    host->answer();  // save
    EXPECT_EQ(host->games.calls(), (std::vector<std::string>{"list", "open:quorSaveFile", "save:quorSaveFile@3"}));
    const auto& g = host->games.store[kCloudSaveName];
    EXPECT_EQ(g.description, "Saved game of quorvane");
    auto back = shell::parseCloudSaveBody(g.text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get("tcoin"), record::Value(120));
    EXPECT_EQ(back->get("LearderValue"), record::Value(4));
    EXPECT_TRUE(host->flagsIdle());
    host->advanceBy(CloudOverlays::kIndicatorSlideMs + 100);
    EXPECT_FALSE(sync->overlays().indicatorShown());
}

TEST_F(CloudSyncTest, TheCopyIsFoundByItsNameAndANewOneIsWrittenOnce) {
    setLocal(2, 60);
    // Another saved game listed first is not the copy.
    auto& other = host->games.store["otherGame"];
    other = gameservices::SavedGame{"otherGame", "", {}, 1};
    other.setText(cloudBody(20, 999));
    host->games.storeOrder.push_back("otherGame");
    firstTimeCheck();
    host->answerAll();
    EXPECT_EQ(host->games.calls(),
              (std::vector<std::string>{"list", "create:quorSaveFile", "save:quorSaveFile@0"}));
    EXPECT_EQ(host->adoptions, 0);
    EXPECT_EQ(host->games.store["otherGame"].revision, 1);
    EXPECT_EQ(host->games.store[kCloudSaveName].revision, 1);
    EXPECT_TRUE(state().fields().CloudCheck1);
    EXPECT_TRUE(host->flagsIdle());
}

TEST_F(CloudSyncTest, DamagedCloudCopiesReplaceNothing) {
    const std::pair<const char*, std::string> bodies[] = {
        {"no tcoin", "{\"LearderValue\":12,\"completed\":{}}"},
        {"a list", "[]"},
        {"not JSON", "this is not a saved game"},
        {"empty", ""},
        {"coins as words", "{\"tcoin\":\"many\",\"LearderValue\":12,\"completed\":{}}"},
        {"coins not whole", "{\"tcoin\":2.5,\"LearderValue\":12,\"completed\":{}}"},
        {"31 levels", "{\"tcoin\":5,\"LearderValue\":31,\"completed\":{}}"},
        {"half a level", "{\"tcoin\":5,\"LearderValue\":2.5,\"completed\":{}}"},
        {"negative count", "{\"tcoin\":5,\"LearderValue\":-1,\"completed\":{}}"},
        {"no count", "{\"tcoin\":5,\"completed\":{}}"},
        {"completion a list", "{\"tcoin\":5,\"LearderValue\":12,\"completed\":[]}"},
        {"a level record not a map", "{\"tcoin\":5,\"LearderValue\":12,\"completed\":{},\"Game3\":7}"},
        {"cut short", cloudBody(12, 300).substr(0, 40)},
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        SetUp();
        setLocal(0, 50);
        const record::Map before = state().stateRecord().clone();
        putCloud(body);
        firstTimeCheck();
        host->answerAll();
        EXPECT_EQ(host->adoptions, 0);
        EXPECT_EQ(saves(), 0) << "a copy that cannot be read is not written over either";
        EXPECT_EQ(cloudText(), body);
        EXPECT_TRUE(record::Value(state().stateRecord()) == record::Value(before));
        EXPECT_FALSE(state().fields().CloudCheck1);
        EXPECT_TRUE(host->flagsIdle());
        EXPECT_FALSE(host->notes.empty());
        // Asked for in the settings: the error state, with its close button.
        sync->CheckSnapShots();
        host->answerAll();
        EXPECT_TRUE(host->shown("RT_POP.btnClose"));
        EXPECT_TRUE(host->shown("RT_POP.txt2"));
        EXPECT_FALSE(host->shown("SYNC_POP"));
        host->tap("RT_POP.btnClose");
        EXPECT_FALSE(host->shown("RT_POP"));
        TearDown();
    }
    SetUp();
}

TEST_F(CloudSyncTest, TheDevicesOwnKeysStayOnAdoption) {
    auto& rec = state().stateRecord();
    rec["L2"] = 3;
    rec["SessionNumber"] = 5u;
    rec["consent_showed"] = true;
    rec["PromotionDownloaded"] = 1;
    rec["DeleteCheckArray"] = record::Array{record::Value(4)};
    state().storeData1();
    setLocal(0, 50);
    putCloud(cloudBody(12, 300, ",\"L5\":9,\"FullPromotion\":8,\"consent_showed\":false,\"DeleteCheckArray\":[1,2]"));
    firstTimeCheck();
    host->answerAll();
    ASSERT_EQ(host->adoptions, 1);
    const record::Map& now = state().stateRecord();
    EXPECT_EQ(now.get("L2"), record::Value(3));
    EXPECT_FALSE(now.has("L5"));
    EXPECT_EQ(now.get("SessionNumber"), record::Value(5u));
    EXPECT_EQ(now.get("consent_showed"), record::Value(true));
    EXPECT_EQ(now.get("PromotionDownloaded"), record::Value(1));
    EXPECT_FALSE(now.has("FullPromotion"));
    EXPECT_EQ(now.get("DeleteCheckArray"), record::Value(record::Array{record::Value(4)}));
    EXPECT_EQ(now.get("CloudAccount"), record::Value("p1"));
    EXPECT_EQ(now.get("tcoin"), record::Value(300));
    EXPECT_EQ(state().fields().LearderValue, 12);
}

TEST_F(CloudSyncTest, TheChoiceAsksOncePerRunAndTheConfirmStepDecides) {
    setLocal(3, 80);
    markSynced();
    putCloud(cloudBody(5, 300));
    cycle();
    host->answerAll();
    ASSERT_TRUE(host->shown("SYNC_POP"));
    EXPECT_FALSE(host->shown("SYNC_POP.alert"));
    // Take the cloud, then think again.
    host->tap("SYNC_POP.LoadcloudSave");
    EXPECT_TRUE(host->shown("SYNC_POP.alert"));
    EXPECT_EQ(host->part("SYNC_POP.alert.sure_txt")->currentFrame(), 2);
    EXPECT_EQ(sync->CloudOrLocal, 2);
    host->tap("SYNC_POP.alert.no");
    EXPECT_FALSE(host->shown("SYNC_POP.alert"));
    EXPECT_TRUE(host->shown("SYNC_POP"));
    EXPECT_EQ(sync->CloudOrLocal, 0);
    // Closed: both copies stay, and later cycles of this run do not ask again.
    host->tap("SYNC_POP.btnClose");
    EXPECT_FALSE(host->shown("SYNC_POP"));
    cycle();
    host->answerAll();
    EXPECT_FALSE(host->shown("SYNC_POP"));
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(state().fields().totalCoins, 80);
    // The settings' retrieve asks again; keeping the device uploads it.
    sync->CheckSnapShots();
    EXPECT_TRUE(sync->overlays().retrievePopBusy());
    host->answerAll();
    ASSERT_TRUE(host->shown("SYNC_POP"));
    EXPECT_EQ(host->part("SYNC_POP.cloud_alert")->currentFrame(), 1);
    host->tap("SYNC_POP.LoadlocalSave");
    EXPECT_EQ(host->part("SYNC_POP.alert.sure_txt")->currentFrame(), 1);
    host->tap("SYNC_POP.alert.yes");
    host->answerAll();
    EXPECT_FALSE(host->shown("SYNC_POP"));
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(shell::parseCloudSaveBody(cloudText())->get("LearderValue"), record::Value(3));
    // Once more, taking the cloud: adopted with the toast.
    putCloud(cloudBody(6, 400), host->games.store[kCloudSaveName].revision);
    sync->CheckSnapShots();
    host->answerAll();
    host->tap("SYNC_POP.LoadcloudSave");
    host->tap("SYNC_POP.alert.yes");
    EXPECT_EQ(host->adoptions, 1);
    EXPECT_EQ(host->toasts, 1);
    EXPECT_EQ(state().fields().totalCoins, 400);
    EXPECT_TRUE(host->flagsIdle());
}

TEST_F(CloudSyncTest, TakingTheCloudInALevelWaitsUntilThePlayerIsOutside) {
    setLocal(3, 80);
    markSynced();
    putCloud(cloudBody(5, 300));
    host->playing = true;
    cycle();
    host->answerAll();
    host->tap("SYNC_POP.LoadcloudSave");
    host->tap("SYNC_POP.alert.yes");
    EXPECT_TRUE(sync->adoptionWaiting());
    EXPECT_EQ(state().fields().totalCoins, 80);
    // A trigger inside the level neither takes it nor writes over the chosen copy.
    cycle();
    host->answerAll();
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(sync->adoptionWaiting());
    // Leaving the level asks for a save: the chosen copy is taken first.
    host->playing = false;
    sync->CheckNetBeforeSave();
    EXPECT_FALSE(sync->adoptionWaiting());
    EXPECT_EQ(state().fields().totalCoins, 300);
    EXPECT_EQ(host->toasts, 1);
}

TEST_F(CloudSyncTest, AnotherAccountsCopyIsNeverWrittenWithThisProgress) {
    setLocal(6, 80);
    markSynced("p1");
    // Player 2's copy has fewer levels: an upload of the device would overwrite it.
    putCloud(cloudBody(2, 30));
    sync->gameServicesAccountChanged("p2");
    host->signIn("p2");
    EXPECT_FALSE(state().fields().CloudCheck1) << "a new account gets a first-time check";
    // The sign-in's first-time check: it uploads (C < L) and remembers p2 ...
    firstTimeCheck();
    host->answerAll();
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(state().stateRecord().get("CloudAccount"), record::Value("p2"));
    EXPECT_TRUE(state().fields().CloudCheck1);

    // ... but a cycle asked for before any first-time check of the account is one itself:
    // player 3's bigger copy is asked about, never overwritten.
    putCloud(cloudBody(9, 500), 7);
    sync->gameServicesAccountChanged("p3");
    host->signIn("p3");
    cycle();
    host->answerAll();
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(host->shown("SYNC_POP"));
    EXPECT_EQ(state().fields().totalCoins, 80);
}

TEST_F(CloudSyncTest, ASwitchDropsWhatRanForThePreviousAccount) {
    setLocal(3, 80);
    markSynced();
    putCloud(cloudBody(3, 80));
    sync->CheckSnapShots();
    host->answer();  // list
    sync->gameServicesAccountChanged("");
    EXPECT_TRUE(host->flagsIdle());
    EXPECT_TRUE(host->shown("RT_POP.btnClose")) << "the retrieve can be closed";
    host->answerAll();  // the open answers for the account that has gone
    EXPECT_FALSE(host->shown("SYNC_POP"));
    EXPECT_EQ(saves(), 0);
}

TEST_F(CloudSyncTest, AConflictIsNotSavedAndLosesNothing) {
    setLocal(4, 120);
    markSynced();
    putCloud(cloudBody(4, 10));
    cycle();
    host->answer();  // list
    host->answer();  // open, at revision 3
    // Another device saves first.
    putCloud(cloudBody(4, 999), 4);
    host->answer();  // save @3: a conflict
    EXPECT_EQ(sync->lastUpload(), CloudSync::Upload::Conflict);
    EXPECT_EQ(shell::parseCloudSaveBody(cloudText())->get("tcoin"), record::Value(999));
    EXPECT_EQ(state().fields().totalCoins, 120);
    EXPECT_TRUE(host->flagsIdle());
    host->advanceBy(CloudOverlays::kIndicatorSlideMs + 100);
    EXPECT_FALSE(sync->overlays().indicatorShown());
    // The next trigger reads the newer copy and saves over it.
    cycle();
    host->answerAll();
    EXPECT_EQ(sync->lastUpload(), CloudSync::Upload::Saved);
    EXPECT_EQ(shell::parseCloudSaveBody(cloudText())->get("tcoin"), record::Value(120));
}

TEST_F(CloudSyncTest, ARefusedRetrieveLeavesTheLoadUnderWayItsOwn) {
    setLocal(3, 80);
    markSynced();
    putCloud(cloudBody(3, 80));
    cycle();
    host->answer();  // list
    sync->CheckSnapShots();  // refused: a load is under way
    EXPECT_TRUE(host->shown("RT_POP.btnClose"));
    host->answerAll();
    EXPECT_FALSE(host->shown("SYNC_POP")) << "the cycle stays a cycle";
    EXPECT_EQ(sync->lastUpload(), CloudSync::Upload::Saved);
    EXPECT_TRUE(host->flagsIdle());
}

TEST_F(CloudSyncTest, AnAccountTheClientHoldsWithoutThisRunsSignInIsRetrievedNotSynced) {
    // The services were missing at start-up: the client still holds its account, but this run
    // has not signed in. The automatic cycle waits for a sign-in; the retrieve tries.
    setLocal(3, 80);
    markSynced();
    putCloud(cloudBody(3, 80));
    host->signInFailed = true;
    cycle();
    EXPECT_TRUE(host->games.calls().empty());
    sync->CheckSnapShots();
    EXPECT_EQ(host->loginPrompts, 0);
    host->answer("error");
    EXPECT_TRUE(host->shown("RT_POP.btnClose"));
    EXPECT_TRUE(host->flagsIdle());
}

struct FaultCase {
    const char* name;
    int answered;       // calls answered normally before the fault
    std::string fault;  // "" : the call never answers
};

TEST_F(CloudSyncTest, EveryFailedOrStalledCallEndsClosable) {
    const FaultCase cases[] = {
        {"list error", 0, "error"},       {"open failed", 1, "failed"}, {"open not found", 1, "notFound"},
        {"open error", 1, "error"},       {"save error", 2, "error"},   {"list stalls", 0, ""},
        {"open stalls", 1, ""},           {"save stalls", 2, ""},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setLocal(3, 80);
        markSynced();
        putCloud(cloudBody(3, 80));
        sync->CheckSnapShots();
        for (int i = 0; i < c.answered; ++i) host->answer();
        if (c.answered == 2) {
            // The retrieve's question, answered: keep this device.
            host->tap("SYNC_POP.LoadlocalSave");
            host->tap("SYNC_POP.alert.yes");
            sync->CheckSnapShots();  // refused while the upload runs: never left busy
            EXPECT_TRUE(host->shown("RT_POP.btnClose"));
        }
        if (c.fault.empty()) host->advanceBy(CloudSync::kCallLimitMs + 1);
        else host->answer(c.fault);
        EXPECT_TRUE(host->flagsIdle());
        EXPECT_TRUE(!host->shown("RT_POP") || host->shown("RT_POP.btnClose"));
        EXPECT_EQ(state().fields().totalCoins, 80);
        host->answerAll();  // a late answer changes nothing
        EXPECT_TRUE(host->flagsIdle());
        host->advanceBy(CloudOverlays::kIndicatorWatchdogMs);
        EXPECT_FALSE(sync->overlays().indicatorShown());
        // And the next operation runs.
        cycle();
        host->answerAll();
        EXPECT_EQ(sync->lastUpload(), CloudSync::Upload::Saved);
        TearDown();
    }
    SetUp();
}

TEST_F(CloudSyncTest, ProbesGateTheCyclesAndTwoTriggersMakeOneCycle) {
    setLocal(3, 80);
    markSynced();
    putCloud(cloudBody(3, 80));
    // Not reachable within the window: dropped.
    sync->CheckNetBeforeSave();
    host->probes[0]->report(false);
    host->advanceBy(CloudSync::kProbeWindowMs);
    EXPECT_FALSE(host->probes[0]->running);
    host->probes[0]->report(true);
    EXPECT_TRUE(host->games.calls().empty());
    // Two triggers in a row: one cycle.
    sync->CheckNetBeforeSave();
    sync->CheckNetBeforeSave();
    host->probes[0]->report(true);
    host->answerAll();
    EXPECT_EQ(host->games.calls(), (std::vector<std::string>{"list", "open:quorSaveFile", "save:quorSaveFile@3"}));
    // Not signed in to games: nothing probed.
    host->connected = false;
    const int starts = host->probes[0]->starts;
    sync->CheckNetBeforeSave();
    EXPECT_EQ(host->probes[0]->starts, starts);
}

TEST_F(CloudSyncTest, AnUnreachableFirstTimeCheckIsAskedForAgain) {
    setLocal(0, 50);
    putCloud(cloudBody(12, 300));
    host->autoCheck = true;
    sync->CheckNetBeforeAutoSave();
    host->advanceBy(CloudSync::kProbeWindowMs);
    EXPECT_FALSE(host->autoCheck);
    EXPECT_FALSE(state().fields().CloudCheck1);
    // The next save trigger of an account without its check runs the check.
    cycle();
    host->answerAll();
    EXPECT_EQ(host->adoptions, 1);
    EXPECT_TRUE(state().fields().CloudCheck1);
}

TEST_F(CloudSyncTest, TheRetrieveWithoutASignInOrSavedGames) {
    host->games.setSignedIn(std::nullopt);
    sync->CheckSnapShots();
    EXPECT_EQ(host->loginPrompts, 1);
    EXPECT_FALSE(host->shown("RT_POP"));
    host->signIn();
    host->games.savedGames = false;
    sync->CheckSnapShots();
    EXPECT_TRUE(host->shown("RT_POP.btnClose"));
    EXPECT_TRUE(host->flagsIdle());
    // No saved game yet: this device becomes the copy, the popup goes, the toast says so.
    host->games.savedGames = true;
    sync->CheckSnapShots();
    host->answerAll();
    EXPECT_FALSE(host->shown("RT_POP"));
    EXPECT_EQ(host->toasts, 1);
    EXPECT_EQ(saves(), 1);
}

}  // namespace
}  // namespace qv::services::test
