// The promotion package beside the game's own: only art, under names no package of the game
// uses, with its icon newgame1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "archive_writer.h"
#include "services/promotion/promotion_package.h"

namespace qv::promotion {
namespace {

using nlohmann::json;

// Builds small packages in memory and checks which of them loadPromotionPackage accepts. packageOf
// wraps the given classes in a manifest and archives it as package.json, giving empty bytes if the
// archive cannot be written. shape() supplies a plain rectangle placement, so that the cases can
// differ in class names, behaviour, placed class or package name alone.
std::vector<std::uint8_t> packageOf(const json& classes, const std::string& name = "newGamepromotionsize1new") {
    const json manifest = {{"name", name}, {"format", 1}, {"place", "server"}, {"classes", classes}};
    const std::string text = manifest.dump();
    packages::ArchiveEntries entries;
    entries["package.json"] = std::vector<std::uint8_t>(text.begin(), text.end());
    auto zip = package_builder::writeArchive(entries);
    return zip ? std::move(*zip) : std::vector<std::uint8_t>{};
}

// json::array is spelled out because nlohmann reads a braced list as an object when each element
// is a pair that starts with a string, as the placement itself does here.
json shape() {
    return json::array({{{"name", "art"},
                         {"shape", json::array({{{"type", "rect"}, {"x", 0}, {"y", 0}, {"width", 84}, {"height", 84},
                                                 {"fill", "#1f4a5a"}}})},
                         {"keys", json::array({{{"x", 0}, {"y", 0}}})}}});
}

TEST(PromotionPackage, TheCampaignsArtLoadsUnderItsOwnNames) {
    // Two forms of class name pass: newgame1 itself, and the package's name followed by a dot and
    // something more. The prefix with nothing after the dot is refused in the next test.
    auto loaded = loadPromotionPackage(packageOf({{"newgame1", {{"placements", shape()}}},
                                                  {"newGamepromotionsize1new.glow", {{"placements", shape()}}}}));
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded->classes.size(), 2u);
    EXPECT_TRUE(loaded->classes.contains("newgame1"));
}

// Each row but "no icon" includes newgame1, so a missing icon cannot be what refuses it. The last
// row changes only the package name, which the other rows leave at the default.
TEST(PromotionPackage, APackageThatCouldTakeAGameClassOrRunABehaviourIsRefused) {
    struct Case {
        const char* name;
        json classes;
        std::string packageName = "newGamepromotionsize1new";
    } cases[] = {
        {"a class of the shell", {{"newgame1", {{"placements", shape()}}}, {"GameShell", {{"placements", shape()}}}}},
        {"a class of a level", {{"newgame1", {{"placements", shape()}}}, {"ExitDoor", {{"placements", shape()}}}}},
        {"the bare prefix", {{"newgame1", {{"placements", shape()}}},
                             {"newGamepromotionsize1new.", {{"placements", shape()}}}}},
        {"a behaviour", {{"newgame1", {{"behaviour", "GameShell"}, {"placements", shape()}}}}},
        {"an import", {{"newgame1", {{"placements", json::array({{{"name", "h"}, {"class", "ShellHolder"}}})}}}}},
        {"no icon", {{"newGamepromotionsize1new.art", {{"placements", shape()}}}}},
        {"another package", {{"newgame1", {{"placements", shape()}}}}, "QGame2"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(loadPromotionPackage(packageOf(c.classes, c.packageName))) << c.name;
    }
    EXPECT_FALSE(loadPromotionPackage({})) << "no bytes";
    const std::vector<std::uint8_t> junk(1000, 0x42);
    EXPECT_FALSE(loadPromotionPackage(junk)) << "no zip";
}

}  // namespace
}  // namespace qv::promotion
