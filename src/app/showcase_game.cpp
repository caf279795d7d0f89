// Shows the fixture package.
#include "app/showcase_game.h"

#include <cstdio>
#include <filesystem>

#include "platform/display/stage.h"
#include "platform/packages/class_space.h"
#include "platform/packages/package.h"

namespace qv::app {

// Loads the package from the bundle directory, adds it to the class space and puts an instance of
// its main class on the stage. A failed load or add is printed and leaves main_ null, which
// mainClip() then returns.
void ShowcaseGame::start() {
    const auto file = std::filesystem::path(services_.bundleDir) / "Showcase.qpk";
    auto package = packages::loadPackageFile(file, services_.behaviours);
    if (!package) {
        std::fprintf(stderr, "quorvane: %s\n", package.error().c_str());
        return;
    }
    if (auto added = services_.classes.add(std::move(*package)); !added) {
        std::fprintf(stderr, "quorvane: %s\n", added.error().c_str());
        return;
    }
    // The cast gives null for an object that is not a clip, and nothing is then added to the
    // stage.
    main_ = std::dynamic_pointer_cast<display::Clip>(services_.classes.instantiate("ShowcaseRoom"));
    if (main_) services_.stage.root().addChild(main_);
}

}  // namespace qv::app
