/*
 * Checks when coroutines started on a component resume, and what ends them. The fixture runs a
 * headless engine in which time moves only when a test calls Step, StepFrames or Advance, so the
 * frame of each resumption can be predicted. Routines record the frame count or set a flag, and
 * the test compares that record after stepping. StartCoroutine runs the body up to its first wait
 * before returning, so code ahead of that wait takes effect without a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"

using testing::ElementsAre;

namespace {

// Adds nothing of its own; a routine needs a component to belong to.
struct Host : engine::Component {};

class RoutineTest : public testing::Test {
  protected:
    backends::HeadlessEngine host;
    // world and runner refer into host, so host has to be declared before them.
    engine::World& world = host.world();
    Host& runner = world.CreateObject("runner").AddComponent<Host>();
    std::vector<std::uint64_t> frames;

    std::uint64_t Frame() const { return world.time().frameCount(); }
};

// The references are kept in the suspended coroutine, so the vector and the world must outlive it.
engine::Routine AfterNextFrame(std::vector<std::uint64_t>& frames, const engine::World& world) {
    frames.push_back(world.time().frameCount());
    co_await engine::WaitForNextFrame();
    frames.push_back(world.time().frameCount());
}

engine::Routine AfterSeconds(double seconds, std::vector<std::uint64_t>& frames,
                             const engine::World& world) {
    co_await engine::WaitForSeconds(seconds);
    frames.push_back(world.time().frameCount());
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenResumesNextFrame) {
    host.Step();
    runner.StartCoroutine(AfterNextFrame(frames, world));
    EXPECT_THAT(frames, ElementsAre(1U));
    host.Step();
    EXPECT_THAT(frames, ElementsAre(1U, 2U));
}

TEST_F(RoutineTest, SecondsWaitResumesInTheFirstFrameThatReachesItsTime) {
    struct Case {
        double seconds;
        std::uint64_t frame;  // 1/120 s frames, started in frame 0
    };
    // The expected frame is seconds times 120: 0.05 s gives 6 and 0.3 s gives 36. Neither has an
    // exact binary form, so rounding must not push them a frame late. A wait of 0 s still takes
    // one frame.
    for (const Case c :
         {Case{0.0, 1}, Case{0.5, 60}, Case{0.05, 6}, Case{0.3, 36}, Case{1.0, 120}}) {
        // A new engine for each case starts the count at frame 0 again.
        backends::HeadlessEngine h;
        auto& r = h.world().CreateObject("r").AddComponent<Host>();
        std::vector<std::uint64_t> at;
        r.StartCoroutine(AfterSeconds(c.seconds, at, h.world()));
        EXPECT_TRUE(at.empty()) << c.seconds;  // never synchronously, not even for 0 s
        h.Advance(2.0);
        EXPECT_THAT(at, ElementsAre(c.frame)) << c.seconds;
    }
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    std::vector<std::string> done;
    // The coroutine reaches its captures through the lambda object, so the lambda has to stay
    // alive until the routine ends.
    auto routine = [&](bool real) -> engine::Routine {
        if (real) {
            co_await engine::WaitForSecondsRealtime(0.5);
        } else {
            co_await engine::WaitForSeconds(0.5);
        }
        done.push_back(real ? "real" : "game");
    };
    // At scale 0 game time stands still while Advance still counts real time, so only the realtime
    // wait can finish in the first second.
    world.time().set_timeScale(0.0);
    runner.StartCoroutine(routine(false));
    runner.StartCoroutine(routine(true));
    host.Advance(1.0);
    EXPECT_THAT(done, ElementsAre("real"));
    world.time().set_timeScale(1.0);
    host.Advance(1.0);
    EXPECT_THAT(done, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
    const engine::RoutineHandle handle = runner.StartCoroutine(AfterSeconds(0.1, frames, world));
    EXPECT_TRUE(world.routines().IsRunning(handle));
    runner.StopCoroutine(handle);
    EXPECT_FALSE(world.routines().IsRunning(handle));
    host.Advance(1.0);
    EXPECT_TRUE(frames.empty());
}

TEST_F(RoutineTest, RoutinesDieWithTheirHost) {
    runner.StartCoroutine(AfterSeconds(0.1, frames, world));
    world.Destroy(runner.gameObject());
    host.Advance(1.0);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(world.routines().RunningCount(), 0U);
}

TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutinesDisablingDoesNot) {
    auto& other = world.CreateObject("other").AddComponent<Host>();
    std::vector<std::uint64_t> otherFrames;
    runner.StartCoroutine(AfterSeconds(0.1, frames, world));
    other.StartCoroutine(AfterSeconds(0.1, otherFrames, world));
    runner.gameObject().SetActive(false);
    other.set_enabled(false);
    host.Advance(1.0);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(otherFrames.size(), 1U);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsCleanly) {
    // Captured by reference because the handle is not known until StartCoroutine returns. The
    // first pass runs inside that call; the handle is needed at step 3, two frames later.
    engine::RoutineHandle self;
    int steps = 0;
    auto routine = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            if (steps == 3) {
                // The stop does not cut the body short: it runs on to the co_await and is not
                // resumed, so steps stays at 3.
                runner.StopCoroutine(self);
            }
            co_await engine::WaitForNextFrame();
        }
    };
    self = runner.StartCoroutine(routine());
    host.StepFrames(10);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    bool done = false;
    auto routine = [&]() -> engine::Routine {
        co_await engine::WaitUntil([&] { return ready; });
        done = true;
    };
    runner.StartCoroutine(routine());
    host.StepFrames(3);
    EXPECT_FALSE(done);
    ready = true;
    host.Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    engine::LogCapture log;
    auto routine = []() -> engine::Routine {
        // The wait moves the throw out of StartCoroutine and into a frame step, where the error is
        // logged and the stepping goes on.
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("boom");
    };
    runner.StartCoroutine(routine());
    host.StepFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(world.routines().RunningCount(), 0U);
}

}  // namespace
