#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// One named state of an Animator. Entering it runs onEnter (that is where a panel's show or
// hide animation starts); with a duration it moves on to `next` once that much time has passed.
struct AnimatorState {
    std::string name;
    std::function<void()> onEnter;
    float duration = 0.0F;  // seconds; 0 stays until a trigger moves it
    std::string next;
};

// A small state machine authored as data: states, and transitions from one state (or from any
// state) to another, taken when their trigger is set. A trigger stays set until a transition
// consumes it, even if none can take it now: a "Hide" set on a hidden panel fires the moment the
// panel is shown. Transitions are looked at in the Animator's Update, which runs after the
// game's Updates, one transition per frame; any-state transitions first, then the current
// state's, each in the order they were added.
class Animator final : public Component {
  public:
    // After ordinary components, so a trigger set in this frame's Updates is taken this frame.
    static constexpr int kExecutionOrder = 10000;

    bool unscaledTime = false;  // durations on the real clock rather than the game clock

    // Authoring. The first state added is the one the animator starts in. Transitions name
    // states that exist already; their triggers become known trigger names.
    Animator& AddState(AnimatorState state);
    Animator& AddTransition(std::string_view from, std::string_view trigger, std::string_view to);
    Animator& AddAnyStateTransition(std::string_view trigger, std::string_view to,
                                    bool canTransitionToSelf = false);
    // Declares a trigger that no transition uses (yet); setting it is then not an error.
    Animator& AddTrigger(std::string_view trigger);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // Enters the state at once (its onEnter runs now), whatever the transitions say.
    void Play(std::string_view state);

    // The current state, or before the first one is entered, the one it will start in.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view state) const { return GetCurrentStateName() == state; }
    // Seconds spent in the current state.
    float stateTime() const { return stateTime_; }

    // For a frame loop that sleeps while nothing moves. True when the next Update has work:
    // the first state to enter, or a set trigger that a transition will take.
    bool HasTransitionDue() const;
    // Seconds (on the animator's clock) until the current state moves on by itself; none when
    // it stays until a trigger moves it.
    std::optional<float> SecondsToNextState() const;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    struct Transition {
        int from;  // -1: any state
        std::string trigger;
        int to;
        bool canTransitionToSelf;
    };
    struct Trigger {
        std::string name;
        bool set = false;
    };

    int FindState(std::string_view name) const;
    Trigger* FindTrigger(std::string_view name);
    const Trigger* FindTrigger(std::string_view name) const;
    void DeclareTrigger(std::string_view name);
    bool TryTransition();
    // Whether TryTransition would take t now (the same rule, without taking it).
    bool CanFire(const Transition& t) const;
    void Enter(int state);
    void Warn(const std::string& message) const;

    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
    std::vector<Trigger> triggers_;
    int current_ = -1;
    float stateTime_ = 0.0F;
};

}  // namespace engine
