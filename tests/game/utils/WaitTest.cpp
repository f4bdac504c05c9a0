/*
 * Exercises delayed callbacks and haptic taps against a headless engine whose clock moves when a
 * test calls Step, StepFrames or Advance. Waits live on a host object in the world, which is made
 * on first use and made again if it was destroyed. Each test builds its engine before the first
 * static Wait or Vibration call, because those calls take no engine and act on the one that is
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "game/utils/Boolean.h"
#include "game/utils/Vibration.h"
#include "game/utils/Wait.h"

namespace {

// Counts the root objects that carry the host's name, so a second host made by mistake shows up as
// 2, where a lookup by name would still find just one.
std::size_t HostCount(const engine::World& world) {
    std::size_t count = 0;
    for (const engine::GameObject* root : world.Roots()) {
        count += root->name() == numbers::Wait::kHostName ? 1U : 0U;
    }
    return count;
}

TEST(Wait, FirstUseMakesOneHostThatLaterCallsReuseAndThatSurvivesSceneLoads) {
    backends::HeadlessEngine host;
    host.engine().scenes().Register(1, "Game", [](engine::World& w) { w.CreateObject("board"); });
    EXPECT_EQ(HostCount(host.world()), 0U);
    numbers::Wait::NextFrame([] {});
    numbers::Wait::ForSeconds(1.0F, [] {});
    EXPECT_EQ(HostCount(host.world()), 1U);
    int fired = 0;
    numbers::Wait::ForSeconds(0.5F, [&] { ++fired; });
    // The wait starts before the load and ends after it: 0.6 s covers its 0.5 s, so a host lost
    // with the old scene would leave fired at 0.
    host.engine().scenes().LoadScene(1);
    host.Advance(0.6);
    EXPECT_EQ(HostCount(host.world()), 1U);
    EXPECT_EQ(fired, 1) << "a wait goes on across a scene load";
}

TEST(Wait, ZeroSecondsNeverCallsBackBeforeReturning) {
    backends::HeadlessEngine host;
    bool called = false;
    numbers::Wait::ForSeconds(0.0F, [&] { called = true; });
    EXPECT_FALSE(called);
    // Even a wait of no length is answered from a frame step, so a caller can finish its own work
    // before its callback runs.
    host.Step();
    EXPECT_TRUE(called);
}

TEST(Wait, NextFrameFiresInTheNextFrameOnce) {
    backends::HeadlessEngine host;
    host.StepFrames(2);
    std::vector<std::uint64_t> frames;
    // Two frames have passed, so the callback is due in frame 3. The two steps after that would
    // add 4 and 5 to the list if the wait repeated.
    numbers::Wait::NextFrame([&] { frames.push_back(host.world().time().frameCount()); });
    host.StepFrames(3);
    EXPECT_EQ(frames, std::vector<std::uint64_t>{3});
}

TEST(Wait, AStoppedWaitNeverCallsBack) {
    backends::HeadlessEngine host;
    bool called = false;
    const auto handle = numbers::Wait::ForSeconds(0.2F, [&] { called = true; });
    host.Advance(0.1);
    numbers::Wait::Stop(handle);
    // Runs far beyond the 0.1 s that was left of the wait when it was stopped.
    host.Advance(1.0);
    EXPECT_FALSE(called);
    numbers::Wait::Stop(handle);  // stopping twice is harmless
}

TEST(Wait, AWaitOwnedByADestroyedCallerNeverRunsWhileALiveOrInactiveOnesDo) {
    backends::HeadlessEngine host;
    engine::World& world = host.world();
    engine::GameObject& gone = world.CreateObject("gone");
    engine::GameObject& asleep = world.CreateObject("asleep");
    std::vector<std::string> calls;
    numbers::Wait::ForSeconds(gone, 0.2F, [&] { calls.emplace_back("gone"); });
    numbers::Wait::NextFrame(gone, [&] { calls.emplace_back("gone next frame"); });
    numbers::Wait::ForSeconds(asleep, 0.2F, [&] { calls.emplace_back("asleep"); });
    // No frame has run yet, so both the timed and the next-frame wait of this owner are still
    // pending when it goes.
    world.DestroyImmediate(gone);
    // An inactive owner is still there: its wait keeps its time.
    asleep.SetActive(false);
    host.Advance(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"asleep"});
}

TEST(Wait, ADestroyedHostIsReplacedOnNextUse) {
    backends::HeadlessEngine host;
    numbers::Wait::NextFrame([] {});
    host.world().Destroy(*host.world().Find(numbers::Wait::kHostName));
    // Lets the requested destruction take place before the hosts are counted.
    host.Step();
    EXPECT_EQ(HostCount(host.world()), 0U);
    bool called = false;
    numbers::Wait::ForSeconds(0.1F, [&] { called = true; });
    host.Advance(0.2);
    EXPECT_TRUE(called);
    EXPECT_EQ(HostCount(host.world()), 1U);
}

TEST(Vibration, TapsOnlyWhenAskedTo) {
    backends::HeadlessEngine host;
    using engine::HapticStrength;
    numbers::Vibration::Light(false);
    numbers::Vibration::Medium(false);
    numbers::Vibration::Heavy(false);
    // Leaves no tap even when given true, unlike Light, so the list must still be empty after it.
    numbers::Vibration::LightNiceVibr(true);
    EXPECT_TRUE(host.haptics().taps().empty());
    numbers::Vibration::Light(numbers::Boolean::True);
    numbers::Vibration::Medium(true);
    numbers::Vibration::Heavy(true);
    numbers::Vibration::Play(HapticStrength::Light);
    EXPECT_EQ(host.haptics().taps(),
              (std::vector<HapticStrength>{HapticStrength::Light, HapticStrength::Medium,
                                           HapticStrength::Heavy, HapticStrength::Light}));
}

}  // namespace
