// The lifecycle signals from a real X11 window (run under Xvfb by ctest): hiding the window
// is one trip to the background, showing and focusing it one return; Escape is Back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/system_events.h"

namespace {

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        qv::system::setSystemEventHints();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("lifecycle", 0, 0, 320, 200, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_SetWindowInputFocus(window);
        pump(300);
        signals.clear();  // the window's first focus is the app starting, not a return
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // Lets the X server's events arrive, as the main loop would.
    void pump(int ms) {
        const Uint64 end = SDL_GetTicks64() + ms;
        SDL_Event e;
        while (SDL_GetTicks64() < end) {
            while (SDL_PollEvent(&e)) events.handle(e);
            SDL_Delay(5);
        }
    }

    SDL_Window* window = nullptr;
    std::vector<std::string> signals;
    qv::system::SystemEvents events{{
        .onDeactivate = [this] { signals.push_back("deactivate"); },
        .onActivate = [this] { signals.push_back("activate"); },
        .onBack = [this] { signals.push_back("back"); },
        .onQuit = [this] { signals.push_back("quit"); },
    }};
};

TEST_F(RealWindow, HidingAndShowingIsOneTripAwayAndBack) {
    SDL_HideWindow(window);
    pump(300);
    EXPECT_EQ(signals, (std::vector<std::string>{"deactivate"}));
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    pump(300);
    EXPECT_EQ(signals, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(RealWindow, EscapeIsTheBackKeyAndClosingQuits) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pump(50);
    EXPECT_EQ(signals, (std::vector<std::string>{"back", "quit"}));
}

}  // namespace
