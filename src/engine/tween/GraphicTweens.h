#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;

// Colour tweens of a graphic (an image, a text). Each is linked to the graphic: when it is
// destroyed the tween dies silently.

// The whole colour, alpha included.
std::shared_ptr<Tween> DOColor(Graphic& graphic, Color endValue, float duration);
// The alpha only; the other channels are left to whatever else sets them.
std::shared_ptr<Tween> DOFade(Graphic& graphic, float endAlpha, float duration);

}  // namespace engine
