// The in-level language chooser: the language it shows as chosen for every kind of stored
// number, and what a tap on a language changes, hands to the shell and saves.
#include <gtest/gtest.h>

#include "level/kit/language_panel.h"
#include "level_kit/kit_fixture.h"

namespace qv::level::kit::test {
namespace {

// Feeds the chooser a stored number through bridge.str3 and reads the outcome from three places:
// the pages of the panel's buttons, the bridge's two language fields and the calls recorded by the
// host. The order matters: str3 is written before the panel is made, because the panel picks its
// chosen button from it. The cases that loop take their panel off the scene at the end, so the
// next one starts with a fresh panel.
class LanguagePanel : public KitFixture {
protected:
    // Page 2 is a button's chosen look. Collecting every such button, not just the first, lets a
    // comparison with a one-element list catch a mark left on the previous language.
    std::vector<int> chosenButtons(const display::Clip& panel) {
        std::vector<int> chosen;
        for (int n = 1; n <= 21; ++n) {
            if (pageOf(panel, "mcLang.l" + std::to_string(n)) == 2) chosen.push_back(n);
        }
        return chosen;
    }
};

TEST_F(LanguagePanel, OpensWithTheStoredLanguageChosenAndEnglishForAnyOtherNumber) {
    // Whole numbers from 1 to 21 count, and a leading zero does no harm: "07" gives 7. Anything
    // else falls back to 1; 22 is not clamped to 21 and "7.5" is not cut to 7.
    const struct {
        std::string str3;
        int chosen;
    } cases[] = {{"", 1},  {"0", 1},    {"-3", 1}, {"1", 1},  {"2", 2},   {"8", 8},
                 {"21", 21}, {"22", 1}, {"99", 1}, {"abc", 1}, {"7.5", 1}, {"07", 7}};
    ASSERT_TRUE(loaded());
    for (const auto& c : cases) {
        SCOPED_TRACE("str3 \"" + c.str3 + "\"");
        bridge.str3 = c.str3;
        auto panel = make<mcLanguagePanel>("mcLanguagePanel");
        ASSERT_TRUE(panel);
        EXPECT_EQ(chosenButtons(*panel), std::vector<int>{c.chosen});
        EXPECT_EQ(pageOf(*panel, "mcLang.lang_btn"), c.chosen);
        EXPECT_TRUE(panel->childByPath("mcLang")->visible());
        EXPECT_TRUE(panel->childByPath("Titlecontinue")->visible());
        EXPECT_EQ(bridge.str3, c.str3) << "opening the chooser changes nothing";
        scene->removeChild(panel.get());
    }
}

TEST_F(LanguagePanel, ATapMakesTheLanguageTheBridgesAndTheShellSavesIt) {
    // The stored number before the tap must not matter: empty, out of range ("44") and equal to
    // the tapped one (7) all lead to the same two calls.
    const struct {
        std::string before;
        int tapped;
        std::string languge;
    } cases[] = {{"", 21, "czech"}, {"3", 8, "japanese"}, {"7", 7, "italian"} /* already chosen */,
                 {"44", 2, "arabic"}};
    ASSERT_TRUE(loaded());
    handOver();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languge);
        host.calls.clear();
        bridge.str3 = c.before;
        auto panel = make<mcLanguagePanel>("mcLanguagePanel");
        tap(*panel->childByPath("mcLang.l" + std::to_string(c.tapped)));
        EXPECT_EQ(bridge.str3, std::to_string(c.tapped));
        EXPECT_EQ(bridge.languge, c.languge);
        // The list is compared in order: the shell has to receive the new language before it is
        // told to save.
        EXPECT_EQ(host.calls, (std::vector<std::string>{"setLanguge " + c.languge + " " + bridge.str3,
                                                        "common_langsave"}));
        EXPECT_EQ(chosenButtons(*panel), std::vector<int>{c.tapped});
        auto name = std::dynamic_pointer_cast<display::Clip>(panel->childByPath("mcLang.lang_btn"));
        EXPECT_EQ(name->currentFrame(), c.tapped);
        EXPECT_EQ(name->currentLabel(), c.languge);
        scene->removeChild(panel.get());
    }
}

TEST_F(LanguagePanel, WithoutAShellATapChangesOnlyTheBridge) {
    ASSERT_TRUE(loaded());
    // The host can be reached through rootAccess, but handOver() is left out, so an empty call
    // list shows that the pointer alone does not make the panel call the shell.
    bridge.rootAccess = &host;
    auto panel = make<mcLanguagePanel>("mcLanguagePanel");
    tap(*panel->childByPath("mcLang.l5"));
    EXPECT_EQ(bridge.languge, "german");
    EXPECT_EQ(bridge.str3, "5");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(LanguagePanel, ShowingTheChooserAgainWiresNothingTwice) {
    ASSERT_TRUE(loaded());
    handOver();
    auto panel = make<mcLanguagePanel>("mcLanguagePanel");
    // Had each of the three rounds added one more listener, the single tap below would record
    // eight calls instead of two.
    for (int i = 0; i < 3; ++i) {
        panel->setVisible(false);
        panel->setVisible(true);
        scene->addChild(panel);  // brought to the top, as the level does
        panel->showChosenLanguage();
    }
    tap(*panel->childByPath("mcLang.l4"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"setLanguge french 4", "common_langsave"}));
}

}  // namespace
}  // namespace qv::level::kit::test
