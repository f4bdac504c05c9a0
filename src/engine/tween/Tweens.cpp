/*
 * Builds tweens over plain functions and hands them to the running manager before returning them.
 * The getter and setter are wrapped in small structs that serve as the Access of a Tweener, and
 * the three To overloads share one template. Without a running manager the caller still gets a
 * handle, but to a killed tween.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine::Tweens {

namespace {

template <class T>
struct Functions {
    std::function<T()> get;
    std::function<void(T)> set;
    // A missing getter makes the tween start from a value-initialized T instead of throwing
    // std::bad_function_call.
    T Get() const { return get ? get() : T{}; }
    void Set(T value) const {
        if (set) {
            set(value);
        }
    }
};

// The start is given, not read.
struct FixedStart {
    float from;
    std::function<void(float)> onValue;
    float Get() const { return from; }
    void Set(float value) const {
        if (onValue) {
            onValue(value);
        }
    }
};

template <class T>
std::shared_ptr<Tween> LaunchTo(std::function<T()> getter, std::function<void(T)> setter,
                                T endValue, float duration) {
    // Only a warning: the tween is launched anyway and keeps its timing and callbacks, so code
    // waiting on OnComplete still hears from it.
    if (!getter || !setter) {
        Debug::LogWarning(
            "Tweens::To: a getter and a setter are both needed; the tween has nothing "
            "to change");
    }
    auto tween = std::make_shared<Tweener<T, Functions<T>>>(
        Functions<T>{std::move(getter), std::move(setter)}, endValue, duration);
    TweenManager::Launch(tween);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter,
                          float endValue, float duration) {
    return LaunchTo(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tween> To(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                          Vec2 endValue, float duration) {
    return LaunchTo(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tween> To(std::function<Color()> getter, std::function<void(Color)> setter,
                          Color endValue, float duration) {
    return LaunchTo(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tween> Float(float from, float to, float duration,
                             std::function<void(float)> onValue) {
    // With a linear ease, from 0 to 10 over 2 s, onValue hears 2.5 at half a second.
    auto tween = std::make_shared<Tweener<float, FixedStart>>(FixedStart{from, std::move(onValue)},
                                                              to, duration);
    TweenManager::Launch(tween);
    return tween;
}

std::shared_ptr<engine::Sequence> Sequence() {
    // In this namespace the bare name Sequence means the function, so the class needs its engine::
    // prefix.
    auto sequence = std::make_shared<engine::Sequence>();
    TweenManager::Launch(sequence);
    return sequence;
}

std::size_t Kill(const Object& target, bool complete) {
    TweenManager* manager = TweenManager::Find();
    // Having no manager counts as nothing killed, so this may be called while no world is running.
    return manager != nullptr ? manager->Kill(target, complete) : 0;
}

void KillAll() {
    if (TweenManager* manager = TweenManager::Find()) {
        manager->KillAll();
    }
}

}  // namespace engine::Tweens
