// Class lookup by name: a new instance at every call, the loaded packages before the
// program's own classes, and a readable line for a name nobody defines.
#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "shell/shell_harness.h"

namespace qv::shell::test {
namespace {

TEST(ClassLookup, EveryCallMakesANewInstance) {
    ShellHarness h;
    h.start();
    h.advanceTo(kRouteAt);
    const std::string name = stubPanelClass("TITLE_panel");
    auto first = h.shell().getClass(name);
    auto second = h.shell().getClass(name);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(std::dynamic_pointer_cast<display::Clip>(first)->className(), name);
}

TEST(ClassLookup, TheProgramsClassesServeNamesNoPackageDefines) {
    ShellHarness h;
    h.start();
    int made = 0;
    h.game().programClasses().add("codeOnly_mc", [&made] {
        ++made;
        return std::make_shared<display::Shape>();
    });
    // A program class of a name a package also defines is never reached.
    h.game().programClasses().add("StubBox", [] { return std::make_shared<display::Shape>(); });
    auto a = h.shell().getClass("codeOnly_mc");
    auto b = h.shell().getClass("codeOnly_mc");
    EXPECT_EQ(made, 2);
    EXPECT_NE(a, b);
    auto box = h.shell().getClass("StubBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind(), display::ObjectKind::Clip);
}

TEST(ClassLookup, AnUnknownNameGivesNothingAndALineOnTheDebugText) {
    ShellHarness h;
    h.start();
    EXPECT_EQ(h.shell().getClass("nosuch_panel_mc"), nullptr);
    EXPECT_NE(h.shell().debug().text().find("nosuch_panel_mc"), std::string::npos);
}

}  // namespace
}  // namespace qv::shell::test
