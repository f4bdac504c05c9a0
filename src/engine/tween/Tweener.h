#pragma once

#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

inline float TweenLerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 TweenLerp(Vec2 from, Vec2 to, float t) {
    return Vec2::Lerp(from, to, t);
}
inline Color TweenLerp(Color from, Color to, float t) {
    return Color::Lerp(from, to, t);
}

// A tween of one value from its start to an end value. `Access` reads and writes the value:
// `T Get()` (called once, when the tween starts playing) and `void Set(T)`. A small struct
// rather than a std::function keeps the thousands of tile tweens a board runs cheap to step.
template <class T, class Access>
class Tweener final : public Tween {
  public:
    Tweener(Access access, T endValue, float duration)
        : Tween(duration), access_(std::move(access)), end_(endValue) {}

  protected:
    void OnStartup() override { start_ = access_.Get(); }

    void Seek(double position) override {
        const float fraction = LoopFraction(position);
        // The ends are set, not computed, so a finished tween lands exactly on its end value.
        if (fraction >= 1.0F) {
            access_.Set(end_);
        } else if (fraction <= 0.0F) {
            access_.Set(start_);
        } else {
            access_.Set(TweenLerp(start_, end_, Easing::Evaluate(ease(), fraction)));
        }
    }

    void OnRewind() override { access_.Set(start_); }

  private:
    Access access_;
    T start_{};
    T end_;
};

}  // namespace engine
