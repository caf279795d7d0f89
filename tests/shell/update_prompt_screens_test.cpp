// Pictures of the update prompt and the update reward panel over the title in five languages
// (Malay with the longest thanks),
// written to out/screens/ of the build tree for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/software_canvas.h"
#include "shell/screen_shot.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {


TEST(UpdatePromptScreens, ThePromptAndTheRewardPanel) {
    for (const char* languge : {"english", "arabic", "japanese", "german", "malay"}) {
        ShellHarness h(QV_BUNDLE_DIR, {{"ads", {{"consent", {{"status", "notRequired"}}}}}});
        h.prepareRecord([&](record::Map& rec, StateFields&) {
            rec["languge"] = languge;
            rec["LangEnter"] = true;
        });
        h.start();
        h.advanceTo(kPreloaderAt);
        ASSERT_TRUE(h.consent().answerUpdate(true, ads::ConsentStatus::NotRequired, false));
        h.advanceTo(kRouteAt);
        ASSERT_EQ(h.label(), "title1");
        const std::string app = h.shell().CurrentVer;

        h.shell().CurrentVer = "0.0.1";  // an old app
        h.shell().updatePrompt().processUpdateXML(app);
        ASSERT_TRUE(h.find("updatepop")->visible());
        for (const char* text : {"updatepop.txt1", "updatepop.txt2", "updatepop.goStoreBtn", "updatepop.closeBtn"}) {
            EXPECT_EQ(h.find(text)->currentLabel(), languge) << text;
        }
        h.advanceBy(100);
        save(h, std::string("update-prompt-") + languge + ".png");
        h.find("updatepop")->setVisible(false);

        h.shell().CurrentVer = app;  // updated
        h.shell().updatePrompt().processUpdateXML(app);
        ASSERT_TRUE(h.find("rewardPanel")->visible());
        h.advanceBy(100);
        save(h, std::string("update-reward-") + languge + ".png");
    }
}

}  // namespace
}  // namespace qv::shell::test
