/*
 * Owns the list of launched tweens and steps them once per frame. New tweens wait in incoming_
 * until Advance merges them, so a callback can launch more while the main list is being walked.
 * Killing only marks a tween; the next Advance drops it from the list, along with tweens that have
 * since gained a parent. Shakes are also tracked through weak pointers, which do not keep them
 * alive.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager::~TweenManager() {
    // Handles kept by user code outlive the manager; they must read as dead, not as running.
    KillAll();
}

TweenManager& TweenManager::Get() {
    TweenManager* tweens = Find();
    if (tweens == nullptr) {
        throw std::logic_error("this world has no tween manager");
    }
    return *tweens;
}

TweenManager* TweenManager::Find() {
    return World::HasCurrent() ? World::Current().services().tweens : nullptr;
}

void TweenManager::Launch(const std::shared_ptr<Tween>& tween) {
    if (TweenManager* manager = Find()) {
        manager->Add(tween);
        return;
    }
    Debug::LogError("Tween: no tween manager is running; the tween will not play");
    tween->KillSilently();
}

std::uint64_t TweenManager::CurrentFrame() {
    return World::HasCurrent() ? World::Current().time().frameCount() : 0;
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    if (!tween) {
        return;
    }
    // Overwrites whatever was set earlier, so SetAutoKill takes effect only when called after the
    // tween is added. The same goes for SetEase on tweens that follow the default ease.
    tween->autoKill_ = defaultAutoKill_;
    if (tween->followsDefaultEase_) {
        tween->ease_ = defaultEase_;
    }
    tween->Restamp();
    incoming_.push_back(tween);
}

void TweenManager::MergeIncoming() {
    if (incoming_.empty()) {
        return;
    }
    tweens_.insert(tweens_.end(), std::make_move_iterator(incoming_.begin()),
                   std::make_move_iterator(incoming_.end()));
    incoming_.clear();
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    // A nested call would merge into and erase from the list that the outer call is still walking.
    if (advancing_) {
        Debug::LogWarning("TweenManager: Advance called from inside a tween step; ignored");
        return;
    }
    advancing_ = true;
    // Merging before the walk gives tweens made earlier in this frame their first step now.
    MergeIncoming();
    const std::uint64_t frame = CurrentFrame();
    const auto scaled = static_cast<double>(deltaTime);
    const auto unscaled = static_cast<double>(unscaledDeltaTime);
    bool dropSome = false;
    // Callbacks add to incoming_ only, so this walk never sees the list move under it; the
    // shared_ptr in the list keeps each tween alive through its own callbacks.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        // A tween put into a sequence after its launch is stepped by its parent; stepping it here
        // too would advance it twice.
        if (!tween.active_ || tween.parent_ != nullptr) {
            dropSome = true;
            continue;
        }
        double seconds = tween.ignoreTimeScale_ ? unscaled : scaled;
        if (tween.fresh_) {
            tween.fresh_ = false;
            // A tween made in frame 10 before this step gets 0 seconds now and its first real time
            // in frame 11. One made by a callback during this step is first reached in frame 11,
            // where the stamp of 10 no longer matches, so it gets that frame's full time.
            if (tween.stampFrame_ == frame) {
                seconds = 0.0;
            }
        }
        tween.ManagerStep(seconds);
        dropSome = dropSome || !tween.active_;
    }
    if (dropSome) {
        // Erasing waits until the walk is over, so the indices above stay valid.
        std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
            return !t->active_ || t->parent_ != nullptr;
        });
    }
    advancing_ = false;
}

std::size_t TweenManager::ActiveCount() const {
    const auto running = [](const std::shared_ptr<Tween>& t) {
        return t->active_ && t->parent_ == nullptr;
    };
    // Waiting tweens count too, so a tween shows up here as soon as it is launched.
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), running) +
                                    std::count_if(incoming_.begin(), incoming_.end(), running));
}

bool TweenManager::AnyPlaying() const {
    const auto playing = [](const std::shared_ptr<Tween>& t) {
        return t->parent_ == nullptr && t->IsPlaying();
    };
    return std::any_of(tweens_.begin(), tweens_.end(), playing) ||
           std::any_of(incoming_.begin(), incoming_.end(), playing);
}

void TweenManager::KillAll() {
    // Killing runs no callbacks, so neither list can change during the walk.
    for (const auto& tween : tweens_) {
        tween->KillSilently();
    }
    for (const auto& tween : incoming_) {
        tween->KillSilently();
    }
}

std::size_t TweenManager::Kill(const Object& target, bool complete) {
    // Completing runs callbacks that may add tweens: walk by index over a list that may grow.
    std::size_t killed = 0;
    const auto visit = [&](std::vector<std::shared_ptr<Tween>>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A copy, not a reference: a callback that adds a tween may reallocate incoming_, and
            // the tween must outlive its own completion.
            const std::shared_ptr<Tween> tween = list[i];
            // The address alone is not enough, since a new object can occupy the memory of a
            // destroyed one. The expired test keeps tweens of the old object from matching the new
            // one.
            if (tween->active_ && tween->parent_ == nullptr && tween->hasTarget_ &&
                tween->targetId_ == &target && !tween->target_.expired()) {
                tween->Kill(complete);
                ++killed;
            }
        }
    };
    visit(tweens_);
    // Visited second, so tweens that completions above have just launched on the same target are
    // killed as well.
    visit(incoming_);
    return killed;
}

void TweenManager::TrackShake(const std::shared_ptr<ShakeTween>& shake) {
    // Clearing out dead entries on each new shake keeps the list from growing without end.
    std::erase_if(shakes_, [](const std::weak_ptr<ShakeTween>& s) {
        const std::shared_ptr<ShakeTween> alive = s.lock();
        return !alive || !alive->IsActive();
    });
    shakes_.push_back(shake);
}

std::shared_ptr<ShakeTween> TweenManager::RunningShakeOn(const Transform& transform,
                                                         const ShakeTween& except) {
    for (const std::weak_ptr<ShakeTween>& weak : shakes_) {
        std::shared_ptr<ShakeTween> shake = weak.lock();
        // Compares transforms by address and returns the first match in the order the shakes were
        // tracked.
        if (shake && shake.get() != &except && &shake->transform() == &transform &&
            shake->IsShaking()) {
            return shake;
        }
    }
    return nullptr;
}

}  // namespace engine
