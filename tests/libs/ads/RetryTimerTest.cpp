/*
 * Checks the growing waits of RetryTimer without letting real time pass. NextAttempt hands a
 * routine to the fake runner, which parks it at its first wait; Waits lists the lengths, and
 * EndAllWaits resumes the routines, which is when the timer's callback runs. Waits gives -1 for a
 * wait off the real clock, so the expected seconds prove the clock too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "libs/ads/FakeRoutineRunner.h"
#include "libs/ads/common/RetryTimer.h"

namespace {

using ads_testing::FakeRoutineRunner;
using Morvane::Ads::Common::RetryTimer;

TEST(RetryTimer, EachFailureWaitsTwiceAsLongOnTheRealClockUpToSixtyFourSeconds) {
    auto runner = std::make_shared<FakeRoutineRunner>();
    RetryTimer timer(runner, [] {});
    // Seven attempts climb from 1 to 64; the eighth shows the cap, 64 instead of 128.
    for (int i = 0; i < 8; ++i) {
        timer.NextAttempt();
    }
    EXPECT_EQ(runner->Waits(), (std::vector<double>{1, 2, 4, 8, 16, 32, 64, 64}));
}

TEST(RetryTimer, AResetStartsAgainFromOneSecond) {
    auto runner = std::make_shared<FakeRoutineRunner>();
    RetryTimer timer(runner, [] {});
    for (int i = 0; i < 5; ++i) {
        timer.NextAttempt();
    }
    timer.Reset();
    timer.NextAttempt();
    // Without the reset the sixth wait would be 32.
    EXPECT_EQ(runner->Waits(), (std::vector<double>{1, 2, 4, 8, 16, 1}));
}

TEST(RetryTimer, EveryWaitCallsBackWhenItEndsAndNothingCancelsAnEarlierOne) {
    auto runner = std::make_shared<FakeRoutineRunner>();
    int calls = 0;
    RetryTimer timer(runner, [&] { ++calls; });
    timer.NextAttempt();
    timer.NextAttempt();
    EXPECT_EQ(calls, 0);
    runner->EndAllWaits();
    EXPECT_EQ(calls, 2);
}

TEST(RetryTimer, AWaitThatEndsAfterTheTimerIsGoneCallsNothing) {
    auto runner = std::make_shared<FakeRoutineRunner>();
    bool called = false;
    {
        RetryTimer timer(runner, [&] { called = true; });
        timer.NextAttempt();
    }
    // The runner still owns the parked routine here, although its timer has been destroyed.
    runner->EndAllWaits();
    EXPECT_FALSE(called);
}

TEST(RetryTimer, WithNoRunnerAFailureIsLoggedAndNotRetried) {
    engine::LogCapture log;
    bool called = false;
    RetryTimer timer(nullptr, [&] { called = true; });
    timer.NextAttempt();
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no routine runner"));
}

}  // namespace
