/*
 * Runs a state machine whose states and transitions sit in vectors and refer to each other by
 * index. Setting a trigger just raises a flag; Update looks for a transition that can consume it
 * and, failing that, advances the state's clock and follows `next` once the duration has passed.
 * Play, transitions, timed moves and the first state all go through Enter, which resets the clock
 * before it runs onEnter. States must be added before the transitions that name them, because
 * names are resolved to indices at that point.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
// GetCurrentStateName returns a reference, so its fallback has to be an object that outlives the
// call.
const std::string kNoState;
}  // namespace

void Animator::Warn(const std::string& message) const {
    Debug::LogWarning("Animator on '" + gameObject().name() + "': " + message);
}

// Gives an index rather than a pointer, so current_ and the stored transitions stay valid when
// states_ reallocates; -1 when there is no match.
int Animator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Animator::Trigger* Animator::FindTrigger(std::string_view name) {
    for (Trigger& t : triggers_) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

const Animator::Trigger* Animator::FindTrigger(std::string_view name) const {
    for (const Trigger& t : triggers_) {
        if (t.name == name) {
            return &t;
        }
    }
    return nullptr;
}

// A name already known keeps its flag, so adding another transition on a set trigger does not
// clear it.
void Animator::DeclareTrigger(std::string_view name) {
    if (FindTrigger(name) == nullptr) {
        triggers_.push_back({std::string(name), false});
    }
}

Animator& Animator::AddState(AnimatorState state) {
    // FindState stops at the first match, so a second state with the same name could not be
    // reached by name.
    if (state.name.empty() || FindState(state.name) >= 0) {
        Warn("state name '" + state.name + "' is empty or already taken; state not added");
        return *this;
    }
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddTransition(std::string_view from, std::string_view trigger,
                                  std::string_view to) {
    const int source = FindState(from);
    const int target = FindState(to);
    // An unknown source must not get through: FindState's -1, stored in `from`, would mean any
    // state.
    if (source < 0 || target < 0 || trigger.empty()) {
        Warn("transition " + std::string(from) + " --" + std::string(trigger) + "--> " +
             std::string(to) + " names an unknown state or no trigger; not added");
        return *this;
    }
    transitions_.push_back({source, std::string(trigger), target, true});
    DeclareTrigger(trigger);
    return *this;
}

Animator& Animator::AddAnyStateTransition(std::string_view trigger, std::string_view to,
                                          bool canTransitionToSelf) {
    const int target = FindState(to);
    if (target < 0 || trigger.empty()) {
        Warn("transition (any state) --" + std::string(trigger) + "--> " + std::string(to) +
             " names an unknown state or no trigger; not added");
        return *this;
    }
    transitions_.push_back({-1, std::string(trigger), target, canTransitionToSelf});
    DeclareTrigger(trigger);
    return *this;
}

Animator& Animator::AddTrigger(std::string_view trigger) {
    if (!trigger.empty()) {
        DeclareTrigger(trigger);
    }
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (Trigger* t = FindTrigger(trigger)) {
        t->set = true;
    } else {
        Warn("no trigger named '" + std::string(trigger) + "'");
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (Trigger* t = FindTrigger(trigger)) {
        t->set = false;
    } else {
        Warn("no trigger named '" + std::string(trigger) + "'");
    }
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    const Trigger* t = FindTrigger(trigger);
    return t != nullptr && t->set;
}

// Triggers that are set stay set. Playing the current state restarts it: its clock returns to 0
// and onEnter runs again.
void Animator::Play(std::string_view state) {
    const int index = FindState(state);
    if (index < 0) {
        Warn("no state named '" + std::string(state) + "'");
        return;
    }
    Enter(index);
}

// The reference points into states_, so copy the name if it must outlast a later AddState.
const std::string& Animator::GetCurrentStateName() const {
    if (current_ >= 0) {
        return states_[static_cast<std::size_t>(current_)].name;
    }
    return states_.empty() ? kNoState : states_.front().name;
}

void Animator::Awake() {
    if (UiRegistry* registry = UiRegistry::For(gameObject().world())) {
        registry->Add(*this);
    }
}

void Animator::Start() {
    // A Play that came before Start has already set current_, and the first state must not replace
    // it.
    if (current_ < 0 && !states_.empty()) {
        Enter(0);
    }
}

void Animator::Update() {
    // Covers states that were added after Start had found none.
    if (current_ < 0) {
        if (states_.empty()) {
            return;
        }
        Enter(0);
    }
    // A frame that takes a transition adds no time, so the new state's clock is still at 0 after
    // it.
    if (TryTransition()) {
        return;
    }
    const Time& time = gameObject().world().time();
    stateTime_ += unscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    // Time past the duration is dropped: with a duration of 0.5, a clock at 0.49 and a 0.02 frame
    // reach 0.51, and the next state starts at 0, not 0.01.
    if (state.duration > 0.0F && stateTime_ >= state.duration && !state.next.empty()) {
        const int next = FindState(state.next);
        if (next < 0) {
            Warn("state '" + state.name + "' moves on to unknown state '" + state.next + "'");
            states_[static_cast<std::size_t>(current_)].next.clear();  // warn once
            return;
        }
        Enter(next);
    }
}

bool Animator::CanFire(const Transition& t) const {
    if (t.from == -1 && t.to == current_ && !t.canTransitionToSelf) {
        return false;
    }
    const Trigger* trigger = FindTrigger(t.trigger);
    return trigger != nullptr && trigger->set;
}

bool Animator::TryTransition() {
    const auto fire = [this](const Transition& t) {
        if (t.from == -1 && t.to == current_ && !t.canTransitionToSelf) {
            return false;
        }
        Trigger* trigger = FindTrigger(t.trigger);
        if (trigger == nullptr || !trigger->set) {
            return false;
        }
        // Cleared before Enter, so an onEnter that sets the same trigger again leaves it set for a
        // later Update.
        trigger->set = false;
        Enter(t.to);
        return true;
    };
    for (const Transition& t : transitions_) {
        if (t.from == -1 && fire(t)) {
            // Leaves the loop at once, because onEnter may have added transitions and so
            // invalidated its iterators.
            return true;
        }
    }
    for (const Transition& t : transitions_) {
        if (t.from == current_ && fire(t)) {
            return true;
        }
    }
    return false;
}

bool Animator::HasTransitionDue() const {
    if (current_ < 0) {
        return !states_.empty();
    }
    return std::any_of(transitions_.begin(), transitions_.end(), [this](const Transition& t) {
        return (t.from == -1 || t.from == current_) && CanFire(t);
    });
}

std::optional<float> Animator::SecondsToNextState() const {
    if (current_ < 0) {
        return std::nullopt;
    }
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    if (state.duration <= 0.0F || state.next.empty()) {
        return std::nullopt;
    }
    // Clamped at 0 for a state already past its time; a duration of 2 with 0.5 spent gives 1.5.
    return std::max(0.0F, state.duration - stateTime_);
}

// The state and clock are set before the callback, so onEnter sees the new state, and if it enters
// yet another one, that later choice stands.
void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0.0F;
    // A copy: the callback may add states (and so move the vector) or enter another state.
    const std::function<void()> onEnter = states_[static_cast<std::size_t>(state)].onEnter;
    if (onEnter) {
        onEnter();
    }
}

}  // namespace engine
