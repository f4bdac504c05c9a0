#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class ShakeTween;
class Transform;
class Tween;

// Drives every running tween once a frame.
//
// A tween made during a frame (in an Update, say) takes its first step in that frame's tween
// step, but from the moment it was made: that step adds no time, so a 0.3 s tween made at game
// time t completes in the first frame whose time reaches t + 0.3. Tweens made inside tween
// callbacks start stepping in the next frame.
class TweenManager {
  public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Get();  // the running engine's
    // The running engine's, or null when no world with a tween manager is running.
    static TweenManager* Find();
    // Hands a new tween to the running manager; without one the tween is killed (and an error
    // logged), so callers still get a valid, inert handle.
    static void Launch(const std::shared_ptr<Tween>& tween);
    // The running world's frame counter (0 without a world).
    static std::uint64_t CurrentFrame();

    void Add(const std::shared_ptr<Tween>& tween);

    // The frame loop's step: advances tweens by the frame's game (or, for tweens that ignore
    // the time scale, real) seconds and runs the completions that fall due.
    void Advance(float deltaTime, float unscaledDeltaTime);
    // Running tweens; a sequence counts once, with the tweens inside it.
    std::size_t ActiveCount() const;
    // Whether any tween plays (or waits out its delay), paused and finished ones aside.
    bool AnyPlaying() const;
    // Kills every tween; nothing completes.
    void KillAll();
    // Kills the tweens linked to `target` (see Tween::SetTarget); returns how many.
    std::size_t Kill(const Object& target, bool complete = false);

    // Shakes are known by the transform they move, so a shake starting over a running one can
    // shake around that one's rest (see ShakeTween).
    void TrackShake(const std::shared_ptr<ShakeTween>& shake);
    // A shake other than `except` that is shaking `transform` now; null when there is none.
    std::shared_ptr<ShakeTween> RunningShakeOn(const Transform& transform,
                                               const ShakeTween& except);

    // What new tweens start with.
    void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }
    bool DefaultAutoKill() const { return defaultAutoKill_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }

  private:
    void MergeIncoming();

    std::vector<std::shared_ptr<Tween>> tweens_;
    // Added since the last step began; a step never grows the list it walks.
    std::vector<std::shared_ptr<Tween>> incoming_;
    std::vector<std::weak_ptr<ShakeTween>> shakes_;
    bool advancing_ = false;
    bool defaultAutoKill_ = true;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
