#pragma once

#include <optional>

namespace engine {

// What the engine needs of the next frames, for a window that sleeps while nothing moves.
struct FrameActivity {
    // Something moves or has work for the very next frame: full frame rate.
    bool busy = false;
    // Real seconds from now until the earliest timed wait falls due (a routine's, an animator
    // state's); none when nothing waits on time. Only meaningful when not busy.
    std::optional<double> nextDueIn;
};

}  // namespace engine
