#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What a backend reports of one pointer at the start of a frame: where it is and whether it
// touches the screen. The mouse is pointer 0 while a button is held.
struct RawPointer {
    int id = 0;
    Vec2 position;
    bool down = false;
    bool cancelled = false;  // the system took the touch away (an incoming call, say)
};

// A key pressed since the last frame, by SDL's key name ("Right", "Return", "Escape", "Space",
// "Tab", "A", ...) whatever the backend, so the game reads one set of names.
struct KeyPress {
    std::string name;
    bool ctrl = false;
    bool shift = false;
};

struct InputFrame {
    std::vector<RawPointer> pointers;  // those that are down, or lifted since the last frame
    float scrollDelta = 0.0F;          // mouse wheel, in screen units (positive scrolls down)
    Vec2 hoverPosition;                // where a mouse rests without a button held
    bool hasHover = false;
    std::vector<KeyPress> keys;  // in the order they were pressed
};

class IInputSource {
  public:
    virtual ~IInputSource() = default;
    virtual InputFrame Poll() = 0;
};

}  // namespace engine
