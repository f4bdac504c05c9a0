#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks. A tween added to a sequence is driven by the sequence
// only (the manager lets go of it), so add tweens right after making them, before they play;
// a sequence is built before its first step and is fixed from then on.
//
// A sequence plays its timeline linearly (SetEase does not apply). Each restart loop goes back
// to its first step: every tween in it returns to the start values it captured in the first
// loop, and every callback runs again. Killing a sequence kills its tweens without completing
// them; a sequence one of whose tweens has lost its target dies silently.
class Sequence final : public Tween {
  public:
    Sequence();
    ~Sequence() override;

    // Adds at the end of the timeline.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    // Adds at the time of the last tween, callback or interval added.
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
    Sequence& InsertCallback(float atSeconds, Callback callback);
    // Adds at the start, moving everything else later.
    Sequence& Prepend(const std::shared_ptr<Tween>& tween);
    Sequence& PrependInterval(float seconds);

    std::size_t StepCount() const { return steps_.size(); }

  protected:
    void Seek(double position) override;
    void OnRewind() override;
    void OnKilled() override;
    bool ChildTargetsAlive() const override;
    bool UsesEase() const override { return false; }
    bool SupportsYoyo() const override { return false; }

  private:
    struct Step {
        double start = 0.0;
        std::shared_ptr<Tween> tween;  // either a tween
        Callback callback;             // or a callback
    };

    bool Editable(const char* what) const;
    // Takes the tween over from the manager; false (with a warning) when it cannot be added.
    bool Adopt(const std::shared_ptr<Tween>& tween, const char* what);
    void AddCallback(double start, Callback callback);
    void Place(Step step);
    void Extend(double end);
    double SanitizedTime(float seconds, const char* what) const;

    std::vector<Step> steps_;  // by start time; equal starts in the order they were added
    double position_ = 0.0;    // how far into the current loop the steps have been run
    double lastInsert_ = 0.0;
    bool loopFresh_ = true;  // nothing of the current loop has run yet
};

}  // namespace engine
