// Pictures of the kit as a player sees it, for people to look at: the heads-up display with
// the inventory bar, the settings panel, the pause overlay, the language chooser, the
// start-screen buttons, the continue-or-new popup, the start prompt and the level-complete
// panel, over a stand-in room, written to out/screens/kit-*.png of the build tree. The
// screens full of text come in all 21 languages.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/languages.h"
#include "content/text_table.h"
#include "level/kit/pause_ui.h"
#include "level_kit/kit_fixture.h"
#include "platform/display/shape.h"
#include "platform/render/software_canvas.h"

namespace qv::level::kit::test {
namespace {

const std::filesystem::path kScreens = std::filesystem::path(QV_BINARY_DIR) / "out" / "screens";

class KitScreens : public KitFixture, public ::testing::WithParamInterface<int> {
protected:
    KitScreens() {
        // A stand-in room: a dim wall, a floor and a door, so the kit is seen over a scene.
        display::ShapeSpec room;
        auto add = [&](double x, double y, double w, double h, std::uint32_t fill, double radius = 0) {
            display::ShapePrimitive p;
            p.x = x;
            p.y = y;
            p.width = w;
            p.height = h;
            p.radius = radius;
            p.fill = fill;
            room.primitives.push_back(p);
        };
        add(0, 0, 1024, 600, 0xFF2B2A3A);
        add(0, 430, 1024, 170, 0xFF3A2F2A);
        add(380, 150, 230, 280, 0xFF5A4330, 12);
        add(395, 165, 200, 265, 0xFF6E5238, 8);
        add(560, 300, 18, 18, 0xFFF2B544, 9);
        room_ = std::make_shared<display::Shape>(room);
        clear();
    }

    // Only the room on the scene clip, on its start screen.
    void clear() {
        scene->removeChildren();
        scene->addChild(room_);
        scene->gotoAndStop("start");
    }

    void save(const std::string& name) {
        render::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        canvas.draw(stage);
        std::filesystem::create_directories(kScreens);
        auto saved = canvas.savePng((kScreens / ("kit-" + name + ".png")).string());
        ASSERT_TRUE(saved) << saved.error();
    }

    void speak(int position) {
        bridge.languge = std::string(content::labelAtPosition(position));
        bridge.str3 = std::to_string(position);
    }

    // The game screen as the level builds it: the display, the brand button and the
    // inventory bar, with the parts the level fills shown.
    std::shared_ptr<display::Clip> gameScreen() {
        auto hud = make("fGamePlayUI", holder("mcGamePlayUiContainer").get());
        auto meter = std::dynamic_pointer_cast<display::Clip>(hud->childByPath("ProgressMc"));
        meter->setVisible(true);
        std::dynamic_pointer_cast<display::Clip>(meter->childByPath("lbar"))->gotoAndStop(40);
        setText(*meter, "Txt", "40%");
        hud->childByPath("BGhint")->setVisible(true);
        setText(*hud, "timeText", "03:27");
        setText(*hud, "txtObject", "skull");
        auto zel = holder("ZelUI");
        zel->setPosition(150, 548);  // where the level's art puts the holder
        make("BtnZel", zel.get());
        make("HScrollbar_1", holder("scrollMc").get());
        return hud;
    }

    static void setText(const display::Clip& in, const std::string& path, const std::string& text) {
        auto field = std::dynamic_pointer_cast<display::TextField>(in.childByPath(path));
        ASSERT_TRUE(field) << path;
        field->setText(text);
    }

    std::shared_ptr<display::Shape> room_;
    content::TextTable texts_ = [] {
        auto table = content::TextTable::builtIn();
        EXPECT_TRUE(table) << table.error();
        return table ? std::move(*table) : content::TextTable{};
    }();
};

TEST_P(KitScreens, EveryScreenOfTheKit) {
    ASSERT_TRUE(loaded());
    handOver(3);
    bridge.coins = 135;
    {
        const int p = GetParam();
        speak(p);
        const std::string lang(content::labelAtPosition(p));

        clear();
        gameScreen();
        save("hud-" + lang);
        make("Settings_panel");
        save("settings-" + lang);

        clear();
        gameScreen();
        auto pause = make<PauseUI>("PauseUI");
        pause->gotoAndStop(PauseUI::kOverlayPage);
        save("pause-" + lang);

        clear();
        make("mcLanguagePanel");
        save("language-" + lang);

        // The start screen with a saved game: play, continue and the brand button.
        clear();
        auto play = holder("playbt");
        play->setPosition(382, 330);
        make("playbtn", play.get());
        auto load = holder("loadbt");
        load->setPosition(382, 436);
        make("BtnLoad", load.get());
        auto zel = holder("ZelUI");
        zel->setPosition(150, 548);  // where the level's art puts the holder
        make("BtnZel", zel.get());
        save("start-" + lang);
        make("Sharepop")->setVisible(true);
        save("continue-" + lang);

        clear();
        gameScreen();
        auto prompt = make("start_txt");
        // The level's own text over the prompt, as at the end of a level.
        display::TextStyle style;
        style.size = 28;
        style.color = 0xFFF7E6;
        style.align = display::TextAlign::Center;
        style.width = 520;
        style.height = 120;
        auto text = std::make_shared<display::TextField>(display::TextSpec{
            std::string(texts_.text("levelcomplete.commentmc", lang)), std::string(content::tagOfLabel(lang)), style});
        text->setPosition(252, 200);
        scene->addChild(text);
        save("prompt-" + lang);

        clear();
        auto cong = make("fgameCong", holder("congUI").get());
        cong->gotoAndStop(2);
        setText(*cong, "score1", "8000");
        save("complete-" + lang);
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, KitScreens, ::testing::Range(1, content::kLanguageCount + 1),
                         [](const auto& info) { return std::string(content::labelAtPosition(info.param)); });

}  // namespace
}  // namespace qv::level::kit::test
