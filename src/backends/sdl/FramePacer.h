#pragma once

#include <chrono>
#include <optional>

namespace backends::sdl {

// When the next frame may start, for a loop that sleeps between frames. Frames follow a fixed
// cadence of 1/rate from the first one, so small oversleeps do not add up; a frame that comes
// in late restarts the cadence from now instead of hurrying to catch up (which would show as a
// burst of frames after every stall).
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // Frame rates at or below zero mean "the platform's default".
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kMaxFrameRate = 1000;

    // The moment to wake for the next frame, given the time now and the wanted rate.
    Clock::time_point NextWake(Clock::time_point now, int targetFrameRate);

    static Clock::duration Period(int targetFrameRate);

  private:
    std::optional<Clock::time_point> last_;
    int rate_ = 0;
};

}  // namespace backends::sdl
