/*
 * Turns the count of failed attempts into a doubling wait and starts a routine that runs the
 * callback when the wait ends.
 */
#include "libs/ads/common/RetryTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace Morvane::Ads::Common {

namespace {

engine::Routine WaitForSeconds(float seconds, std::weak_ptr<const RetryTimer::Callback> callback) {
    co_await engine::WaitForSecondsRealtime(static_cast<double>(seconds));
    // Locked only after the wait, so the wait itself does not keep the callback alive, while the
    // call does.
    if (const auto alive = callback.lock(); alive && *alive) {
        (*alive)();
    }
}

}  // namespace

RetryTimer::RetryTimer(std::shared_ptr<Modules::CoreModule::IRoutineRunner> routineRunner,
                       Callback callback)
    : _routineRunner(std::move(routineRunner)),
      _callback(std::make_shared<const Callback>(std::move(callback))) {}

float RetryTimer::NextDelay() const {
    // Attempt 0 gives 1 second and attempt 3 gives 8; attempt 9 is held at exponent 6 and gives
    // 64.
    return std::exp2(static_cast<float>(std::min(kMaxExponent, _retryAttempt)));
}

void RetryTimer::NextAttempt() {
    // Read before the count goes up, so the first failure waits 1 second and not 2.
    const float delay = NextDelay();
    if (_retryAttempt < std::numeric_limits<int>::max()) {
        ++_retryAttempt;
    }
    if (!_routineRunner) {
        engine::Debug::LogError("Ad load retry dropped: no routine runner");
        return;
    }
    _routineRunner->StartRoutine(WaitForSeconds(delay, _callback));
}

}  // namespace Morvane::Ads::Common
