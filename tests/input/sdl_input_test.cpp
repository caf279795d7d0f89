// SDL's mouse and finger events reach the router in stage units, once, from one pointer.
#include "platform/input/sdl_input.h"

#include <SDL_touch.h>

#include "input/input_fixture.h"

namespace qv::input::testing {
namespace {

// The defaults describe a left click of a real mouse: a `which` of 0 differs from
// SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it makes from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. The touchId is the same for every
// finger made here, so only `id` tells two of them apart.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public InputTest {
protected:
    SdlInputTest() {
        auto screen = box("screen", 0, 0, display::Stage::kWidth, display::Stage::kHeight);
        for (EventType t : {EventType::Press, EventType::Move, EventType::Release}) {
            screen->addEventListener(t, "log", [this, t](const display::Event& e) {
                // The casts cut towards zero, so a stage x of 12.8 is logged as 12.
                log.push_back(std::string(typeName(t)) + " " + std::to_string(static_cast<int>(e.stage.x)) + "," +
                              std::to_string(static_cast<int>(e.stage.y)));
            });
        }
    }
};

using Log = std::vector<std::string>;

TEST_F(SdlInputTest, MouseMapsWindowPixelsOntoTheStretchedStage) {
    struct Case {
        int width, height;
        int x, y;
        const char* stagePoint;
    };
    // Each axis has its own factor, stage size over window size. In the 800 × 600 window x = 100
    // becomes 100 · 1024 / 800 = 128, while y = 450 stays 450.
    const Case cases[] = {
        {2048, 1200, 1024, 600, "512,300"},
        {2048, 1200, 2000, 100, "1000,50"},
        {800, 600, 400, 300, "512,300"},
        {800, 600, 100, 450, "128,450"},
    };
    for (const Case& c : cases) {
        log.clear();
        SdlInput input(router, c.width, c.height);
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y));
        EXPECT_EQ(log, (Log{std::string("press ") + c.stagePoint, std::string("release ") + c.stagePoint}))
            << c.width << "x" << c.height;
    }
}

TEST_F(SdlInputTest, FingersAreNormalisedWhateverTheWindow) {
    for (auto [w, h] : {std::pair{2048, 1200}, std::pair{800, 600}}) {
        log.clear();
        SdlInput input(router, w, h);
        // The window size must not enter the sum: 0.25 · 1024 = 256 and 0.5 · 600 = 300 in both
        // windows.
        input.handle(finger(SDL_FINGERDOWN, 0.25f, 0.5f));
        input.handle(finger(SDL_FINGERMOTION, 0.5f, 0.5f));
        input.handle(finger(SDL_FINGERUP, 0.75f, 0.25f));
        EXPECT_EQ(log, (Log{"press 256,300", "move 512,300", "release 768,150"})) << w;
    }
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
    SdlInput input(router, 800, 600);
    input.handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // Pixel 300 would be stage x 384, so a motion let through would show up in the log as a move
    // of its own.
    input.handle(mouseMotion(300, 300, SDL_TOUCH_MOUSEID));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.handle(finger(SDL_FINGERUP, 0.5f, 0.5f));
    EXPECT_EQ(log, (Log{"press 512,300", "release 512,300"}));
}

TEST_F(SdlInputTest, OnePointerOwnsTheTouchUntilItLifts) {
    SdlInput input(router, 800, 600);
    input.handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1));
    input.handle(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2));    // second finger
    input.handle(finger(SDL_FINGERMOTION, 0.2f, 0.2f, 2));
    input.handle(finger(SDL_FINGERUP, 0.1f, 0.1f, 2));
    // Taken as the end of the touch, this would log "release 12,6" and leave nothing for finger 1
    // to release at 512,300.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));   // the mouse does not own it
    input.handle(finger(SDL_FINGERUP, 0.5f, 0.5f, 1));
    // Only the left button starts a touch. If the right one did, the log would go on with "press
    // 128,100" and the motion after it with "move 256,200".
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
    input.handle(mouseMotion(200, 200));                    // no button held: not a touch
    EXPECT_EQ(log, (Log{"press 512,300", "release 512,300"}));
}

TEST_F(SdlInputTest, ResizeChangesTheMappingAndLosingFocusCancelsTheTouch) {
    SdlInput input(router, 800, 600);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 2048;
    resize.window.data2 = 1200;
    input.handle(resize);
    // With the old width of 800 this pixel would map to x = 1310, off the stage; the new size
    // gives 512,300.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1024, 600));
    input.handle(mouseMotion(2000, 0));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handle(focus);
    EXPECT_FALSE(router.fingerDown());
    // The cancelled touch has already ended without a release, so this late button-up finds
    // nothing to lift and the log stops at the move.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 1024, 600));
    EXPECT_EQ(log, (Log{"press 512,300", "move 1000,0"}));
}

}  // namespace
}  // namespace qv::input::testing
