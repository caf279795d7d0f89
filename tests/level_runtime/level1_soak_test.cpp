// A soak of level 1: ten thousand random touches (taps anywhere and on whatever takes a touch,
// drags of the inventory's items onto whatever stands in the scene, touches cut off), Back
// presses that leave and resume the level, and trips to the background, on the virtual clock.
// The level must never crash, never keep the input locked once it is quiet, never hold an item
// twice or one it has used, and leave a record that restores to the same state, twice.
#include <gtest/gtest.h>

#include <random>

#include "level_runtime/level1_fixture.h"
#include "platform/input/pointer_router.h"

namespace qv::level::test {
namespace {

constexpr int kActions = 10000;  // under 40 s with the sanitizers on a busy machine

class Soak : public Level1Fixture {
protected:
    // Every visible object of the scene that takes touches, as a tap would find it.
    void collectTargets(display::DisplayObject& o, std::vector<display::Point>& out) {
        if (!o.visible()) return;
        auto* c = dynamic_cast<display::Clip*>(&o);
        if (c && c->mouseEnabled() && !o.name().empty()) {
            const auto b = o.stageBounds();
            if (b.width > 0 && b.height > 0 && b.x < 1024 && b.y < 600 && b.x + b.width > 0 && b.y + b.height > 0) {
                out.push_back({b.x + b.width / 2, b.y + b.height / 2});
            }
        }
        if (c && c->mouseChildren()) {
            for (const auto& child : c->children()) collectTargets(*child, out);
        }
    }
    std::vector<int> held() const {
        std::vector<int> out;
        for (int k = 1; k <= runtime::kInventorySlots; ++k) {
            if (game().itemIn(k)) out.push_back(game().itemIn(k));
        }
        return out;
    }
    void checkInventory() {
        std::array<int, 11> count{};
        for (int item : held()) {
            ASSERT_GE(item, 1);
            ASSERT_LE(item, 10);
            ++count[static_cast<std::size_t>(item)];
        }
        const auto& d = game().data();
        for (int item = 1; item <= 10; ++item) {
            EXPECT_LE(count[static_cast<std::size_t>(item)], 1) << "item " << item << " held twice";
            if (count[static_cast<std::size_t>(item)]) { EXPECT_TRUE(d.obj_taken[static_cast<std::size_t>(item)]); }
        }
    }
    std::vector<std::pair<std::string, bool>> flags() {
        std::vector<std::pair<std::string, bool>> out;
        for (auto& [key, field] : game().data().flags()) out.emplace_back(key, *field);
        return out;
    }
};

TEST_F(Soak, TenThousandRandomTouchesBackPressesAndTripsToTheBackground) {
    std::mt19937 rng(20261227);
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Per thousand actions: Back (a level load each, the costly one) and the background.
    constexpr int kBack = 4, kBackground = 25;
    auto anywhere = [&] {
        return display::Point{std::uniform_real_distribution<double>(-20, 1044)(rng),
                              std::uniform_real_distribution<double>(-20, 620)(rng)};
    };
    play();
    input::PointerRouter finger(stage);
    int resumes = 0, backgrounds = 0;
    for (int i = 0; i < kActions && !HasFatalFailure(); ++i) {
        if (!root) break;
        std::vector<display::Point> targets;
        collectTargets(*root->gameMc, targets);
        const int kind = pick(1000) / 10;
        const int rare = pick(1000);
        if (rare < kBack) {  // Back: the level is left and, later, resumed from its record
            if (finger.fingerDown()) finger.cancel();
            removeLevel();
            advance(pick(500));
            enter(1);
            advance(runtime::SceneClip::kGameStartDelay);
            ++resumes;
        } else if (rare < kBack + kBackground) {  // to the background and back
            if (finger.fingerDown()) finger.cancel();
            scene().soundoff();
            stage.setFrameRate(0);
            advance(pick(5000));
            stage.setFrameRate(24);
            scene().soundreset();
            scene().gamesound();
            ++backgrounds;
        } else if (kind < 35) {  // a tap on something that takes touches
            const auto p = targets.empty() ? anywhere() : targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))];
            finger.press(p);
            finger.release(p);
        } else if (kind < 50) {  // a tap anywhere, the stage's edges and beyond included
            const auto p = anywhere();
            finger.press(p);
            finger.release(p);
        } else if (kind < 80) {  // a drag from an inventory slot onto something of the scene
            const int k = 1 + pick(3);
            auto s = game().slot(k);
            if (!s) continue;
            const auto b = s->stageBounds();
            finger.press({b.x + b.width / 2, b.y + b.height / 2});
            const auto to = targets.empty() ? anywhere() : targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))];
            for (int step = 1; step <= 4; ++step) {
                finger.move({b.x + (to.x - b.x) * step / 4, b.y + (to.y - b.y) * step / 4});
                advance(pick(60));
            }
            if (chance(10)) {
                finger.cancel();
            } else {
                finger.release(to);
            }
        } else {
            advance(pick(900));
        }
        if (i % 500 == 499) {
            // Quiet for a while: nothing may keep the input locked, unless the level is ending.
            if (finger.fingerDown()) finger.cancel();
            advance(5000);
            const std::string label = scene().currentLabel();
            if (label != "endT" && label != "cong") { EXPECT_FALSE(scene().state().locked()) << "in " << label << " at " << i; }
            checkInventory();
        }
        if (root && scene().currentLabel() == "cong") {
            removeLevel();  // finished: a new game, as the play-again button gives
            host.records[1] = record::Map{};
            play();
        }
    }
    EXPECT_GT(resumes, 25);
    EXPECT_GT(backgrounds, 200);
    // The record restores to the same state, twice.
    advance(5000);
    const auto before = flags();
    const auto inventory = held();
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        removeLevel();
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
        EXPECT_EQ(flags(), before);
        auto now = held();
        auto was = inventory;
        std::sort(now.begin(), now.end());
        std::sort(was.begin(), was.end());
        EXPECT_EQ(now, was);
        checkInventory();
    }
}

}  // namespace
}  // namespace qv::level::test
