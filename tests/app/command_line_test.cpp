// The quorvane command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/command_line.h"
#include "app/config.h"

namespace qv::app {
namespace {

// Covers three start-up steps: turning arguments into options, merging one JSON config over
// another, and loading a config file from disk. The parser and the loader both return a result
// that tests false on failure and carries error(), so the tests assert success before they
// dereference it.
TEST(CommandLine, ReadsEveryOption) {
    auto o = parseCommandLine({"--headless", "--data-dir", "/tmp/d", "--config", "c.json", "--script", "s.txt"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->configFile, "c.json");
    EXPECT_EQ(o->scriptFile, "s.txt");
}

TEST(CommandLine, RefusesWhatItCannotRun) {
    // "--data-dir" and "--script" lack their value, "--fast" is no known option, and an empty
    // value for "--config" is refused like a missing one.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--data-dir"}, {"--script"}, {"--fast"}, {"--config", ""}}) {
        EXPECT_FALSE(parseCommandLine(args)) << args[0];
    }
}

TEST(Config, FileOverridesKeyByKeyAndObjectsMerge) {
    nlohmann::json base = {{"a", 1}, {"ads", {{"status", "required"}, {"delay", 10}}}};
    // Changes base in place. Both sides hold an object under "ads", so only its delay goes from 10
    // to 0; replacing the object whole would lose "status".
    mergeConfig(base, {{"ads", {{"delay", 0}}}, {"b", "x"}});
    EXPECT_EQ(base["a"], 1);
    EXPECT_EQ(base["ads"]["status"], "required");
    EXPECT_EQ(base["ads"]["delay"], 0);
    EXPECT_EQ(base["b"], "x");
}

// Values of the wrong type for what the app reads itself are refused with a message, never
// thrown out of the app's start.
TEST(Config, RefusesMistypedValuesTheAppReads) {
    const std::string file = ::testing::TempDir() + "qv_config_test.json";
    for (const char* text : {R"({"bundleDir": 5})", R"({"display": {"immersive": "yes"}})", R"({"display": 1})"}) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // loadConfig reads it.
        std::ofstream(file) << text;
        const auto config = loadConfig(file);
        EXPECT_FALSE(config) << text;
    }
    std::ofstream(file) << R"({"bundleDir": "/b", "display": {"immersive": true}})";
    const auto config = loadConfig(file);
    ASSERT_TRUE(config) << config.error();
    EXPECT_EQ((*config)["bundleDir"], "/b");
    std::remove(file.c_str());
}

}  // namespace
}  // namespace qv::app
