#pragma once

#include <chrono>

#include "engine/platform/IClock.h"

namespace engine {

// The machine's monotonic clock.
class SteadyClock final : public IClock {
  public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// A clock that moves only when told to: tests, benchmarks and the automation protocol.
class ManualClock final : public IClock {
  public:
    double Seconds() const override { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }

  private:
    double seconds_ = 0.0;
};

}  // namespace engine
