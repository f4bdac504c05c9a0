#include "backends/sdl/FramePacer.h"

#include <algorithm>

namespace backends::sdl {

FramePacer::Clock::duration FramePacer::Period(int targetFrameRate) {
    const int rate =
        targetFrameRate <= 0 ? kDefaultFrameRate : std::min(targetFrameRate, kMaxFrameRate);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

FramePacer::Clock::time_point FramePacer::NextWake(Clock::time_point now, int targetFrameRate) {
    const Clock::duration period = Period(targetFrameRate);
    if (!last_ || rate_ != targetFrameRate) {
        rate_ = targetFrameRate;
        last_ = now + period;
        return *last_;
    }
    Clock::time_point next = *last_ + period;
    if (next < now) {
        next = now;  // late: start over rather than rush
    }
    last_ = next;
    return next;
}

}  // namespace backends::sdl
