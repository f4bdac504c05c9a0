/*
 * Turns linear progress into eased progress with one stateless formula per curve. The two ends are
 * answered before the curve is chosen, so each formula only has to hold strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::Easing {

namespace {
constexpr float kBack = 1.70158F;
constexpr float kBackInOut = kBack * 1.525F;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0F;
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float Evaluate(Ease ease, float t) {
    // The curves below are exact at the ends in real arithmetic but not all of them in floats
    // (the sines, for one); callers rely on the ends landing exactly.
    if (t <= 0.0F) {
        return 0.0F;
    }
    if (t >= 1.0F) {
        return 1.0F;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0F - t);
        case Ease::InOutQuad:
            return t < 0.5F ? 2.0F * t * t : -1.0F + (4.0F - 2.0F * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0F;
            return u * u * u + 1.0F;
        }
        // The halves meet at 0.5, and the second is the first mirrored: t = 0.75 gives u = -0.5
        // and 0.5 * -0.125 + 1 = 0.9375.
        case Ease::InOutCubic: {
            if (t < 0.5F) {
                return 4.0F * t * t * t;
            }
            const float u = 2.0F * t - 2.0F;
            return 0.5F * u * u * u + 1.0F;
        }
        case Ease::InSine:
            return 1.0F - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5F * (std::cos(kPi * t) - 1.0F);
        // Negative while t is below kBack / (kBack + 1), about 0.63: at t = 0.5 it gives 0.25 *
        // (1.35079 - 1.70158), about -0.088. OutBack mirrors this and gives about 1.088 there.
        case Ease::InBack:
            return t * t * ((kBack + 1.0F) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0F;
            return u * u * ((kBack + 1.0F) * u + kBack) + 1.0F;
        }
        case Ease::InOutBack: {
            const float u = 2.0F * t;
            if (u < 1.0F) {
                return 0.5F * (u * u * ((kBackInOut + 1.0F) * u - kBackInOut));
            }
            const float v = u - 2.0F;
            return 0.5F * (v * v * ((kBackInOut + 1.0F) * v + kBackInOut) + 2.0F);
        }
    }
    // The switch has no default, so a value outside the named curves ends up here and plays
    // linearly.
    return t;
}

}  // namespace engine::Easing
