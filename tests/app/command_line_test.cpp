// The quorvane command line.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/config.h"

namespace qv::app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    auto o = parseCommandLine({"--headless", "--data-dir", "/tmp/d", "--config", "c.json", "--script", "s.txt"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->configFile, "c.json");
    EXPECT_EQ(o->scriptFile, "s.txt");
}

TEST(CommandLine, RefusesWhatItCannotRun) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--data-dir"}, {"--script", "s.txt"}, {"--fast"}, {"--config", ""}}) {
        EXPECT_FALSE(parseCommandLine(args)) << args[0];
    }
}

TEST(Config, FileOverridesKeyByKeyAndObjectsMerge) {
    nlohmann::json base = {{"a", 1}, {"ads", {{"status", "required"}, {"delay", 10}}}};
    mergeConfig(base, {{"ads", {{"delay", 0}}}, {"b", "x"}});
    EXPECT_EQ(base["a"], 1);
    EXPECT_EQ(base["ads"]["status"], "required");
    EXPECT_EQ(base["ads"]["delay"], 0);
    EXPECT_EQ(base["b"], "x");
}

}  // namespace
}  // namespace qv::app
