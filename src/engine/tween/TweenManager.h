#pragma once

#include <cstddef>

namespace engine {

// Drives every running tween once a frame.
class TweenManager {
  public:
    static TweenManager& Get();  // the running engine's

    // The frame loop's step: advances tweens by the frame's game (or, for tweens that ignore
    // the time scale, real) seconds and runs the completions that fall due.
    void Advance(float deltaTime, float unscaledDeltaTime);
    std::size_t ActiveCount() const;
    void KillAll();
};

}  // namespace engine
