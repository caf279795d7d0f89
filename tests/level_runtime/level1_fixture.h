// Level 1 on the fake host, with what its tests share: the scene clip as GameMc_1, a game in
// progress with the tutorial over, and stand-ins that take the place of a scene object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/level1/game_mc_1.h"
#include "level_runtime/level_fixture.h"
#include "platform/display/symbol.h"

namespace qv::level::test {

class Level1Fixture : public LevelFixture {
protected:
    level1::GameMc_1& game() const { return static_cast<level1::GameMc_1&>(scene()); }
    // A game in progress past the intro, the start prompt and the tutorial (the back arrow is
    // allowed), plus `more`.
    void play(record::Map more = {}) {
        record::Map rec{{"saved", "saved"}, {"tutovar", true}, {"starttuto", true}, {"promo_var", true}, {"open1", true}};
        for (const auto& [key, value] : more) rec[key] = value;
        host.records[1] = rec;
        enter(1);
        advance(runtime::SceneClip::kGameStartDelay);
    }
    // A stopped clip named `name` with `frames` frames and `labels`, added to the scene in the
    // place of the scene's own object of that name.
    std::shared_ptr<display::Clip> standIn(const std::string& name, int frames,
                                           std::vector<display::FrameLabel> labels = {}) {
        auto symbol = std::make_shared<display::Symbol>();
        symbol->className = name;
        symbol->totalFrames = frames;
        symbol->labels = std::move(labels);
        symbol->autoPlay = false;
        auto c = std::make_shared<display::Clip>();
        c->bindSymbol(symbol, nullptr);
        c->construct();
        c->setName(name);
        while (auto own = scene().getChildByName(name)) scene().removeChild(own.get());
        scene().addChild(c);
        return c;
    }
};

}  // namespace qv::level::test
