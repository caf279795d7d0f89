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
        // Over SDL_VIDEODRIVER=dummy, which the test scripts set for everything else.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        qv::system::setSystemEventHints();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("lifecycle", 0, 0, 320, 200, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Focus can only be given once the server has mapped the window.
        pumpUntil([this] { return shown; });
        SDL_SetWindowInputFocus(window);
        pumpUntil([this] { return focused; });
        signals.clear();  // the window's first focus is the app starting, not a return
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // Lets the X server's events arrive, as the main loop would, until `done` or a few
    // seconds (a loaded machine delivers them late).
    template <class F>
    void pumpUntil(F done, int ms = 5000) {
        const Uint64 end = SDL_GetTicks64() + ms;
        SDL_Event e;
        while (SDL_GetTicks64() < end) {
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_WINDOWEVENT) {
                    if (e.window.event == SDL_WINDOWEVENT_SHOWN) shown = true;
                    if (e.window.event == SDL_WINDOWEVENT_HIDDEN) shown = false;
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
                }
                events.handle(e);
            }
            if (done()) return;
            SDL_Delay(5);
        }
    }
    void pump(int ms) {
        pumpUntil([] { return false; }, ms);
    }

    SDL_Window* window = nullptr;
    bool shown = false;
    bool focused = false;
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
    pumpUntil([this] { return !shown && !focused; });
    pump(100);  // anything more the server sends for this trip
    EXPECT_EQ(signals, (std::vector<std::string>{"deactivate"}));
    SDL_ShowWindow(window);
    pumpUntil([this] { return shown; });
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    pumpUntil([this] { return focused; });
    pump(100);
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
