/*
 * Hands SDL events built in memory straight to handleSdlInputEvent and reads the outcome from the
 * input service, so neither a window nor SDL's event queue takes part. The return value tells
 * whether the event was taken as input.
 */
#include "InputTestSupport.h"
#include "platform/input/InputSdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    return e;
}

TEST(SdlEvents, ThePhonesBackKeyArrivesAsEscape) {
    InputFixture f;
    EXPECT_TRUE(handleSdlInputEvent(f.engine, keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK)));
    EXPECT_TRUE(f.input.keyboard().held(Key::Escape));
    handleSdlInputEvent(f.engine, keyEvent(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    EXPECT_FALSE(f.input.keyboard().held(Key::Escape));
}

TEST(SdlEvents, FingersAndFocusLoss) {
    InputFixture f;
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    handleSdlInputEvent(f.engine, e);
    EXPECT_EQ(f.input.touchCount(), 1u);
    handleSdlInputEvent(f.engine, keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No finger-up or key-up event is sent here: the focus loss alone has to release both the
    // finger and W, which would otherwise stay held.
    handleSdlInputEvent(f.engine, focus);
    EXPECT_FALSE(f.input.anyTouch());
    EXPECT_FALSE(f.input.keyboard().held(Key::W));
}

TEST(SdlEvents, OtherEventsAreLeftToTheWindow) {
    InputFixture f;
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(handleSdlInputEvent(f.engine, e));
}

}  // namespace
