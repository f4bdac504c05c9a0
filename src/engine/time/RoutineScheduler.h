#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Component;

// Owns the running routines and resumes them when their waits are over. Each routine belongs to
// a host component and dies with it.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}

    RoutineHandle Start(const Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOn(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // The frame loop's step: resumes every routine whose wait is over.
    void ResumeDue();

    // What the running routines wait for, for a frame loop that sleeps while nothing moves.
    struct Waits {
        bool nextFrame = false;             // one resumes in the next frame
        std::optional<double> gameDueTime;  // the earliest due time on the game clock
        std::optional<double> realDueTime;  // ... and on the real clock
    };
    // A routine waiting on a condition is not counted: the condition is looked at on every
    // frame, however slowly frames come.
    Waits PendingWaits() const;

  private:
    struct Entry {
        std::uint64_t id;
        const Component* host;
        std::weak_ptr<const void> hostLife;
        Routine routine;
        WaitRequest::Kind waitKind = WaitRequest::Kind::NextFrame;
        std::uint64_t waitFrame = 0;
        double dueTime = 0.0;
        bool finished = false;
    };

    // Runs one step of the routine and records its next wait; false once it has ended.
    bool Step(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
