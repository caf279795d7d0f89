// What the tests of level 1's scene objects share: a game in progress on the real QGame1
// package, items given and used as the inventory would, and the objects' frames and states.
#pragma once

#include <string>

#include "level/objects/ring_puzzle.h"
#include "level_runtime/level1_fixture.h"

namespace qv::level::test {

constexpr time::Millis kFrame = 42;  // one frame at 24 per second, and a little

class Objects : public Level1Fixture {
protected:
    // Picks up item `id` as its object would and lets the flight end.
    void give(int id) {
        ASSERT_TRUE(game().clickFunction(id, "obj_taken" + std::to_string(id), {400, 300}));
        advance(level1::GameMc_1::kFlight + level1::GameMc_1::kGrow + 50);
    }
    // The slot holding item `id`, or 0.
    int slotOf(int id) const {
        for (int k = 1; k <= runtime::kInventorySlots; ++k) {
            if (game().itemIn(k) == id) return k;
        }
        return 0;
    }
    // Drags item `id` from its slot and lets go over the centre of `path`.
    void use(int id, const std::string& path) {
        const int k = slotOf(id);
        ASSERT_NE(k, 0) << "item " << id << " is not held";
        auto target = find(path);
        ASSERT_NE(target, nullptr) << path;
        const auto b = target->stageBounds();
        game().downFun(*game().slot(k));
        game().upFun({b.x + b.width / 2, b.y + b.height / 2});
    }
    int frameOf(const std::string& path) const {
        auto c = clip(path);
        return c ? c->currentFrame() : -1;
    }
    bool shown(const std::string& path) const {
        auto o = find(path);
        return o && o->visibleOnStage();
    }
    void go(const std::string& label) { scene().gotoAndStop(label); }
    objects::RingPuzzle& rings() const { return *std::dynamic_pointer_cast<objects::RingPuzzle>(find("ringpuz")); }
};

}  // namespace qv::level::test
