// From synthetic SDL events to lifecycle signals: one trip away gives one deactivate and
// one activate however many events SDL sends for it; Escape and AC_BACK are Back.
#include "platform/system/lifecycle_translator.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/system/system_events.h"

namespace qv::system {
namespace {

// Feeds hand-built SDL events through the two layers of lifecycle handling. Each table case gives
// its events to a fresh LifecycleTranslator and compares the collected signals, in order, with the
// expected list. The last test goes through SystemEvents, which runs a callback for a signal, and
// checks both its return values and the order of the calls. Both classes keep state between
// events, so the order of events within a case matters.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
// The defaults make a plain call a first key press; a release or a held key's auto-repeat has to
// be asked for.
SDL_Event key(SDL_Keycode sym, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

using Signals = std::vector<AppSignal>;
constexpr auto D = AppSignal::Deactivate;
constexpr auto A = AppSignal::Activate;
constexpr auto B = AppSignal::Back;
constexpr auto Q = AppSignal::Quit;

struct SequenceCase {
    const char* name;
    std::vector<SDL_Event> events;
    Signals signals;
};

// Lets GoogleTest print a case by its name; a list of SDL_Event unions has no readable form of its
// own.
std::ostream& operator<<(std::ostream& out, const SequenceCase& c) { return out << c.name; }

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, GiveTheseSignals) {
    LifecycleTranslator translator;
    Signals got;
    // An event yields at most one signal, and one that yields none leaves no gap in the list.
    for (const auto& e : GetParam().events)
        if (const auto s = translator.translate(e)) got.push_back(*s);
    EXPECT_EQ(got, GetParam().signals) << GetParam().name;
}

// In "two trips" four events must give four signals, so each event counts: focus loss deactivates,
// restore activates, minimise deactivates, focus gain activates. A trip may therefore end with a
// different kind of event than the one that began it. "start-up" expects nothing because a new
// translator already counts as active.
INSTANTIATE_TEST_SUITE_P(
    Events, Sequences,
    ::testing::Values(
        SequenceCase{"start-up", {windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
        SequenceCase{"focus trip", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                     {D, A}},
        SequenceCase{"minimise trip",
                     {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                      windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN),
                      windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                     {D, A}},
        SequenceCase{"phone to background and back",
                     {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                      appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERBACKGROUND),
                      appEvent(SDL_APP_WILLENTERFOREGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND),
                      windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
                     {D, A}},
        SequenceCase{"background events alone",
                     {appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)}, {D, A}},
        SequenceCase{"two trips", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_RESTORED),
                                   windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                     {D, A, D, A}},
        SequenceCase{"keys",
                     {key(SDLK_ESCAPE), key(SDLK_ESCAPE, SDL_KEYUP), key(SDLK_AC_BACK), key(SDLK_ESCAPE, SDL_KEYDOWN, 1),
                      key(SDLK_BACKSPACE), key(SDLK_a)},
                     {B, B}},
        SequenceCase{"quit", {appEvent(SDL_QUIT)}, {Q}},
        SequenceCase{"terminating", {appEvent(SDL_APP_TERMINATING)}, {Q}},
        SequenceCase{"others", {windowEvent(SDL_WINDOWEVENT_RESIZED), windowEvent(SDL_WINDOWEVENT_EXPOSED),
                                appEvent(SDL_MOUSEBUTTONDOWN), appEvent(SDL_APP_LOWMEMORY)},
                     {}}));

TEST(SystemEvents, RunsTheHandlerOfEachSignal) {
    std::vector<std::string> calls;
    SystemEvents events({[&] { calls.push_back("deactivate"); }, [&] { calls.push_back("activate"); },
                         [&] { calls.push_back("back"); }, [&] { calls.push_back("quit"); }});
    EXPECT_TRUE(events.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED)));
    // Minimising has already deactivated the app, so the focus loss of the same trip yields no
    // signal and handle() returns false.
    EXPECT_FALSE(events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_FALSE(events.active());
    EXPECT_TRUE(events.handle(windowEvent(SDL_WINDOWEVENT_RESTORED)));
    EXPECT_TRUE(events.handle(key(SDLK_AC_BACK)));
    EXPECT_TRUE(events.handle(appEvent(SDL_QUIT)));
    EXPECT_FALSE(events.handle(key(SDLK_SPACE)));
    EXPECT_EQ(calls, (std::vector<std::string>{"deactivate", "activate", "back", "quit"}));

    // With no callbacks set, Escape must still return true: the result reports a recognised
    // signal, not that a callback ran.
    SystemEvents unhandled({});
    EXPECT_TRUE(unhandled.handle(key(SDLK_ESCAPE))) << "an empty handler is fine";
}

}  // namespace
}  // namespace qv::system
