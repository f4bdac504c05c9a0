#pragma once

#include "engine/time/Routine.h"

namespace Morvane::Modules::CoreModule {

// Runs a timed routine on the engine's frame loop, on a host that lives as long as whoever
// implements this.
class IRoutineRunner {
  public:
    virtual ~IRoutineRunner() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
};

}  // namespace Morvane::Modules::CoreModule
