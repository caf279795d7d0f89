// The stand-in game until the shell exists: loads the fixture package "Showcase" from the
// app's bundle and shows its main class on the stage.
#pragma once

#include <memory>

#include "platform/display/clip.h"
#include "platform/host/game.h"

namespace qv::app {

class ShowcaseGame : public host::Game {
public:
    explicit ShowcaseGame(host::Services& services) : services_(services) {}
    void start() override;
    display::Clip* mainClip() override { return main_.get(); }

private:
    host::Services& services_;
    std::shared_ptr<display::Clip> main_;
};

}  // namespace qv::app
