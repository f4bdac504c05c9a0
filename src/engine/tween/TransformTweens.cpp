/*
 * Creates the move, scale and shake tweens of a transform and hands them to the manager. Moves and
 * scales share Launch, which differs only in the accessor that says which value is read and
 * written. Shakes are built separately, because they compute offsets around a rest position
 * instead of heading for an end value.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace {

// The tween's target link guarantees the transform is alive whenever these run.
struct WorldPosition {
    // Goes through the transform's position methods, while the local accessors below touch the
    // fields directly.
    Transform* transform;
    Vec2 Get() const { return transform->position(); }
    void Set(Vec2 value) const { transform->SetPosition(value); }
};

struct LocalPosition {
    Transform* transform;
    Vec2 Get() const { return transform->localPosition; }
    void Set(Vec2 value) const { transform->localPosition = value; }
};

// Touches x alone, so a DOLocalMoveX and a DOLocalMoveY can run on one transform without
// overwriting each other.
struct LocalX {
    Transform* transform;
    float Get() const { return transform->localPosition.x; }
    void Set(float value) const { transform->localPosition.x = value; }
};

struct LocalY {
    Transform* transform;
    float Get() const { return transform->localPosition.y; }
    void Set(float value) const { transform->localPosition.y = value; }
};

struct LocalScale {
    Transform* transform;
    Vec2 Get() const { return transform->localScale; }
    void Set(Vec2 value) const { transform->localScale = value; }
};

template <class Access, class T>
std::shared_ptr<Tween> Launch(Transform& transform, T endValue, float duration) {
    auto tween = std::make_shared<Tweener<T, Access>>(Access{&transform}, endValue, duration);
    // The link goes to the game object, as a shake's does, and is set before the manager receives
    // the tween.
    tween->SetTarget(transform.gameObject());
    TweenManager::Launch(tween);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> DOMove(Transform& transform, Vec2 endValue, float duration) {
    return Launch<WorldPosition>(transform, endValue, duration);
}

std::shared_ptr<Tween> DOLocalMove(Transform& transform, Vec2 endValue, float duration) {
    return Launch<LocalPosition>(transform, endValue, duration);
}

std::shared_ptr<Tween> DOLocalMoveX(Transform& transform, float endValue, float duration) {
    return Launch<LocalX>(transform, endValue, duration);
}

std::shared_ptr<Tween> DOLocalMoveY(Transform& transform, float endValue, float duration) {
    return Launch<LocalY>(transform, endValue, duration);
}

std::shared_ptr<Tween> DOScale(Transform& transform, float endValue, float duration) {
    // The Vec2 argument selects the overload below, so this does not call itself.
    return DOScale(transform, Vec2{endValue, endValue}, duration);
}

std::shared_ptr<Tween> DOScale(Transform& transform, Vec2 endValue, float duration) {
    return Launch<LocalScale>(transform, endValue, duration);
}

std::shared_ptr<Tween> DOShakePosition(Transform& transform, float duration, float strength,
                                       int vibrato, float randomness, bool fadeOut) {
    return DOShakePosition(transform, duration, Vec2{strength, strength}, vibrato, randomness,
                           fadeOut);
}

std::shared_ptr<Tween> DOShakePosition(Transform& transform, float duration, Vec2 strength,
                                       int vibrato, float randomness, bool fadeOut) {
    auto tween =
        std::make_shared<ShakeTween>(transform, duration, strength, vibrato, randomness, fadeOut);
    // No SetTarget here, since the ShakeTween constructor already links the game object.
    TweenManager::Launch(tween);
    if (TweenManager* manager = TweenManager::Find()) {
        // Shakes are also tracked by the manager because a later shake asks it, on starting, for
        // the one running on the same transform, to take over its rest position.
        manager->TrackShake(tween);
    }
    return tween;
}

}  // namespace engine
