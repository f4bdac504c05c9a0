/*
 * Plays child tweens and callbacks along one timeline kept sorted by start time. The building
 * methods check Editable, let Adopt claim a tween, then place the step and extend the length. Seek
 * walks the steps up to the new position, passing each unfinished child its own local time and
 * firing the callbacks just crossed. OnRewind resets the children and position_ for another pass.
 * While a child is in the sequence its parent_ points back here, so the destructor has to clear
 * it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// The length starts at zero and grows only through Extend as steps are added.
Sequence::Sequence() : Tween(0.0F, false) {}

Sequence::~Sequence() {
    // A handle kept to a child must not lead back here once the sequence is gone.
    for (Step& step : steps_) {
        if (step.tween) {
            step.tween->KillSilently();
            step.tween->parent_ = nullptr;
        }
    }
}

// ---- Building --------------------------------------------------------------------------------

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (Editable("Append") && Adopt(tween, "Append")) {
        // The old end is the new start: after a 2 s tween, a 1 s tween starts at 2 and the length
        // becomes 3. TotalLength is read after Adopt, which may have changed the loop count.
        const double start = duration_;
        lastInsert_ = start;
        Place({start, tween, {}});
        Extend(start + tween->TotalLength());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Editable("AppendInterval")) {
        const double start = duration_;
        // An interval stores no step, only length. A Join right after it starts where the interval
        // begins, not where it ends.
        lastInsert_ = start;
        Extend(start + SanitizedTime(seconds, "AppendInterval"));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (Editable("AppendCallback")) {
        AddCallback(duration_, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (Editable("Join") && Adopt(tween, "Join")) {
        // lastInsert_ stays as it is, so several joins in a row share one start.
        Place({lastInsert_, tween, {}});
        Extend(lastInsert_ + tween->TotalLength());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) {
    if (Editable("Insert") && Adopt(tween, "Insert")) {
        // A bad time does not reject the tween, which is already adopted by now; it goes in at 0.
        const double start = SanitizedTime(atSeconds, "Insert");
        lastInsert_ = start;
        Place({start, tween, {}});
        Extend(start + tween->TotalLength());
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (Editable("InsertCallback")) {
        AddCallback(SanitizedTime(atSeconds, "InsertCallback"), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::Prepend(const std::shared_ptr<Tween>& tween) {
    if (Editable("Prepend") && Adopt(tween, "Prepend")) {
        const double length = tween->TotalLength();
        for (Step& step : steps_) {
            step.start += length;
        }
        // Put in front directly because Place would set it behind steps that also start at 0,
        // which happens when the new tween has no length.
        steps_.insert(steps_.begin(), Step{0.0, tween, {}});
        lastInsert_ = 0.0;
        Extend(duration_ + length);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Editable("PrependInterval")) {
        const double length = SanitizedTime(seconds, "PrependInterval");
        // Moving every start by the same amount keeps steps_ sorted, as Place and Seek need.
        for (Step& step : steps_) {
            step.start += length;
        }
        Extend(duration_ + length);
    }
    return *this;
}

bool Sequence::Editable(const char* what) const {
    // A nested sequence is locked because its parent has already laid out its timeline from this
    // length. The lock also rules out cycles: a sequence inside another can no longer adopt its
    // container.
    if (active_ && !started_ && elapsed_ == 0.0 && parent_ == nullptr) {
        return true;
    }
    Debug::LogWarning(std::string("Sequence: ") + what +
                      " ignored; a sequence cannot change once it has started playing, been "
                      "killed, or been added to another sequence");
    return false;
}

// The null check has to come first, since the later ones read the tween. Nothing is changed until
// all of them pass, so a refused tween can still be used elsewhere.
bool Sequence::Adopt(const std::shared_ptr<Tween>& tween, const char* what) {
    const char* problem = nullptr;
    if (!tween) {
        problem = "no tween given";
    } else if (tween.get() == this) {
        problem = "a sequence cannot contain itself";
    } else if (tween->parent_ != nullptr) {
        problem = "the tween is already in a sequence";
    } else if (!tween->active_) {
        problem = "the tween was killed";
    } else if (tween->started_ || tween->elapsed_ > 0.0) {
        problem = "the tween has already started playing";
    }
    if (problem != nullptr) {
        Debug::LogWarning(std::string("Sequence: ") + what + " ignored: " + problem);
        return false;
    }
    if (tween->loops_ < 0) {
        Debug::LogWarning(std::string("Sequence: ") + what +
                          ": endless loops cannot play inside a sequence; playing one loop");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    return true;
}

void Sequence::AddCallback(double start, Callback callback) {
    if (!callback) {
        Debug::LogWarning("Sequence: an empty callback was not added");
        return;
    }
    lastInsert_ = start;
    Place({start, nullptr, std::move(callback)});
    // A callback past the end lengthens the sequence, or it would never be reached: one at 5 s
    // makes a 2 s sequence last 5 s.
    Extend(start);
}

void Sequence::Place(Step step) {
    // upper_bound lands after equal starts, which keeps steps at the same time in the order they
    // were added.
    const auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                                     [](double start, const Step& s) { return start < s.start; });
    steps_.insert(at, std::move(step));
}

void Sequence::Extend(double end) {
    SetLength(std::max(duration_, end));
}

double Sequence::SanitizedTime(float seconds, const char* what) const {
    if (!std::isfinite(seconds) || seconds < 0.0F) {
        Debug::LogWarning(std::string("Sequence: ") + what + " needs a non-negative time, got " +
                          std::to_string(seconds) + "; using 0");
        return 0.0;
    }
    return static_cast<double>(seconds);
}

// ---- Playing ---------------------------------------------------------------------------------

void Sequence::Seek(double position) {
    const double from = position_;
    const bool fresh = loopFresh_;
    loopFresh_ = false;
    position_ = position;
    // Taken before any child or callback runs, as those can kill or restart this sequence; the
    // walk stops as soon as GoingOn or Fire reports that.
    const std::uint64_t generation = generation_;
    // Building stops once the sequence plays, so the steps cannot change under this walk.
    for (Step& step : steps_) {
        // Steps are sorted, so the first one still ahead ends the walk.
        if (step.start > position + kTimeTolerance) {
            break;
        }
        if (step.tween) {
            Tween& child = *step.tween;
            if (child.active_ && !child.complete_) {
                // A child starting at 2 s gets 0.5 when the sequence is at 2.5.
                child.AdvanceTo(position - step.start);
            }
            if (!GoingOn(generation)) {
                return;
            }
        } else if (fresh || step.start > from + kTimeTolerance) {
            // Runs once per loop: going from 1.0 to 1.5 fires a callback at 1.2, and the next walk
            // starts from 1.5 and skips it. A callback at 0 is not later than a start of 0, so it
            // relies on the fresh flag.
            if (!Fire(step.callback)) {
                return;
            }
        }
    }
}

void Sequence::OnRewind() {
    // Last to first, so where several tweens drive one value the earliest start value wins.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        if (it->tween && it->tween->active_) {
            it->tween->RewindState();
        }
    }
    position_ = 0.0;
    loopFresh_ = true;
}

void Sequence::OnKilled() {
    for (Step& step : steps_) {
        if (step.tween) {
            step.tween->KillSilently();
        }
    }
}

// Callbacks and killed children do not count, so an empty sequence passes.
bool Sequence::ChildTargetsAlive() const {
    return std::all_of(steps_.begin(), steps_.end(), [](const Step& step) {
        return !step.tween || !step.tween->active_ || step.tween->Alive();
    });
}

}  // namespace engine
