// Pictures of the level page on the art's own packages while a level downloads from the local
// asset server, and after a download failed (the retry, the message and the home button) in
// three languages; level 1 loading and entered, a stand-in level entered from the cache;
// written to out/screens/ of the source tree for people to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "net/local_asset_server.h"
#include "platform/render/software_canvas.h"
#include "shell/level_fixture.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

const std::filesystem::path kScreens = std::filesystem::path(QV_SOURCE_DIR) / "out" / "screens";

class LevelPageScreens : public ::testing::Test {
protected:
    void launch(const std::string& languge, const std::string& faults) {
        server.addFile("assets_new/QGame7.qpk", asText(levelPackage(7, 3000000)));
        server.setFaults(faults);
        const nlohmann::json config = {{"assetServer", server.url("assets_new/")},
                                       {"assetServerFallback", server.url("jorvenhale/quorvane/androidassets/")},
                                       {"ads", {{"consent", {{"status", "notRequired"}}}}}};
        h = std::make_unique<ShellHarness>(QV_BUNDLE_DIR, config);
        h->prepareRecord([&](record::Map& rec, StateFields&) {
            rec["languge"] = languge;
            rec["LangEnter"] = true;
        });
        h->start();
        h->advanceTo(kRouteAt);
        // Entered as a tile tap enters it.
        GameShell& shell = h->shell();
        shell.gotoAndStop("gameselection1");
        shell.setSsst(7);
        shell.GameLoadfun();
    }
    void pumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            h->http().waitForActivity(5);
            h->advanceBy(5);
        }
        ASSERT_TRUE(done());
    }
    void save(const std::string& name) {
        render::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        canvas.draw(h->stage());
        std::filesystem::create_directories(kScreens);
        auto saved = canvas.savePng((kScreens / name).string());
        ASSERT_TRUE(saved) << saved.error();
    }

    qv::testing::LocalAssetServer server{[] {
        assetserver::AssetServerOptions options;
        options.slowChunkBytes = 65536;
        options.slowPauseMs = 10;
        return options;
    }()};
    std::unique_ptr<ShellHarness> h;
};

TEST_F(LevelPageScreens, WhileALevelDownloads) {
    launch("english", "assets_new/QGame7.qpk=slow");
    pumpUntil([&] { return h->find("LoaderBar")->currentFrame() >= 40; });
    save("level-page-downloading.png");
}

TEST_F(LevelPageScreens, AfterADownloadFailed) {
    for (const char* languge : {"english", "arabic", "japanese"}) {
        launch(languge, "assets_new/QGame7.qpk=500");
        pumpUntil([&] { return h->shell().findByPath("refresBtn")->visible(); });
        EXPECT_EQ(h->find("txtInfo2")->currentLabel(), languge);
        save(std::string("level-page-retry-") + languge + ".png");
    }
}

// Level 1 from the app's bundle through the real shell: its page while it loads, then the
// level handed over; and a stand-in level entered from the cache.
TEST_F(LevelPageScreens, ALevelLoadingAndEntered) {
    h = std::make_unique<ShellHarness>(QV_BUNDLE_DIR, nlohmann::json{{"ads", {{"consent", {{"status", "notRequired"}}}}}});
    h->prepareRecord([](record::Map& rec, StateFields&) { rec["LangEnter"] = true; });
    std::filesystem::copy_file(std::filesystem::path(QV_SERVER_DIR) / "QGame5.qpk", h->dataDir() / "QGame5.qpk");
    h->start();
    h->advanceTo(kRouteAt);
    GameShell& shell = h->shell();
    shell.gotoAndStop("gameselection1");
    shell.setSsst(1);
    shell.GameLoadfun();
    h->advanceBy(1200);
    save("level-page-loading.png");
    h->advanceBy(3000);
    ASSERT_NE(shell.MainRefMc(), nullptr) << "level 1 was not handed over";
    save("level1-entered.png");

    shell.MainMenu();
    shell.setSsst(5);
    shell.GameLoadfun();
    h->advanceBy(500);
    ASSERT_NE(shell.MainRefMc(), nullptr) << "level 5 was not handed over";
    save("level5-entered.png");
}

}  // namespace
}  // namespace qv::shell::test
