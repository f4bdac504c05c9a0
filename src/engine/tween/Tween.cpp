/*
 * Runs the clock of a tween: waiting out the delay, playing loops, firing callbacks, and pausing,
 * rewinding or killing on request. AdvanceTo is the core. ManagerStep feeds it one frame at a time
 * and Complete sends it straight to the end, while the virtual Seek, OnStartup and OnRewind do the
 * visible work in subclasses. Callbacks may kill or restart the very tween that is running them,
 * so a step remembers generation_ and stops as soon as the number has moved or the tween is no
 * longer active.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
double SanitizedSeconds(float seconds, const char* what) {
    // NaN compares false with 0, so the sign test alone would let it through into the clock.
    if (!std::isfinite(seconds) || seconds < 0.0F) {
        Debug::LogWarning(std::string("Tween: ") + what + " must be a non-negative number, got " +
                          std::to_string(seconds) + "; using 0");
        return 0.0;
    }
    return static_cast<double>(seconds);
}
}  // namespace

Tween::Tween(float duration, bool followsDefaultEase)
    : duration_(SanitizedSeconds(duration, "duration")),
      ease_(followsDefaultEase ? Ease::OutQuad : Ease::Linear),
      followsDefaultEase_(followsDefaultEase) {}

// ---- Settings --------------------------------------------------------------------------------

Tween& Tween::SetDelay(float seconds) {
    if (!RefuseWhenNested("SetDelay")) {
        delay_ = SanitizedSeconds(seconds, "delay");
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (!UsesEase()) {
        Debug::LogWarning("Tween: a sequence plays its timeline linearly; SetEase ignored");
        return *this;
    }
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (RefuseWhenNested("SetLoops")) {
        return *this;
    }
    if (count < -1) {
        Debug::LogWarning("Tween: loop count " + std::to_string(count) +
                          " is not valid (use -1 for endless); looping endlessly");
        count = -1;
    }
    if (type == LoopType::Yoyo && !SupportsYoyo()) {
        Debug::LogWarning("Tween: a sequence cannot yoyo; looping with restarts instead");
        type = LoopType::Restart;
    }
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // The token tells whether the object still lives, the address which object it is. hasTarget_
    // is needed as well, because a weak_ptr that was never set also reads as expired.
    target_ = target.LifeToken();
    targetId_ = &target;
    hasTarget_ = true;
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// ---- Control ---------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
    if (!active_) {
        return;
    }
    // A nested tween skips the jump to the end and is just killed. Otherwise Complete may already
    // have killed the tween through auto-kill, and the call below then returns at once.
    if (complete && parent_ == nullptr) {
        Complete();
    }
    KillSilently();
}

void Tween::Complete() {
    if (!active_ || complete_ || RefuseWhenNested("Complete")) {
        return;
    }
    if (loops_ < 0) {
        Debug::LogWarning("Tween: an endlessly looping tween has no end to complete to");
        return;
    }
    if (!Alive()) {
        KillSilently();
        return;
    }
    // With a delay of 0.5 s, loops of 2 s and a count of 3 this goes to 6.5 s. The single call
    // plays each remaining loop in turn, so from a fresh start OnStepComplete runs three times but
    // OnUpdate only once. Pausing does not stop it, as AdvanceTo never looks at playing_.
    AdvanceTo(TotalLength());
    // An OnComplete that restarted the tween has cleared complete_, and the tween must then live
    // on.
    if (complete_ && autoKill_ && active_) {
        KillSilently();
    }
}

void Tween::Pause() {
    if (!RefuseWhenNested("Pause")) {
        playing_ = false;
    }
}

void Tween::Play() {
    if (RefuseWhenNested("Play") || playing_) {
        return;
    }
    playing_ = true;
    // The pause lasted until now: the rest of this frame does not count.
    Restamp();
}

void Tween::Restart() {
    if (!active_ || RefuseWhenNested("Restart")) {
        return;
    }
    if (!Alive()) {
        KillSilently();
        return;
    }
    RewindState();
    playing_ = true;
    Restamp();
}

void Tween::Rewind() {
    if (!active_ || RefuseWhenNested("Rewind")) {
        return;
    }
    if (!Alive()) {
        KillSilently();
        return;
    }
    RewindState();
    playing_ = false;
}

// ---- Stepping --------------------------------------------------------------------------------

double Tween::TotalLength() const {
    return delay_ + duration_ * std::max(loops_, 1);
}

bool Tween::Fire(Callback& callback) {
    if (!callback) {
        return true;
    }
    const std::uint64_t generation = generation_;
    // A callback may replace its own slot (an OnComplete that sets the next OnComplete); run
    // from a local, it is not destroyed while it runs.
    Callback running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) {
        callback = std::move(running);
    }
    return GoingOn(generation);
}

bool Tween::GoingOn(std::uint64_t generation) {
    if (!active_ || generation != generation_) {
        return false;
    }
    // A callback may have destroyed the target (or a sibling's, in a sequence).
    if (!Alive()) {
        // One lost target ends the whole tree: the kill goes to the outermost sequence, not just
        // to this tween.
        Root().KillSilently();
        return false;
    }
    return true;
}

void Tween::AdvanceTo(double time) {
    if (!active_ || complete_) {
        return;
    }
    if (!Alive()) {
        Root().KillSilently();
        return;
    }
    // The clock never runs backwards; only ResetClock takes it back to zero.
    elapsed_ = std::max(elapsed_, time);
    if (elapsed_ + kTimeTolerance < delay_) {
        return;
    }
    if (!started_) {
        started_ = true;
        OnStartup();
    }
    // Seeking runs no callbacks of this tween (a sequence checks its own), so only the cheap
    // check is needed after it; Fire does the full one.
    const std::uint64_t generation = generation_;
    const double local = std::max(0.0, elapsed_ - delay_);
    bool finished = false;
    for (;;) {
        // One long step may cross several loops. With loops of 2 s and local at 5 s, a fresh tween
        // seeks to 2 twice, and the third pass has loopStart 4 and seeks to 1.
        const double loopStart = completedLoops_ * duration_;
        if (duration_ > 0.0 && local + kTimeTolerance < loopStart + duration_) {
            Seek(std::max(0.0, local - loopStart));
            break;
        }
        Seek(duration_);
        if (Interrupted(generation)) {
            return;
        }
        // Counted only after the Seek above, since LoopFraction takes the direction of a yoyo from
        // whether this count is odd.
        ++completedLoops_;
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            finished = true;
            break;
        }
        if (!Fire(onStepComplete_)) {
            return;
        }
        // A yoyo skips the rewind because its next loop sets out from the value it has just
        // reached.
        if (loopType_ == LoopType::Restart) {
            OnRewind();
            if (Interrupted(generation)) {
                return;
            }
        }
        if (duration_ <= 0.0) {
            break;  // a loop of no length: one per step, or it would never yield
        }
    }
    if (Interrupted(generation)) {
        return;
    }
    // Set before the callbacks run, so they see a complete tween and a Restart from one of them is
    // not overwritten afterwards.
    if (finished) {
        complete_ = true;
    }
    if (!Fire(onUpdate_) || !finished) {
        return;
    }
    // The last loop's OnStepComplete fires here rather than in the loop above, which puts it after
    // OnUpdate and before OnComplete.
    if (!Fire(onStepComplete_)) {
        return;
    }
    Fire(onComplete_);
}

void Tween::ManagerStep(double seconds) {
    if (!playing_ || complete_) {
        // Paused and finished tweens still watch their target; otherwise the manager would hold
        // them after the object is gone.
        if (!Alive()) {
            KillSilently();
        }
        return;
    }
    AdvanceTo(elapsed_ + seconds);
    if (complete_ && autoKill_ && active_) {
        KillSilently();
    }
}

void Tween::KillSilently() {
    if (!active_) {
        return;
    }
    // Cleared before OnKilled, so a kill arriving from inside it returns at the top.
    active_ = false;
    playing_ = false;
    OnKilled();
}

void Tween::ResetClock() {
    elapsed_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    ++generation_;
}

void Tween::RewindState() {
    ResetClock();
    // Before startup there are no captured values to put back. started_ stays set, so a restarted
    // tween plays from the values captured the first time and does not read them again.
    if (started_) {
        OnRewind();
    }
}

void Tween::Restamp() {
    stampFrame_ = TweenManager::CurrentFrame();
    fresh_ = true;
}

bool Tween::Alive() const {
    return (!hasTarget_ || !target_.expired()) && ChildTargetsAlive();
}

Tween& Tween::Root() {
    Tween* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return *root;
}

bool Tween::RefuseWhenNested(const char* what) const {
    if (parent_ == nullptr) {
        return false;
    }
    Debug::LogWarning(std::string("Tween: ") + what +
                      " ignored on a tween inside a sequence; control the sequence instead");
    return true;
}

}  // namespace engine
