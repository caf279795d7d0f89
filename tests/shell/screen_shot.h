// Saving what the stage shows as a picture in out/screens/ of the build tree, for the
// screens tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/software_canvas.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {

inline const std::filesystem::path kScreens = std::filesystem::path(QV_BINARY_DIR) / "out" / "screens";

inline void save(ShellHarness& h, const std::string& name) {
    render::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    canvas.draw(h.stage());
    std::filesystem::create_directories(kScreens);
    auto saved = canvas.savePng((kScreens / name).string());
    ASSERT_TRUE(saved) << saved.error();
}

}  // namespace qv::shell::test
