// Start-up load and save of the state file: first start, valid, invalid and unreadable files,
// keys the game does not know, and saves that fail.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "state_test_support.h"

using qv::record::Array;
using qv::record::Map;
using qv::record::Type;
using qv::record::Value;
using qv::shell::StateStore;
using qv::shell::testing::StateFileTest;

using StateStoreTest = StateFileTest;

TEST_F(StateStoreTest, FirstStartCreatesAnEmptyFileAndThePreloaderSaveWritesTheRecord) {
    StateStore store(storage());
    store.loadStateFile();
    EXPECT_TRUE(fileBytes().empty());  // created with zero bytes
    EXPECT_EQ(store.fields().totalCoins, 50);
    EXPECT_EQ(store.fields().languge, "english");
    EXPECT_TRUE(store.fields().effctsound);
    EXPECT_EQ(store.fields().SessionNumber, 1u);

    // The preloader step raises the launch counter and saves.
    store.fields().SessionNumber += 1;
    store.stateRecord()["SessionNumber"] = store.fields().SessionNumber;
    ASSERT_TRUE(store.storeData1());
    EXPECT_EQ(fileRecord(), Value(Map{{"data", Map{}}, {"tcoin", 50}, {"SessionNumber", 2u}}));
}

TEST_F(StateStoreTest, SavedStateComesBackAtTheNextStart) {
    {
        StateStore store(storage());
        store.loadStateFile();
        auto& f = store.fields();
        auto& rec = store.stateRecord();
        f.totalCoins = 75;
        f.languge = "czech";
        rec["languge"] = f.languge;
        f.str3 = "21";
        rec["str3"] = f.str3;
        f.LangEnter = true;
        rec["LangEnter"] = true;
        f.effctsound = false;
        rec["effctsound"] = false;
        f.SessionNumber = 9;
        rec["SessionNumber"] = f.SessionNumber;
        f.lastVer = 2.5;
        rec["lastVer"] = f.lastVer;
        f.SarrShownHint.push("12h3");
        rec["SarrShownHint"] = f.SarrShownHint;
        f.CompletedLevels["Game4"] = true;
        rec["completed"] = f.CompletedLevels;
        ASSERT_TRUE(store.storeData1());
    }
    StateStore store(storage());
    store.loadStateFile();
    const auto& f = store.fields();
    EXPECT_EQ(f.totalCoins, 75);
    EXPECT_EQ(f.languge, "czech");
    EXPECT_EQ(f.str3, "21");
    EXPECT_TRUE(f.LangEnter);
    EXPECT_FALSE(f.effctsound);
    EXPECT_EQ(f.SessionNumber, 9u);
    EXPECT_EQ(f.lastVer, 2.5);
    EXPECT_EQ(Value(f.SarrShownHint), Value(Array{"12h3"}));
    EXPECT_TRUE(f.CompletedLevels["Game4"].asBool());
    EXPECT_FALSE(f.bgsoundon);  // never stored, so false after any load
    EXPECT_TRUE(store.lastError().empty());
}

TEST_F(StateStoreTest, ARecordWithoutCoinsEmptiesTheFileAndIsWrittenBackByTheNextSave) {
    writeRecord(Map{{"languge", "french"}, {"LangEnter", true}, {"legacyThing", Array{1, "x"}}});
    StateStore store(storage());
    store.loadStateFile();
    EXPECT_TRUE(fileBytes().empty());
    EXPECT_EQ(store.fields().languge, "english");  // nothing merged
    EXPECT_FALSE(store.fields().LangEnter);
    EXPECT_TRUE(store.fields().bgsoundon);
    EXPECT_EQ(store.stateRecord()["languge"].asText(), "french");

    store.fields().totalCoins = 70;
    ASSERT_TRUE(store.storeData1());
    EXPECT_EQ(fileRecord(), Value(Map{{"languge", "french"},
                                      {"LangEnter", true},
                                      {"legacyThing", Array{1, "x"}},
                                      {"tcoin", 70}}));
}

TEST_F(StateStoreTest, KeysTheGameDoesNotKnowSurviveLoadAndSave) {
    Map stored{
        {"tcoin", 10},
        {"oldFeatureCounter", 3u},
        {"oldList", Array{1, "x", Map{{"deep", 0.5}}}},
        {"puzzlevideo_var_1309", true},  // part 9 is no video page of this version
        {"data", Map{}},
    };
    writeRecord(stored);
    StateStore store(storage());
    store.loadStateFile();
    ASSERT_TRUE(store.storeData1());
    Value file = fileRecord();
    for (const auto& [key, value] : stored) EXPECT_EQ(file[key], value) << key;
}

TEST_F(StateStoreTest, AnUnreadableFileLeavesTheDefaultsAndTheNextSaveRewritesIt) {
    auto good = qv::record::encodeCbor(Map{{"tcoin", 999}, {"languge", "german"}});
    ASSERT_TRUE(good);
    std::vector<std::uint8_t> cut(good->begin(), good->end() - 3);
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"cut short", cut},
        {"garbage", {'h', 'e', 'l', 'l', 'o', 0xff, 0x00}},
        {"a value that is no record", {0x83, 0x01, 0x02, 0x03}},
        {"larger than any record", std::vector<std::uint8_t>(3 << 20, 0xa1)},
    };
    for (const auto& [why, bytes] : cases) {
        SCOPED_TRACE(why);
        writeBytes(bytes);
        StateStore store(storage());
        store.loadStateFile();
        EXPECT_EQ(store.fields().totalCoins, 50);
        EXPECT_EQ(store.fields().languge, "english");
        EXPECT_EQ(Value(store.stateRecord()), Value(Map{{"data", Map{}}}));
        EXPECT_FALSE(store.lastError().empty());
        EXPECT_EQ(fileBytes(), bytes);  // left alone until the next save

        ASSERT_TRUE(store.storeData1());
        EXPECT_EQ(fileRecord(), Value(Map{{"data", Map{}}, {"tcoin", 50}}));
    }
}

TEST_F(StateStoreTest, AFileThatCannotBeLookedAtIsNotTakenForMissing) {
    // A link that loops stands for a file whose status the system cannot read (an I/O or
    // permission error): the load must not write the empty file of a first start over it.
    std::filesystem::create_symlink(std::string(qv::shell::kStateFileName), statePath());
    StateStore store(storage());
    store.loadStateFile();
    EXPECT_EQ(store.fields().totalCoins, 50);
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_TRUE(std::filesystem::is_symlink(statePath())) << "the load wrote over the file";
}

TEST_F(StateStoreTest, AFailedSaveKeepsTheLastGoodFile) {
    StateStore store(storage());
    store.loadStateFile();
    store.fields().totalCoins = 60;
    ASSERT_TRUE(store.storeData1());
    const std::vector<std::uint8_t> good = fileBytes();

    // A save that runs out of space: a child process whose files may not grow past 64 bytes.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store.stateRecord()["padding"] = std::string(1000, 'x');
        store.fields().totalCoins = 1;
        ::_exit(store.storeData1() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should have failed";
    EXPECT_EQ(fileBytes(), good);

    // A record that holds itself cannot be written: the save fails, the game goes on.
    store.stateRecord()["loop"] = store.stateRecord();
    store.fields().totalCoins = 2;
    EXPECT_FALSE(store.storeData1());
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_EQ(fileBytes(), good);
    store.stateRecord()["loop"] = Value();
    EXPECT_TRUE(store.storeData1());
    EXPECT_EQ(fileRecord()["tcoin"], Value(2));
}

TEST_F(StateStoreTest, StorageThatCannotBeWrittenIsSurvived) {
    writeBytes({0x01});
    // A directory below a regular file can never exist.
    qv::storage::PrivateStorage impossible(statePath() / "below-a-file");
    StateStore store(impossible);
    store.loadStateFile();
    EXPECT_EQ(store.fields().totalCoins, 50);
    store.fields().totalCoins = 80;
    EXPECT_FALSE(store.storeData1());
    EXPECT_EQ(store.fields().totalCoins, 80);
    EXPECT_EQ(store.stateRecord()["tcoin"], Value(80));
}
