#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Component.h"
#include "libs/ads/common/RetryTimer.h"

namespace {

// Runs routines on a component of the running world, as the start-up installer does.
class RoutineHost final : public engine::Component,
                          public Morvane::Modules::CoreModule::IRoutineRunner {
  public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return StartCoroutine(std::move(routine));
    }
};

TEST(RetryTimer, WaitsOnTheRealClockEvenWhileGameTimeStandsStill) {
    backends::HeadlessEngine host;
    auto& runner = host.world().CreateObject("runner").AddComponent<RoutineHost>();
    // The timer does not own its runner: the world does.
    std::shared_ptr<RoutineHost> borrowed(std::shared_ptr<RoutineHost>(), &runner);
    int loads = 0;
    Morvane::Ads::Common::RetryTimer timer(borrowed, [&] { ++loads; });
    host.world().time().set_timeScale(0.0);
    timer.NextAttempt();
    timer.NextAttempt();
    host.Step(0.9);
    EXPECT_EQ(loads, 0);
    host.Step(0.2);
    EXPECT_EQ(loads, 1);  // the 1 s wait
    host.Step(1.0);
    EXPECT_EQ(loads, 2);  // the 2 s wait
}

}  // namespace
