// Pictures of the economy's panels on the art's packages, driven by the game's own code, for
// people to look at: the earn-coins panel and the hint panel's confirm and short-of-coins
// pages, in English and Arabic, written to out/screens/ of the source tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/panel_fixture.h"
#include "platform/render/software_canvas.h"

namespace qv::economy::test {
namespace {

const std::filesystem::path kScreens = std::filesystem::path(QV_SOURCE_DIR) / "out" / "screens";

class EconomyScreens : public PanelGame {
protected:
    void save(const std::string& name) {
        render::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        canvas.draw(shell.stage);
        std::filesystem::create_directories(kScreens);
        auto saved = canvas.savePng((kScreens / name).string());
        ASSERT_TRUE(saved) << saved.error();
    }
};

TEST_F(EconomyScreens, TheEarnCoinsPanelAndTheHintPanelsTwoPages) {
    for (const char* lang : {"english", "arabic"}) {
        shell.lang = lang;
        titleVisit();
        backdrop();
        enterLevel(5, 35);
        earn.langChange_earn();
        earn.earnCoins(0);
        save(std::string("earn-coins-") + lang + ".png");
        earn.showCoinsPanel(false);

        level.askHint(1);
        ASSERT_EQ(hintPage(), 1);
        save(std::string("hint-confirm-") + lang + ".png");
        touch(hintPanel(), "btnClose");
        shell.totalCoins() = 3;
        shell.commonCode.coins = 3;
        level.askHint(2);
        ASSERT_EQ(hintPage(), 2);
        save(std::string("hint-short-") + lang + ".png");
        touch(hintPanel(), "btnClose");
    }
}

}  // namespace
}  // namespace qv::economy::test
