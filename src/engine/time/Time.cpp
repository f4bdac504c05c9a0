/*
 * Moves the game and real clocks forward together, treating negative steps as zero; a 2 s stall at
 * scale 0.5 adds 1/6 s of game time.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

const Time& Time::Get() {
    return World::Current().time();
}

void Time::BeginFrame(double realSeconds) {
    const double real = std::max(0.0, realSeconds);
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = std::min(real, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
