#pragma once

// By its folder: the tests read this header without SDL's own include path.
#include <SDL2/SDL_events.h>

#include "backends/sdl/LogicalViewport.h"
#include "backends/sdl/PointerTracker.h"

namespace backends::sdl {

// What an input event asks of the window itself rather than of the game.
enum class WindowRequest { None, ToggleFullScreen };

// One of the window's mouse, wheel, key or touch events, handed to the game's pointers and keys
// in logical units; other events are left alone. F11 belongs to the window: it never reaches
// the game, and Escape stays the game's even in full screen. Mouse events SDL makes up from a
// touch are dropped, since the touch itself arrives too.
WindowRequest FeedInput(const SDL_Event& event, const LogicalViewport& viewport,
                        PointerTracker& input);

}  // namespace backends::sdl
