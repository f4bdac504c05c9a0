#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using backends::sdl::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, KeepsACadenceAndRestartsItAfterALateFrame) {
    FramePacer pacer;
    const auto period = FramePacer::Period(100);
    EXPECT_EQ(period, milliseconds(10));
    const FramePacer::Clock::time_point t0{};

    EXPECT_EQ(pacer.NextWake(t0, 100), t0 + period);
    // A frame that took 4 ms still wakes on the beat, not 10 ms after it finished.
    EXPECT_EQ(pacer.NextWake(t0 + milliseconds(14), 100), t0 + 2 * period);
    // A stall of 50 ms: go now, then one period at a time again, with no burst of catch-up.
    const auto late = t0 + milliseconds(70);
    EXPECT_EQ(pacer.NextWake(late, 100), late);
    EXPECT_EQ(pacer.NextWake(late + milliseconds(2), 100), late + period);
}

TEST(FramePacer, ANewRateStartsAFreshCadenceAndOddRatesAreBounded) {
    FramePacer pacer;
    const FramePacer::Clock::time_point t0{};
    pacer.NextWake(t0, 120);
    EXPECT_EQ(pacer.NextWake(t0 + milliseconds(1), 30),
              t0 + milliseconds(1) + FramePacer::Period(30));
    EXPECT_EQ(FramePacer::Period(0), FramePacer::Period(FramePacer::kDefaultFrameRate));
    EXPECT_EQ(FramePacer::Period(-1), FramePacer::Period(FramePacer::kDefaultFrameRate));
    EXPECT_EQ(FramePacer::Period(1'000'000), FramePacer::Period(FramePacer::kMaxFrameRate));
}

// The resting loop's choice of when to wake, on a clock the test holds.
struct PlanCase {
    const char* name;
    bool busy;
    std::optional<double> dueIn;
    int rate;
    milliseconds expectedWait;
    bool expectedResting;
};

TEST(FramePacer, RestsBetweenSlowTicksAndWakesForTheEarliestWait) {
    using std::chrono::microseconds;
    const std::vector<PlanCase> cases = {
        {"something moves: the full cadence", true, std::nullopt, 100, milliseconds(10), false},
        {"busy wins over a wait far off", true, 300.0, 100, milliseconds(10), false},
        {"nothing moves or waits: the slow tick", false, std::nullopt, 60, milliseconds(100), true},
        {"a wait in 300 s still ticks slowly", false, 300.0, 60, milliseconds(100), true},
        {"a wait in 30 ms wakes for it", false, 0.030, 60, milliseconds(30), true},
        {"a wait already due wakes now", false, -1.0, 60, milliseconds(0), true},
        {"a rate slower than the tick keeps its own period", false, std::nullopt, 4,
         milliseconds(250), true},
    };
    const FramePacer::Clock::time_point t0{};
    for (const PlanCase& c : cases) {
        FramePacer pacer;
        const FramePacer::Wake wake =
            pacer.Plan(t0, c.rate, engine::FrameActivity{c.busy, c.dueIn});
        EXPECT_EQ(wake.at - t0, FramePacer::Clock::duration(c.expectedWait)) << c.name;
        EXPECT_EQ(wake.resting, c.expectedResting) << c.name;
    }

    // A wait that is due between two whole steps of the clock is woken for after it, never
    // a hair before (which would find it not yet due and rest another tick).
    FramePacer pacer;
    const auto wake = pacer.Plan(t0, 60, engine::FrameActivity{false, 0.0123456789});
    EXPECT_GE(std::chrono::duration<double>(wake.at - t0).count(), 0.0123456789);
    EXPECT_LT(wake.at - t0, microseconds(12346));
}

TEST(FramePacer, ABusyFrameAfterARestStartsAFreshCadence) {
    FramePacer pacer;
    const FramePacer::Clock::time_point t0{};
    const auto period = FramePacer::Period(100);
    EXPECT_EQ(pacer.Plan(t0, 100, {true, {}}).at, t0 + period);
    EXPECT_EQ(pacer.Plan(t0 + period, 100, {true, {}}).at, t0 + 2 * period);
    // Rest for a tick, then a click: the frames follow the click, not the old beat.
    pacer.Plan(t0 + 2 * period, 100, {false, {}});
    const auto click = t0 + milliseconds(57);
    EXPECT_EQ(pacer.Plan(click, 100, {true, {}}).at, click + period);
    EXPECT_EQ(pacer.Plan(click + milliseconds(3), 100, {true, {}}).at, click + 2 * period);
}

}  // namespace
