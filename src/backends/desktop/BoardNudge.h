#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/IHaptics.h"

namespace engine {
class Tween;
}

namespace backends {

// How one tap moves the board: never further than `reach` pixels from its place, and back there
// after `seconds` (of real time: a tap is felt, not played).
struct NudgeProfile {
    float reach;
    float seconds;
};

NudgeProfile NudgeProfileFor(engine::HapticStrength strength);

// Shows a haptic tap as a short sideways wiggle of one object, and puts the object back exactly
// where it was.
//
// Sideways only: the board scrolls up and down, and its scroll view places its content by world
// position on that axis, so any vertical move of the board during a drag would be written into
// the scroll. Along x the scroll view never writes, so the nudge and a scroll cannot fight.
//
// The nudge is an offset on top of the object's own x: a tap during a running nudge carries on
// from where the board is (a burst of taps never walks it off its place), and a move that some
// other code makes while the nudge runs is kept.
class BoardNudge {
  public:
    BoardNudge() = default;
    // A running nudge's steps call back into this object: they must not outlive it.
    ~BoardNudge();
    BoardNudge(const BoardNudge&) = delete;
    BoardNudge& operator=(const BoardNudge&) = delete;
    BoardNudge(BoardNudge&&) = delete;
    BoardNudge& operator=(BoardNudge&&) = delete;

    // The object to move; null for none. A nudge of the previous object ends with it back in
    // its place.
    void SetTarget(engine::GameObject* target);
    engine::GameObject* target() const { return target_.Get(); }

    // Does nothing without a live target or without a running engine to move it.
    void Play(engine::HapticStrength strength);

    // The board is away from its place, or on its way back.
    bool IsNudging() const { return inFlight_ && target_.Get() != nullptr; }

  private:
    // Shows the nudge `progress` (0 to 1) of the way through.
    void Step(float progress);
    float Offset(float progress) const;
    // How far through the running nudge is (0 to 1).
    float Progress() const;
    void Stop();

    engine::Ref<engine::GameObject> target_;
    std::shared_ptr<engine::Tween> running_;
    float rest_ = 0.0F;     // the target's x without the nudge
    float applied_ = 0.0F;  // what the nudge adds to it now
    float carry_ = 0.0F;    // where the previous nudge had it when this one began
    float reach_ = 0.0F;
    float direction_ = 1.0F;
    bool inFlight_ = false;
};

}  // namespace backends
