/*
 * Moves a transform along a random zigzag of offsets that ends at its rest position. OnStartup
 * settles the rest position, taking it over from a shake already running, and then BuildPath lays
 * out the points and the fraction at which each leg ends. Seek finds the current leg and
 * interpolates along it.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0F;
}

ShakeTween::ShakeTween(Transform& transform, float duration, Vec2 strength, int vibrato,
                       float randomness, bool fadeOut)
    : Tween(duration, false),
      transform_(&transform),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(randomness),
      fadeOut_(fadeOut) {
    if (vibrato_ < 1) {
        Debug::LogWarning("Shake: vibrato must be at least 1, got " + std::to_string(vibrato_) +
                          "; using 1");
        vibrato_ = 1;
    }
    if (!std::isfinite(randomness_) || randomness_ < 0.0F || randomness_ > 180.0F) {
        Debug::LogWarning("Shake: randomness must be between 0 and 180 degrees, got " +
                          std::to_string(randomness_) + "; clamping");
        randomness_ = std::isfinite(randomness_) ? std::clamp(randomness_, 0.0F, 180.0F) : 0.0F;
    }
    SetTarget(transform.gameObject());
}

void ShakeTween::OnStartup() {
    start_ = transform_->localPosition;
    // Where a running shake has the transform now is a shaken position, not a rest.
    if (TweenManager* manager = TweenManager::Find()) {
        if (const std::shared_ptr<ShakeTween> running =
                manager->RunningShakeOn(*transform_, *this)) {
            // The rest is read before the other shake is killed. A shake nested in a sequence is
            // not killed here.
            start_ = running->rest();
            if (!running->IsNested()) {
                running->Kill();
            }
        }
    }
    BuildPath();
}

void ShakeTween::BuildPath() {
    // At least two legs, one out and one back. A vibrato of 10 over 0.5 s gives five.
    const auto legs = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * Duration()));
    points_.assign(static_cast<std::size_t>(legs), Vec2{});
    ends_.assign(static_cast<std::size_t>(legs), 1.0F);

    // Fading out, the legs lengthen as the swings shrink: the shake settles rather than stops.
    float total = 0.0F;
    // With fadeOut, five legs weigh 1 to 5, so they end at 1/15, 3/15, 6/15, 10/15 and 1.
    for (int i = 0; i < legs; ++i) {
        total += fadeOut_ ? static_cast<float>(i + 1) : 1.0F;
        ends_[static_cast<std::size_t>(i)] = total;
    }
    for (float& end : ends_) {
        end /= total;
    }
    ends_.back() = 1.0F;

    float angle = Random::Range(0.0F, 360.0F);
    // Stops one short, leaving the last point at zero so the path leads back to rest.
    for (int i = 0; i + 1 < legs; ++i) {
        if (i > 0) {
            angle = angle - 180.0F + Random::Range(-randomness_, randomness_);
        }
        const float scale =
            fadeOut_ ? 1.0F - static_cast<float>(i) / static_cast<float>(legs) : 1.0F;
        points_[static_cast<std::size_t>(i)] = {std::cos(angle * kDegrees) * strength_.x * scale,
                                                std::sin(angle * kDegrees) * strength_.y * scale};
    }
}

void ShakeTween::Seek(double position) {
    // Eases that overshoot are held to the path's ends.
    const float fraction = std::clamp(Easing::Evaluate(ease(), LoopFraction(position)), 0.0F, 1.0F);
    if (fraction >= 1.0F || points_.empty()) {
        transform_->localPosition = start_;
        return;
    }
    // With ends at 0.2 and 0.4, a fraction of 0.3 picks the second of those legs, halfway along.
    const auto leg = static_cast<std::size_t>(
        std::upper_bound(ends_.begin(), ends_.end(), fraction) - ends_.begin());
    const std::size_t index = std::min(leg, points_.size() - 1);
    const float legStart = index == 0 ? 0.0F : ends_[index - 1];
    const Vec2 from = index == 0 ? Vec2{} : points_[index - 1];
    const float span = ends_[index] - legStart;
    const float t = span > 0.0F ? (fraction - legStart) / span : 1.0F;
    transform_->localPosition = start_ + Vec2::Lerp(from, points_[index], t);
}

void ShakeTween::OnRewind() {
    transform_->localPosition = start_;
}

}  // namespace engine
