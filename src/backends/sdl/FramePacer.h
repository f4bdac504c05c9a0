#pragma once

#include <chrono>
#include <optional>

#include "engine/runtime/FrameActivity.h"

namespace backends::sdl {

// When the next frame may start, for a loop that sleeps between frames. Frames follow a fixed
// cadence of 1/rate from the first one, so small oversleeps do not add up; a frame that comes
// in late restarts the cadence from now instead of hurrying to catch up (which would show as a
// burst of frames after every stall).
//
// At rest (nothing moves, see engine::FrameActivity) the loop ticks slowly instead, so that
// timers, waits and countdowns still come due on time while the processor sleeps: it wakes
// after the idle period or when the earliest wait falls due, whichever is sooner, and at once
// on any input or window event.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // Frame rates at or below zero mean "the platform's default".
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kMaxFrameRate = 1000;
    // The resting tick. Well under the game clock's longest step (a third of a second), so the
    // game clock keeps pace with the real one while resting.
    static constexpr std::chrono::milliseconds kIdlePeriod{100};

    struct Wake {
        Clock::time_point at;
        bool resting = false;  // an input or window event should end the wait early
    };

    // The moment to wake for the next frame, given the time now and the wanted rate.
    Clock::time_point NextWake(Clock::time_point now, int targetFrameRate);
    // The same, knowing what the engine needs of the next frames.
    Wake Plan(Clock::time_point now, int targetFrameRate, const engine::FrameActivity& activity);

    static Clock::duration Period(int targetFrameRate);

  private:
    std::optional<Clock::time_point> last_;
    int rate_ = 0;
};

}  // namespace backends::sdl
