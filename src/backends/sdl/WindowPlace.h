#pragma once

namespace backends::sdl {

// A rectangle on the desktop, in the screen coordinates windows are placed in (points, not
// pixels, on a HiDPI screen).
struct ScreenBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenBox&) const = default;
};

// Where a window goes: its box as a plain window, and whether it then fills its display as a
// maximised one.
struct WindowPlace {
    ScreenBox box;
    bool maximized = false;

    bool operator==(const WindowPlace&) const = default;
};

// What the window is now. `box` is what it covers, which for a maximised or full-screen window
// is not the size it goes back to.
struct WindowState {
    ScreenBox box;
    bool maximized = false;
    bool fullScreen = false;
    bool minimized = false;
};

}  // namespace backends::sdl
