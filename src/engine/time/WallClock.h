#pragma once

#include <chrono>

#include "engine/platform/IClock.h"

namespace engine {

// Local wall-clock time (no zone), as a phone shows it.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The wall clock follows a monotonic clock from a starting point, so that on a manual clock
// the date moves exactly with the game; it can also be set or moved on its own.
class WallClock {
  public:
    // Starts at the machine's current local time.
    explicit WallClock(const IClock& clock);
    WallClock(const IClock& clock, LocalTime start);

    static LocalTime SystemNow();
    static WallClock& Get();  // the running engine's

    LocalTime Now() const;
    void Set(LocalTime now);
    void Advance(double seconds);

  private:
    const IClock& clock_;
    LocalTime base_;
    double clockAtBase_;
};

}  // namespace engine
