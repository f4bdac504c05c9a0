#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Summed frame steps (1/120 s each) drift in the last bits, and waits often come as floats
// (0.4F is 0.4000000060): a wait of exactly k steps must not slip a frame because of that.
// A microsecond is far below any frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineHandle RoutineScheduler::Start(const Component& host, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = &host;
    entry->hostLife = host.LifeToken();
    entry->routine = std::move(routine);
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{ref.id};
    ++resumeDepth_;
    const bool alive = Step(ref);
    --resumeDepth_;
    if (!alive) {
        ref.finished = true;
        Compact();
        return handle;
    }
    return handle;
}

bool RoutineScheduler::Step(Entry& entry) {
    entry.routine.Resume();
    if (std::exception_ptr error = entry.routine.Error()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Debug::LogError("Routine failed with an unknown error");
        }
        return false;
    }
    if (entry.routine.Done() || entry.finished) {
        return false;
    }
    const WaitRequest& request = entry.routine.Request();
    entry.waitKind = request.kind;
    entry.waitFrame = time_.frameCount();
    switch (request.kind) {
        case WaitRequest::Kind::GameSeconds:
            entry.dueTime = time_.time() + request.seconds;
            break;
        case WaitRequest::Kind::RealSeconds:
            entry.dueTime = time_.unscaledTime() + request.seconds;
            break;
        case WaitRequest::Kind::NextFrame:
        case WaitRequest::Kind::Until:
            break;
    }
    return true;
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    // Every wait lasts at least until the next frame, a zero-second one included.
    if (time_.frameCount() <= entry.waitFrame) {
        return false;
    }
    switch (entry.waitKind) {
        case WaitRequest::Kind::NextFrame:
            return true;
        case WaitRequest::Kind::GameSeconds:
            return time_.time() + kTimeTolerance >= entry.dueTime;
        case WaitRequest::Kind::RealSeconds:
            return time_.unscaledTime() + kTimeTolerance >= entry.dueTime;
        case WaitRequest::Kind::Until: {
            const auto& until = entry.routine.Request().until;
            return !until || until();
        }
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    ++resumeDepth_;
    // Routines started during this pass wait at least a frame, so a plain index walk over the
    // growing list is safe and resumes none of them early.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished) {
            continue;
        }
        if (entry.hostLife.expired()) {
            entry.finished = true;
            continue;
        }
        if (IsDue(entry) && !Step(entry)) {
            entry.finished = true;
        }
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id == handle.id) {
            entry->finished = true;
        }
    }
    Compact();
}

void RoutineScheduler::StopAllOn(const Component& host) {
    for (auto& entry : entries_) {
        if (entry->host == &host) {
            entry->finished = true;
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == handle.id && !e->finished && !e->hostLife.expired();
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return !e->finished && !e->hostLife.expired(); }));
}

RoutineScheduler::Waits RoutineScheduler::PendingWaits() const {
    Waits waits;
    const auto earliest = [](std::optional<double>& slot, double due) {
        slot = slot ? std::min(*slot, due) : due;
    };
    for (const auto& entry : entries_) {
        if (entry->finished || entry->hostLife.expired()) {
            continue;
        }
        switch (entry->waitKind) {
            case WaitRequest::Kind::NextFrame:
                waits.nextFrame = true;
                break;
            case WaitRequest::Kind::GameSeconds:
                earliest(waits.gameDueTime, entry->dueTime);
                break;
            case WaitRequest::Kind::RealSeconds:
                earliest(waits.realDueTime, entry->dueTime);
                break;
            case WaitRequest::Kind::Until:
                break;
        }
    }
    return waits;
}

void RoutineScheduler::Compact() {
    // A routine may stop itself (or its host) while it runs: its frame is freed only once no
    // routine is executing.
    if (resumeDepth_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished || e->hostLife.expired(); });
}

}  // namespace engine
