#include "backends/sdl/FramePacer.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace backends::sdl {

static_assert(std::chrono::duration<double>(FramePacer::kIdlePeriod).count() <
                  engine::Time::kMaximumDeltaTime,
              "a resting tick longer than the game clock's longest step would slow the game");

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

FramePacer::Wake FramePacer::Plan(Clock::time_point now, int targetFrameRate,
                                  const engine::FrameActivity& activity) {
    if (activity.busy) {
        return {NextWake(now, targetFrameRate), false};
    }
    // The next busy frame starts a cadence of its own.
    last_.reset();
    Clock::duration wait = std::max<Clock::duration>(kIdlePeriod, Period(targetFrameRate));
    if (activity.nextDueIn) {
        // Rounded up: waking a hair early would find the wait not yet due and rest again.
        const auto due = std::chrono::ceil<Clock::duration>(
            std::chrono::duration<double>(std::clamp(*activity.nextDueIn, 0.0, 3600.0)));
        wait = std::min(wait, due);
    }
    return {now + wait, true};
}

}  // namespace backends::sdl
