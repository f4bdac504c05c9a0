#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/WindowPlace.h"
#include "engine/io/KeyValueStore.h"

namespace app {

// The window's size and place between runs, under keys of their own in the game's store. Only
// a plain window's box is kept: a maximised one keeps the box it goes back to, and full screen
// is never taken for the window's size.
struct WindowPlaceKeys {
    static constexpr const char* kX = "WindowX";
    static constexpr const char* kY = "WindowY";
    static constexpr const char* kWidth = "WindowWidth";
    static constexpr const char* kHeight = "WindowHeight";
    static constexpr const char* kMaximized = "WindowMaximized";
};

struct StoredPlace {
    // None: open where a first run does.
    std::optional<backends::sdl::WindowPlace> place;
    // Why a stored place was not used, for the log; empty when there was none to use or it was.
    std::string problem;
};

// The stored place, made to fit on a display that exists: a box that hangs off the display it
// is mostly on is moved (and shrunk if it must) onto it. A place off every display, a box
// smaller than the window may be or larger than every display, keys missing or holding
// something other than whole numbers: none, and the reason.
StoredPlace RestoreWindowPlace(const engine::KeyValueStore& store,
                               const std::vector<backends::sdl::ScreenBox>& displays,
                               int minimumWidth, int minimumHeight);

// Keeps the window's place in the store as it changes. A maximised window covers its display,
// and the box it goes back to is the last one it had as a plain window, which this remembers.
class WindowPlaceMemory {
  public:
    // `plainBox`: the box the window opened with, before any maximising.
    explicit WindowPlaceMemory(backends::sdl::ScreenBox plainBox) : plain_(plainBox) {}

    // Writes the keys for what the window is now; nothing for a full-screen or minimised
    // window, whose box says nothing of the window. True when it wrote.
    bool Remember(engine::KeyValueStore& store, const backends::sdl::WindowState& now);

  private:
    backends::sdl::ScreenBox plain_;
};

}  // namespace app
