/*
 * Pins down three engine pieces without starting an engine: the shared random source, the event
 * and the frame clock. Both random tests reseed the one global source before drawing, so neither
 * depends on what ran earlier. The event and the clock are local objects, driven by direct calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

using testing::ElementsAre;

namespace {

TEST(RandomSource, IntegerRangesExcludeTheTopFloatRangesStayInside) {
    engine::RandomSource& random = engine::RandomSource::Global();
    random.Seed(42);
    // With 2000 draws over four values a missing one is next to impossible, and a top value of 4
    // would show up in the set as well.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(0, 4));
        const float f = random.Range(2.0F, 3.0F);
        ASSERT_GE(f, 2.0F);
        ASSERT_LE(f, 3.0F);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(random.Range(5, 5), 5);  // an empty range gives its bottom
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(1.5F, 1.5F), 1.5F);
    const float swapped = random.Range(3.0F, 1.0F);
    EXPECT_GE(swapped, 1.0F);
    EXPECT_LE(swapped, 3.0F);
}

TEST(RandomSource, TheSameSeedReplaysTheSameDraws) {
    engine::RandomSource& random = engine::RandomSource::Global();
    std::vector<int> first;
    std::vector<int> second;
    random.Seed(7);
    for (int i = 0; i < 20; ++i) {
        first.push_back(random.Range(0, 1000));
    }
    random.Seed(7);
    for (int i = 0; i < 20; ++i) {
        second.push_back(random.Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST(Event, RaisesInSubscriptionOrderAndChangesDuringARaiseWaitForTheNext) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::Subscription second;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Raise(1) still calls second, though it was just unsubscribed, and skips the new late
        // handler; Raise(2) does the reverse.
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "first 2", "late 2"));
}

TEST(Time, StallsAreCappedForTheGameClockOnly) {
    engine::Time time;
    time.BeginFrame(1.0 / 120.0);
    // The unscaled clock takes the whole 5 s, while the game clock moves by kMaximumDeltaTime.
    time.BeginFrame(5.0);
    EXPECT_NEAR(time.unscaledTime(), 5.0 + 1.0 / 120.0, 1e-9);
    EXPECT_NEAR(time.time(), 1.0 / 120.0 + engine::Time::kMaximumDeltaTime, 1e-9);
    time.set_timeScale(0.5);
    // At half scale 0.1 s becomes a game delta of 0.05.
    time.BeginFrame(0.1);
    EXPECT_NEAR(time.deltaTime(), 0.05, 1e-6);
    EXPECT_NEAR(time.unscaledDeltaTime(), 0.1, 1e-6);
    EXPECT_EQ(time.frameCount(), 3U);
}

}  // namespace
