// Saves a picture of the stage for people to look at: out/screens/<name>.png of the build tree.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display/stage.h"
#include "platform/render/software_canvas.h"

namespace qv::level::test {

inline void saveScreen(display::Stage& stage, const std::string& name) {
    const std::filesystem::path screens = std::filesystem::path(QV_BINARY_DIR) / "out" / "screens";
    render::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    canvas.draw(stage);
    std::filesystem::create_directories(screens);
    auto saved = canvas.savePng((screens / (name + ".png")).string());
    ASSERT_TRUE(saved) << saved.error();
}

}  // namespace qv::level::test
