#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"
#include "libs/core_module/IRoutineRunner.h"

namespace ads_testing {

// Starts each routine up to its first wait and keeps it there until the test ends the wait.
class FakeRoutineRunner final : public Morvane::Modules::CoreModule::IRoutineRunner {
  public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        routine.Resume();
        waiting.push_back(std::move(routine));
        return engine::RoutineHandle{++lastId};
    }

    // The wait of every routine started so far, in seconds; -1 for a wait that is not on the
    // real clock.
    std::vector<double> Waits() const {
        std::vector<double> seconds;
        for (const auto& r : waiting) {
            const bool real =
                !r.Done() && r.Request().kind == engine::WaitRequest::Kind::RealSeconds;
            seconds.push_back(real ? r.Request().seconds : -1.0);
        }
        return seconds;
    }

    // Ends every wait that is still running, oldest first.
    void EndAllWaits() {
        auto running = std::move(waiting);
        waiting.clear();
        for (auto& r : running) {
            r.Resume();
        }
    }

    std::vector<engine::Routine> waiting;
    std::uint64_t lastId = 0;
};

}  // namespace ads_testing
