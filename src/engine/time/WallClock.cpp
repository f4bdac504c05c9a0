#include "engine/time/WallClock.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

WallClock::WallClock(const IClock& clock) : WallClock(clock, SystemNow()) {}

WallClock::WallClock(const IClock& clock, LocalTime start)
    : clock_(clock), base_(start), clockAtBase_(clock.Seconds()) {}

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
    const double elapsed = clock_.Seconds() - clockAtBase_;
    return base_ + std::chrono::microseconds(static_cast<long long>(elapsed * 1e6));
}

void WallClock::Set(LocalTime now) {
    base_ = now;
    clockAtBase_ = clock_.Seconds();
}

void WallClock::Advance(double seconds) {
    base_ += std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
}

}  // namespace engine
