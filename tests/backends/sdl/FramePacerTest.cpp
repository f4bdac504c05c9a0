#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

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

}  // namespace
