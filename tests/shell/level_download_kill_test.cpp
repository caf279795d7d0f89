// A download killed at any moment never leaves a cached package that does not load: a child
// process downloads level packages from the local asset server over and over, and is killed
// with SIGKILL at random moments; after each kill every cached package must load whole.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "net/child_process.h"
#include "net/local_asset_server.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/package.h"
#include "shell/level_cache.h"
#include "shell/level_fixture.h"

namespace qv::shell::test {
namespace {

TEST(LevelDownloadKill, AKilledDownloadNeverLeavesAPackageThatDoesNotLoad) {
    // Packages of 2 MB: writing one takes long enough that many kills land inside a write.
    qv::testing::LocalAssetServer server;
    for (int level = 2; level <= 6; ++level)
        server.addFile("assets_new/" + levelFileName(level), asText(levelPackage(level, 2000000)));
    qv::testing::TempDir data;
    LevelBehaviours behaviours;

    std::mt19937 random(20261227);
    int cachedSeen = 0;
    for (int trial = 1; trial <= 200; ++trial) {
        qv::testing::ChildProcess child;
        ASSERT_TRUE(child.start({QV_DOWNLOAD_CHILD, server.url("assets_new/"), data.path().string()}));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        const int status = child.stop(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the child ended on its own";
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".")) continue;  // a temporary of a write cut off: never read
            ++cachedSeen;
            const auto loaded = packages::loadPackageFile(entry.path(), behaviours);
            ASSERT_TRUE(loaded) << "trial " << trial << ": " << name << " does not load: " << loaded.error();
        }
    }
    EXPECT_GT(cachedSeen, 0) << "no trial ever got as far as caching a package";
    RecordProperty("cached_packages_checked", cachedSeen);
}

}  // namespace
}  // namespace qv::shell::test
