#include "backends/sdl/SdlEventInput.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using backends::sdl::FeedInput;
using backends::sdl::LogicalViewport;
using backends::sdl::PointerTracker;
using backends::sdl::WindowRequest;

// The game's 540 x 960 in a window of the same size: window points are logical units.
LogicalViewport OneToOneViewport() {
    return LogicalViewport::Fit({540.0F, 960.0F}, 540, 960, 540, 960);
}

SDL_Event SdlMouseButton(Uint8 button, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = 100;
    e.button.y = 200;
    return e;
}

SDL_Event SdlKeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// Only the left button touches: a right or middle click does nothing on the board, and
// neither does the mouse SDL makes up from a finger (the finger itself comes as a touch).
TEST(SdlEventInput, OnlyTheLeftButtonOfARealMouseTouches) {
    const LogicalViewport viewport = OneToOneViewport();
    struct Case {
        Uint8 button;
        Uint32 which;
        bool touches;
    };
    for (const Case c :
         {Case{SDL_BUTTON_RIGHT, 0, false}, Case{SDL_BUTTON_MIDDLE, 0, false},
          Case{SDL_BUTTON_X1, 0, false}, Case{SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, false},
          Case{SDL_BUTTON_LEFT, 0, true}}) {
        PointerTracker input;
        EXPECT_EQ(FeedInput(SdlMouseButton(c.button, true, c.which), viewport, input),
                  WindowRequest::None);
        const engine::InputFrame pressed = input.Poll();
        FeedInput(SdlMouseButton(c.button, false, c.which), viewport, input);
        const engine::InputFrame lifted = input.Poll();
        const int button = c.button;
        if (!c.touches) {
            EXPECT_TRUE(pressed.pointers.empty()) << button;
            EXPECT_TRUE(lifted.pointers.empty()) << button;
            continue;
        }
        ASSERT_EQ(pressed.pointers.size(), 1U);
        EXPECT_TRUE(pressed.pointers[0].down);
        EXPECT_EQ(pressed.pointers[0].position, (engine::Vec2{100.0F, 200.0F}));
        ASSERT_EQ(lifted.pointers.size(), 1U);
        EXPECT_FALSE(lifted.pointers[0].down);
    }
}

// F11 is the window's own: it asks for full screen (once for a held key) and never reaches
// the game; Escape and the rest are the game's, full screen or not.
TEST(SdlEventInput, F11TogglesFullScreenAndEveryOtherKeyGoesToTheGame) {
    const LogicalViewport viewport = OneToOneViewport();
    struct Case {
        SDL_Event event;
        WindowRequest request;
        std::vector<std::string> keys;  // what the game reads
    };
    const Case cases[] = {
        {SdlKeyDown(SDLK_F11), WindowRequest::ToggleFullScreen, {}},
        {SdlKeyDown(SDLK_F11, KMOD_NONE, 1), WindowRequest::None, {}},
        {SdlKeyDown(SDLK_F11, KMOD_LCTRL), WindowRequest::None, {}},
        {SdlKeyDown(SDLK_ESCAPE), WindowRequest::None, {"Escape"}},
        {SdlKeyDown(SDLK_RETURN), WindowRequest::None, {"Return"}},
        {SdlKeyDown(SDLK_F10), WindowRequest::None, {"F10"}},
        {SdlKeyDown(SDLK_RIGHT, KMOD_NONE, 1), WindowRequest::None, {"Right"}},
        {SdlKeyDown(SDLK_a, KMOD_NONE, 1), WindowRequest::None, {}},
    };
    for (const Case& c : cases) {
        PointerTracker input;
        const char* name = SDL_GetKeyName(c.event.key.keysym.sym);
        EXPECT_EQ(FeedInput(c.event, viewport, input), c.request) << name;
        std::vector<std::string> keys;
        for (const engine::KeyPress& key : input.Poll().keys) {
            keys.push_back(key.name);
        }
        EXPECT_EQ(keys, c.keys) << name;
    }
}

}  // namespace
