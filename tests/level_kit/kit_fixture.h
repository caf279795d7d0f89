// The kit on its own: the built "CommonUi1" package in a class space with the kit's
// behaviours bound to a bridge of the test's own, a host that writes down what the bridge
// asks of it, a scene clip with the labels a level has and a finger on the stage.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "level/contract/common_code.h"
#include "level/contract/level_host.h"
#include "level/contract/level_scene.h"
#include "level/kit/kit_behaviours.h"
#include "level_kit/recording_host.h"
#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/input/pointer_router.h"
#include "platform/packages/behaviour_registry.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"
#include "platform/time/scheduler.h"
#include "shell/language_text.h"

namespace qv::level::kit::test {

using FakeHost = level::test::RecordingHost;

// A level's scene clip: the labels "start" and "game", and the sounds it was asked for.
class FakeScene : public display::Clip, public LevelScene {
public:
    std::vector<std::string> sounds;
    void playsound(const std::string& baseName) override { sounds.push_back(baseName); }
};

class KitFixture : public ::testing::Test {
protected:
    KitFixture() {
        shell::registerLanguageTexts(
            behaviours_, [] { return std::string("english"); }, [this] { return bridge.languge; });
        behaviours_.add("CommonUi1Root", [] { return std::make_shared<display::Clip>(); });
        registerKitBehaviours(behaviours_, bridge);
        auto package = packages::loadPackageFile(std::filesystem::path(QV_BUNDLE_DIR) / "CommonUi1.qpk", behaviours_);
        loaded_ = package.has_value();
        if (!package) {
            ADD_FAILURE() << package.error();
            return;
        }
        auto added = classes_.add(std::move(*package));
        if (!added) ADD_FAILURE() << added.error();
        bridge.setPageOpener([this](const std::string& url) { opened.push_back(url); }, "https://maker.example/");

        auto symbol = std::make_shared<display::Symbol>();
        symbol->className = "GameMc_1";
        symbol->totalFrames = 2;
        symbol->autoPlay = false;
        symbol->labels = {{"start", 1}, {"game", 2}};
        scene = std::make_shared<FakeScene>();
        scene->bindSymbol(symbol, &classes_);
        scene->construct();
        stage.root().addChild(scene);
    }
    ~KitFixture() override { stage.root().removeChildren(); }

    // The bridge as a shell leaves it at the hand-over.
    void handOver(int level = 1) {
        host.level = level;
        bridge.rootAccess = &host;
        bridge.isMobilePlatform = true;
    }

    // A new instance of a kit class, added to the scene clip (or to a holder of it).
    template <class T = display::Clip>
    std::shared_ptr<T> make(const std::string& cls, display::Clip* into = nullptr) {
        auto clip = classes_.instantiateClip(cls);
        EXPECT_TRUE(clip) << cls;
        if (!clip) return nullptr;
        (into ? *into : static_cast<display::Clip&>(*scene)).addChild(clip);
        auto typed = std::dynamic_pointer_cast<T>(clip);
        EXPECT_TRUE(typed) << cls << " has not the expected behaviour";
        return typed;
    }
    // An empty holder of the scene clip's art.
    std::shared_ptr<display::Clip> holder(const std::string& name) {
        auto h = std::make_shared<display::Clip>();
        h->setName(name);
        scene->addChild(h);
        return h;
    }

    // The finger on the middle of an object that is on the stage.
    display::Point middle(const display::DisplayObject& o) const { return o.stageBounds().centre(); }
    void press(const display::DisplayObject& o) { router.press(middle(o)); }
    void release(const display::DisplayObject& o) { router.release(middle(o)); }
    void tap(const display::DisplayObject& o) {
        const display::Point p = middle(o);
        router.press(p);
        router.release(p);
    }

    static std::string textOf(const display::Clip& holder, const std::string& path) {
        auto field = std::dynamic_pointer_cast<display::TextField>(holder.childByPath(path));
        return field ? field->text() : std::string("<no text field " + path + ">");
    }
    static int pageOf(const display::Clip& holder, const std::string& path) {
        auto clip = std::dynamic_pointer_cast<display::Clip>(holder.childByPath(path));
        return clip ? clip->currentFrame() : -1;
    }

    bool loaded() const { return loaded_; }

    CommonCode bridge;
    FakeHost host;
    std::vector<std::string> opened;
    time::Scheduler scheduler;
    display::Stage stage{scheduler};
    input::PointerRouter router{stage};
    std::shared_ptr<FakeScene> scene;

private:
    packages::BehaviourRegistry behaviours_;
    packages::ClassSpace classes_{behaviours_};
    bool loaded_ = false;
};

}  // namespace qv::level::kit::test
