// Pictures of the desktop client's dialogs, for people to look at: the account chooser in
// four languages and empty, and the resolution dialog, written to out/screens/.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/text_table.h"
#include "platform/display/stage.h"
#include "platform/gameservices/account_chooser_panel.h"
#include "platform/gameservices/resolution_dialog.h"
#include "platform/render/software_canvas.h"
#include "shell/dialog_texts.h"

namespace qv::gameservices {
namespace {

// Puts each dialog in turn on one shared stage, draws the stage in software and saves it as a PNG
// under this folder. The assertions cover only the text table, the canvas and the saving; how a
// dialog looks is left to the viewer. Each chooser is taken off again after its picture, so that
// the next one is not drawn over it.
const std::filesystem::path kScreens = std::filesystem::path(QV_SOURCE_DIR) / "out" / "screens";

// A failed assertion here ends this call and not the test, so the remaining pictures are still
// attempted.
void save(display::Stage& stage, const std::string& name) {
    render::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    canvas.draw(stage);
    std::filesystem::create_directories(kScreens);
    auto saved = canvas.savePng((kScreens / name).string());
    ASSERT_TRUE(saved) << saved.error();
}

TEST(GameServicesScreens, TheAccountChooserAndTheResolutionDialog) {
    auto table = content::TextTable::builtIn();
    // The table is dereferenced for every dialog below, so the test cannot go on without it.
    ASSERT_TRUE(table);
    time::Scheduler clock;
    display::Stage stage(clock);
    // Something of the game behind the veil.
    auto backdrop = std::make_shared<display::Shape>();
    // Covers the whole stage and is added first, so the dialogs lie above it.
    backdrop->setRect(0, 0, display::Stage::kWidth, display::Stage::kHeight, 0xFF243150);
    stage.root().addChild(backdrop);
    // The Cyrillic name puts a second script into every chooser picture, the English one included.
    const std::vector<Player> accounts = {{"a", "Player 1"}, {"b", "Ada Lovelace"}, {"c", "Мария"}};
    for (const char* lang : {"english", "arabic", "japanese", "russian"}) {
        // The callback can stay empty because nothing is pressed in this test.
        auto chooser = std::make_shared<AccountChooserPanel>(accounts, shell::gameServicesTexts(&*table, lang),
                                                             [](std::optional<Player>) {});
        stage.root().addChild(chooser);
        save(stage, std::string("account-chooser-") + lang + ".png");
        stage.root().removeChild(chooser.get());
    }
    auto empty = std::make_shared<AccountChooserPanel>(std::vector<Player>{}, shell::gameServicesTexts(&*table, "german"),
                                                       [](std::optional<Player>) {});
    stage.root().addChild(empty);
    save(stage, "account-chooser-empty-german.png");
    stage.root().removeChild(empty.get());
    // Nothing is drawn after this dialog, so it is not removed.
    auto dialog = std::make_shared<ResolutionDialog>(Availability::ServiceMissing,
                                                     shell::gameServicesTexts(&*table, "french"), [] {}, [] {});
    stage.root().addChild(dialog);
    save(stage, "resolution-dialog-french.png");
}

}  // namespace
}  // namespace qv::gameservices
