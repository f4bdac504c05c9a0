#pragma once

namespace engine {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

namespace Easing {
// Maps linear progress t in [0, 1] to eased progress; 0 and 1 map to themselves exactly. The
// back curves leave [0, 1] in between (that is their overshoot).
float Evaluate(Ease ease, float t);
}  // namespace Easing

}  // namespace engine
