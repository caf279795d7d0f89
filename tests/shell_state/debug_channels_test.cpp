// The on-screen debug text: lines appended, emptied by the debug button, bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/state/debug_channels.h"

using qv::shell::DebugChannels;

// Only notifyurl adds to the text, one newline after each call; the hook gets the whole text on a
// change, and fff() empties both.
TEST(DebugChannels, UrlLinesAreShownAndTheButtonEmptiesThem) {
    DebugChannels debug;
    std::string shown = "untouched";
    int updates = 0;
    debug.setTextHook([&](const std::string& text) {
        shown = text;
        ++updates;
    });
    debug.notify("ignored");
    debug.notifycloud("ignored");
    debug.notifyPIXEL("ignored");
    EXPECT_EQ(updates, 0);

    debug.notifyurl("http://127.0.0.1/QGame2.qpk");
    debug.notifyurl("404");
    EXPECT_EQ(shown, "http://127.0.0.1/QGame2.qpk\n404\n");
    debug.fff();
    EXPECT_EQ(shown, "");
    EXPECT_EQ(debug.text(), "");
}

TEST(DebugChannels, OnlyTheLatestLinesAreKept) {
    DebugChannels debug;
    for (std::size_t i = 0; i < DebugChannels::kMaxLines + 50; ++i)
        debug.notifyurl("line " + std::to_string(i));
    // The limit counts lines, not calls: this one call adds two, so kMaxLines + 52 lines were
    // written and the oldest 52 are gone.
    debug.notifyurl("two\nlines");
    const std::string& text = debug.text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<std::ptrdiff_t>(DebugChannels::kMaxLines));
    // "two\nlines\n" is 10 characters, so the newest lines must stand at the very end.
    EXPECT_EQ(text.rfind("two\nlines\n"), text.size() - 10);
    EXPECT_EQ(text.find("line 0\n"), std::string::npos);
}
