#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform. Each is linked to the transform's object: when the object is
// destroyed the tween dies silently.

// To a world position.
std::shared_ptr<Tween> DOMove(Transform& transform, Vec2 endValue, float duration);
std::shared_ptr<Tween> DOLocalMove(Transform& transform, Vec2 endValue, float duration);
// One axis of the local position; the other is left to whatever else moves it.
std::shared_ptr<Tween> DOLocalMoveX(Transform& transform, float endValue, float duration);
std::shared_ptr<Tween> DOLocalMoveY(Transform& transform, float endValue, float duration);
std::shared_ptr<Tween> DOScale(Transform& transform, float endValue, float duration);
std::shared_ptr<Tween> DOScale(Transform& transform, Vec2 endValue, float duration);

// Shakes the local position (see ShakeTween) and ends exactly where it started.
std::shared_ptr<Tween> DOShakePosition(Transform& transform, float duration, float strength,
                                       int vibrato = 10, float randomness = 90.0F,
                                       bool fadeOut = true);
std::shared_ptr<Tween> DOShakePosition(Transform& transform, float duration, Vec2 strength,
                                       int vibrato = 10, float randomness = 90.0F,
                                       bool fadeOut = true);

}  // namespace engine
