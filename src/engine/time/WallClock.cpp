#include "engine/time/WallClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

namespace {

using std::chrono::microseconds;

LocalTime Clamp(LocalTime time) {
    return std::clamp(time, WallClock::Earliest(), WallClock::Latest());
}

// Seconds as microseconds, cut to the calendar's whole span: more cannot matter once the
// result is clamped, and a double beyond what int64 holds must not be converted at all.
microseconds SpanOf(double seconds) {
    if (std::isnan(seconds)) {
        return microseconds{0};
    }
    const double span = static_cast<double>((WallClock::Latest() - WallClock::Earliest()).count());
    return microseconds{static_cast<std::int64_t>(std::clamp(seconds * 1e6, -span, span))};
}

// Both within the calendar, the sum stays far inside int64 before it is clamped.
LocalTime Moved(LocalTime from, double seconds) {
    return Clamp(from + SpanOf(seconds));
}

}  // namespace

LocalTime WallClock::Earliest() {
    using namespace std::chrono;
    return LocalTime(local_days(year{1} / January / 1).time_since_epoch());
}

LocalTime WallClock::Latest() {
    using namespace std::chrono;
    return LocalTime(local_days(year{10000} / January / 1).time_since_epoch()) - microseconds{1};
}

WallClock::WallClock(const IClock& clock) : WallClock(clock, SystemNow()) {}

WallClock::WallClock(const IClock& clock, LocalTime start)
    : clock_(clock), base_(Clamp(start)), clockAtBase_(clock.Seconds()) {}

LocalTime WallClock::SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto offset = std::chrono::seconds(local.tm_gmtoff);
    return LocalTime(duration_cast<microseconds>(now.time_since_epoch()) + offset);
}

WallClock& WallClock::Get() {
    WallClock* clock = World::Current().services().wallClock;
    if (clock == nullptr) {
        throw std::logic_error("this world has no wall clock");
    }
    return *clock;
}

LocalTime WallClock::Now() const {
    return Moved(base_, clock_.Seconds() - clockAtBase_);
}

void WallClock::Set(LocalTime now) {
    base_ = Clamp(now);
    clockAtBase_ = clock_.Seconds();
}

void WallClock::Advance(double seconds) {
    base_ = Moved(base_, seconds);
}

}  // namespace engine
