// quorvane-assets as scripts run it: the first line of its output names the port, it
// serves with the faults of its command line, and it stops cleanly on SIGTERM and SIGINT.
#include <gtest/gtest.h>

#include <string>

#include "net/child_process.h"
#include "net/raw_peer.h"
#include "storage/temp_dir.h"

namespace qv::assetserver {
namespace {

class AssetServerProgram : public ::testing::TestWithParam<int> {
protected:
    // Starts the program and reads its first line; the port, or 0.
    int start(std::vector<std::string> args) {
        args.insert(args.begin(), QV_BINARY_DIR "/tools/asset_server/quorvane-assets");
        if (!program.start(std::move(args))) return 0;
        firstLine = program.readLine();
        const std::string prefix = "listening on http://127.0.0.1:";
        return firstLine.starts_with(prefix) ? std::stoi(firstLine.substr(prefix.size())) : 0;
    }

    qv::testing::TempDir dir;
    qv::testing::ChildProcess program;
    std::string firstLine;
};

TEST_P(AssetServerProgram, ServesWithFaultsAndStopsCleanlyOnSignal) {
    dir.write("levels/QGame2.qpk", "level two");
    dir.write("feeds/news.xml", "<rss/>");
    const int port = start({dir.path().string(), "--port", "0", "--quiet", "--fault", "feeds/*=500"});
    ASSERT_GT(port, 0) << "first line: " << firstLine;

    EXPECT_EQ(qv::testing::rawGet(port, "/levels/QGame2.qpk").body, "level two");
    EXPECT_EQ(qv::testing::rawGet(port, "/feeds/news.xml").status, 500);

    const int status = program.stop(GetParam());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

INSTANTIATE_TEST_SUITE_P(Signals, AssetServerProgram, ::testing::Values(SIGTERM, SIGINT));

TEST(AssetServerProgramArguments, RefusesAMalformedCommandLine) {
    const std::string program = QV_BINARY_DIR "/tools/asset_server/quorvane-assets";
    // The last root is a name too long to look up: refused, not a crash.
    const std::string tooLong = " /tmp/" + std::string(5000, 'a');
    for (const std::string& args :
         {std::string(), std::string(" /tmp --fault nonsense"), std::string(" /tmp --port 70000"),
          std::string(" /no/such/dir --port 0"), tooLong}) {
        const std::string command = program + args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
    }
}

}  // namespace
}  // namespace qv::assetserver
