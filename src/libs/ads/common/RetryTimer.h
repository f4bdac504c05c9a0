#pragma once

#include <functional>
#include <memory>

#include "libs/core_module/IRoutineRunner.h"

namespace Morvane::Ads::Common {

// Schedules the next load of a unit after a failed one: 1, 2, 4 ... 64 seconds of real time, the
// game's time scale left out. Each failure starts its own wait; none is ever cancelled.
class RetryTimer {
  public:
    using Callback = std::function<void()>;

    static constexpr int kMaxExponent = 6;  // the ceiling is 2^6 = 64 s

    RetryTimer(std::shared_ptr<Modules::CoreModule::IRoutineRunner> routineRunner,
               Callback callback);
    RetryTimer(const RetryTimer&) = delete;
    RetryTimer& operator=(const RetryTimer&) = delete;

    void NextAttempt();
    void Reset() { _retryAttempt = 0; }

    int RetryAttempt() const { return _retryAttempt; }
    // The wait the next failure would start, in seconds.
    float NextDelay() const;

  private:
    std::shared_ptr<Modules::CoreModule::IRoutineRunner> _routineRunner;
    // Shared so a wait still running after the timer is gone finds it expired and calls nothing.
    std::shared_ptr<const Callback> _callback;
    int _retryAttempt = 0;
};

}  // namespace Morvane::Ads::Common
