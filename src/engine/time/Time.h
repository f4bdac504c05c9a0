#pragma once

#include <cstdint>

namespace engine {

// The frame clock: a scaled game clock, the unscaled real clock, and the frame counter.
class Time {
  public:
    // The longest step the game clock takes in one frame, so a stall does not jump the game.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    static const Time& Get();  // the running world's clock

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    std::uint64_t frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    void set_timeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Starts a new frame that follows `realSeconds` of real time.
    void BeginFrame(double realSeconds);

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
