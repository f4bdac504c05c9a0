#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// Making tweens that are not tied to a transform or a graphic. Every tween made here (and by
// the DO... helpers) is handed to the running engine's TweenManager.
namespace Tweens {

// From whatever the getter reads when the tween starts playing to endValue, through the setter.
std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter,
                          float endValue, float duration);
std::shared_ptr<Tween> To(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                          Vec2 endValue, float duration);
std::shared_ptr<Tween> To(std::function<Color()> getter, std::function<void(Color)> setter,
                          Color endValue, float duration);

// A float with no home: onValue hears every step's value, from `from` to `to`.
std::shared_ptr<Tween> Float(float from, float to, float duration,
                             std::function<void(float)> onValue);

std::shared_ptr<engine::Sequence> Sequence();

// Kills the running tweens linked to target; returns how many.
std::size_t Kill(const Object& target, bool complete = false);
void KillAll();

}  // namespace Tweens

}  // namespace engine
