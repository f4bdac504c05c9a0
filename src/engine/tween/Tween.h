#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Sequence;
class TweenManager;

enum class LoopType {
    Restart,  // each loop starts over from the start values
    Yoyo,     // every other loop plays backwards
};

// Something that changes over time: a value tween, a shake or a sequence. Tweens live in
// std::shared_ptr; the manager keeps a running one alive, and user code may keep a handle to
// control it. Setters return the tween so settings chain; configure a tween right after making
// it (a sequence takes its length when the tween is added).
//
// A tween waits out its delay, then captures its start values and plays its loops. At the end
// of the last loop it is complete: OnComplete runs once and, with auto-kill (the default), the
// tween is killed. Killing stops a tween where it stands and never runs OnComplete.
class Tween {
  public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    Tween(Tween&&) = delete;
    Tween& operator=(Tween&&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // count -1 loops endlessly; 0 is taken as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    // True: advance on real time, unaffected by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Links the tween to an object: once the object is destroyed the tween is killed silently.
    Tween& SetTarget(const Object& target);
    Tween& OnUpdate(Callback callback);        // after every step
    Tween& OnStepComplete(Callback callback);  // at the end of every loop
    Tween& OnComplete(Callback callback);      // once, at the end of the last loop

    // complete = true first jumps to the end (running OnComplete), then kills.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop; no effect on endless loops.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values and playing again (the delay too); for a tween kept alive after
    // completion with SetAutoKill(false), or one still running.
    void Restart();
    // Back to the start values, paused.
    void Rewind();

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Driven by a sequence rather than by the manager.
    bool IsNested() const { return parent_ != nullptr; }

    float Duration() const { return static_cast<float>(duration_); }  // one loop
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    // Seconds played since the tween (re)started, delay included.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    Ease ease() const { return ease_; }
    bool autoKill() const { return autoKill_; }

  protected:
    // Frame steps add up in floats; a tween must not run a frame late because of that.
    static constexpr double kTimeTolerance = 1e-6;

    explicit Tween(float duration, bool followsDefaultEase = true);

    // Captures the start values, once the delay is over.
    virtual void OnStartup() {}
    // Shows the state `position` seconds into the current loop (0 to one loop's duration).
    virtual void Seek(double position) = 0;
    // Puts the start values back (only called once started).
    virtual void OnRewind() = 0;
    virtual void OnKilled() {}
    virtual bool ChildTargetsAlive() const { return true; }
    virtual bool UsesEase() const { return true; }
    virtual bool SupportsYoyo() const { return true; }

    // Linear progress through the current loop, reversed on the backward loops of a yoyo.
    // Inline: every value tween calls it every step.
    float LoopFraction(double position) const {
        const double fraction = duration_ > 0.0 ? std::clamp(position / duration_, 0.0, 1.0) : 1.0;
        const bool backwards = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
        return static_cast<float>(backwards ? 1.0 - fraction : fraction);
    }
    bool started() const { return started_; }
    void SetLength(double duration) { duration_ = duration; }
    // Length of the whole tween, delay and loops included (endless loops count as one).
    double TotalLength() const;
    // Runs a callback so that it may replace or clear itself; true when the tween should go on.
    bool Fire(Callback& callback);

  private:
    friend class Sequence;
    friend class TweenManager;

    // Moves the clock forward to `time` seconds since the (re)start and runs what falls due.
    void AdvanceTo(double time);
    // One frame of the manager.
    void ManagerStep(double seconds);
    void KillSilently();
    void ResetClock();
    // Back to the start values with the clock at zero.
    void RewindState();
    void Restamp();
    bool Alive() const;
    // False once the step must stop: killed, restarted, or its target is gone.
    bool GoingOn(std::uint64_t generation);
    bool Interrupted(std::uint64_t generation) const {
        return !active_ || generation != generation_;
    }
    Tween& Root();
    bool RefuseWhenNested(const char* what) const;

    double duration_ = 0.0;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;
    std::weak_ptr<const void> target_;
    const void* targetId_ = nullptr;
    Tween* parent_ = nullptr;
    std::uint64_t generation_ = 0;  // bumped by restarts, so a step can tell it was cut short
    std::uint64_t stampFrame_ = 0;  // the frame in which the clock (re)started
    bool fresh_ = true;             // not stepped by the manager since stampFrame_
    bool hasTarget_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    bool followsDefaultEase_ = true;
};

}  // namespace engine
