#pragma once

#include <chrono>

#include "engine/platform/IClock.h"

namespace engine {

// Local wall-clock time (no zone), as a phone shows it.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The wall clock follows a monotonic clock from a starting point, so that on a manual clock
// the date moves exactly with the game; it can also be set or moved on its own.
//
// It never leaves the calendar's years 1 to 9999: a time moved past either end stays at that
// end, so any number of advances cannot wrap it round, and every time it shows can be written
// as a date and read back.
class WallClock {
  public:
    static LocalTime Earliest();  // 01/01/0001 00:00:00
    static LocalTime Latest();    // the last microsecond of 12/31/9999

    // Starts at the machine's current local time.
    explicit WallClock(const IClock& clock);
    WallClock(const IClock& clock, LocalTime start);

    static LocalTime SystemNow();
    static WallClock& Get();  // the running engine's

    LocalTime Now() const;
    void Set(LocalTime now);
    // Any seconds, even not finite: an infinite advance goes to the end it points at, and
    // NaN leaves the clock where it is.
    void Advance(double seconds);

  private:
    const IClock& clock_;
    LocalTime base_;
    double clockAtBase_;
};

}  // namespace engine
