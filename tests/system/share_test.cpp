// Sharing: the line that goes out, and the clipboard share with SDL's video running
// (the dummy driver keeps the clipboard in memory) and without it.
#include "platform/system/share.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qv::system {
namespace {

TEST(ShareLine, JoinsTextAndLinkWithOneSpace) {
    EXPECT_EQ(shareLine("I escaped room 7!", "https://quorvane.example/r/7"),
              "I escaped room 7! https://quorvane.example/r/7");
    // With either part empty the other goes out alone, without a stray space.
    EXPECT_EQ(shareLine("", "https://quorvane.example/"), "https://quorvane.example/");
    EXPECT_EQ(shareLine("Only words", ""), "Only words");
    EXPECT_EQ(shareLine("Grüße 日本", "https://q.example/"), "Grüße 日本 https://q.example/");
}

TEST(ClipboardShare, CopiesTheLineToTheClipboard) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ClipboardShare share;
    EXPECT_TRUE(share.share("I escaped room 7!", "https://quorvane.example/r/7"));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "I escaped room 7! https://quorvane.example/r/7");
    // SDL hands over a copy of the clipboard text that the caller must free.
    SDL_free(text);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(ClipboardShare, ReportsFailureWithoutAClipboard) {
    // Relies on SDL's video subsystem being off, which is why the test above shuts it down again.
    ClipboardShare share;
    EXPECT_FALSE(share.share("text", "https://quorvane.example/")) << "no video, no clipboard, no 'copied'";
}

TEST(RecordingShare, KeepsWhatWasSharedAndAnswersAsTold) {
    RecordingShare share;
    EXPECT_TRUE(share.share("a", "https://q.example/1"));
    share.succeeds = false;
    EXPECT_FALSE(share.share("b", "https://q.example/2"));
    // The share told to fail is recorded too.
    ASSERT_EQ(share.shared.size(), 2u);
    EXPECT_EQ(share.shared[1].text, "b");
    EXPECT_EQ(share.shared[1].link, "https://q.example/2");
}

}  // namespace
}  // namespace qv::system
