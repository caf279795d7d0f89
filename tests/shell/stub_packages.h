// Small stand-ins for the shell's packages, written as real .qpk files into a bundle folder:
// the app package "Quorvane" (the GameShell timeline of 20 frames with the start-up labels,
// the logo JRV of 80 frames, adspanel, consentrtpopup with pros of 118 frames, the corner,
// the exit dialog of two pages, the pause popup, the debug controls, silent stand-ins of the
// shell's four sounds, the title's and the gallery's parts, the level page's parts on frame
// 11), the kit "CommonUi1" with its root class and a translated kit text, and the 14 panel
// packages with their classes under the real names (the title panel, the tile strip and the
// story with their named parts; one box for the others). Translated texts have three pages:
// english, arabic and japanese. Only the names, frame counts and labels the game relies on
// are those of the real art.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace qv::shell::test {

struct StubOptions {
    std::set<std::string> missing;  // packages not written
    bool kitRoot = true;            // the kit defines CommonUi1_root
};

// The class a panel package is known by (the one the shell creates by name).
std::string stubPanelClass(const std::string& package);

nlohmann::json stubAppManifest();
nlohmann::json stubKitManifest(bool withRoot);
nlohmann::json stubPanelManifest(const std::string& package);

// Writes every package into `dir` (created when missing).
Result<std::monostate> writeStubPackages(const std::filesystem::path& dir, const StubOptions& options = {});

}  // namespace qv::shell::test
