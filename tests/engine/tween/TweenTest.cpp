/*
 * Exercises the life of a single tween and of the manager that steps it: delay, play, loops,
 * pause, completion, restart and kill. A test makes a tween, hooks callbacks that record into
 * local variables, then advances a headless engine, whose frames step the active tweens.
 * ActiveCount shows whether the manager still holds a tween, while the shared handle lets the test
 * ask for its state after that. Several tests change the set of tweens from inside a callback,
 * while the manager is still stepping it. One test runs with no engine at all.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Tween;
using engine::Tweens::Float;

constexpr double kFrame = backends::HeadlessEngine::kFrameSeconds;

class TweenTest : public testing::Test {
  protected:
    engine::TweenManager& tweens() { return host.engine().tweens(); }
    double now() { return host.world().time().time(); }

    backends::HeadlessEngine host;
};

TEST_F(TweenTest, KilledTweenNeverCompletes) {
    float value = 0.0F;
    int completions = 0;
    auto tween = Float(0.0F, 1.0F, 0.5F, [&](float v) { value = v; });
    tween->OnComplete([&] { ++completions; });
    host.Advance(0.25);
    // The value is read before the kill, so a write made by Kill itself would show as well as a
    // later one.
    const float stopped = value;

    tween->Kill();
    host.Advance(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(value, stopped);  // frozen where it was killed
    EXPECT_EQ(tweens().ActiveCount(), 0U);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    float value = 0.0F;
    int completions = 0;
    auto tween = Float(0.0F, 8.0F, 0.5F, [&](float v) { value = v; });
    tween->SetDelay(1.0F).OnComplete([&] { ++completions; });
    host.StepFrames(2);  // still in its delay

    // Completing skips the 1 s delay and the whole play: the end value is written and the callback
    // runs before Kill returns.
    tween->Kill(true);
    EXPECT_EQ(value, 8.0F);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    // The natural end would have been at 1.5 s, so this passes it to show that the callback does
    // not run again.
    host.Advance(2.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AutoKillIsTheDefault) {
    int completions = 0;
    // A null setter is accepted; the tween then only keeps time and runs its callbacks.
    auto tween = Float(0.0F, 1.0F, 0.1F, nullptr);
    tween->OnComplete([&] { ++completions; });
    EXPECT_EQ(tweens().ActiveCount(), 1U);
    host.Advance(0.1);
    EXPECT_EQ(completions, 1);
    // Being complete and being active are separate: an auto-killed tween leaves the manager but
    // its handle still reports that it finished.
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0U);

    tween->Restart();  // a killed tween stays dead
    host.Advance(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysAndCanRestartAndRewind) {
    float value = -1.0F;
    int completions = 0;
    auto tween = Float(2.0F, 4.0F, 0.1F, [&](float v) { value = v; });
    tween->SetAutoKill(false).OnComplete([&] { ++completions; });
    host.Advance(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(tweens().ActiveCount(), 1U);

    // Restart writes the start value at once, before a frame runs, and the tween then plays and
    // completes a second time.
    tween->Restart();
    EXPECT_EQ(value, 2.0F);
    host.Advance(0.05);
    EXPECT_GT(value, 2.0F);
    EXPECT_LT(value, 4.0F);
    host.Advance(0.05);
    EXPECT_EQ(value, 4.0F);
    EXPECT_EQ(completions, 2);

    // Rewind also goes back to the start value, but leaves the tween stopped there.
    tween->Rewind();
    EXPECT_EQ(value, 2.0F);
    EXPECT_FALSE(tween->IsPlaying());
    host.Advance(0.2);
    EXPECT_EQ(value, 2.0F);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ManagerDefaultAutoKillAppliesToNewTweens) {
    // The default is read when a tween is made, so changing it back does not alter the one made
    // before.
    tweens().SetDefaultAutoKill(false);
    auto kept = Float(0.0F, 1.0F, 0.1F, nullptr);
    tweens().SetDefaultAutoKill(true);
    auto dropped = Float(0.0F, 1.0F, 0.1F, nullptr);
    host.Advance(0.2);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(dropped->IsActive());
}

TEST_F(TweenTest, OnUpdateRunsEveryStepAndEndsExactlyOnTheEndValue) {
    // 0.7 -> 0.1: a plain lerp at t = 1 would land one float step off the end.
    float value = 0.7F;
    std::vector<float> seen;
    // The variable is both what the getter reads and what the setter writes. The start is
    // therefore taken once, as a getter read on each step would feed the tween its own output.
    auto tween = engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.1F, 0.1F);
    tween->OnUpdate([&] { seen.push_back(value); });
    // Twenty frames are more than the tween's twelve, so an update after the end would make the
    // list too long.
    host.StepFrames(20);
    ASSERT_EQ(seen.size(), 12U);  // 0.1 s of 1/120 s frames
    EXPECT_EQ(seen.back(), 0.1F);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // The ease from 0.7 down to 0.1 falls on each step, so a repeated or reversed value means
        // a step was lost or taken twice.
        EXPECT_LT(seen[i], seen[i - 1]) << i;
    }
}

TEST_F(TweenTest, TweenMadeInUpdateStepsThatFrameAndEndsWhenTimeReachesItsDuration) {
    engine::GameObject& box = host.world().CreateObject("Box");
    auto& runner = box.AddComponent<tween_test::RunInUpdate>();
    // Frames pass first so that the frame count is no longer 0, the value that firstUpdateFrame
    // uses for "not seen yet".
    host.StepFrames(3);

    double createdAt = -1.0;
    std::uint64_t createdFrame = 0;
    std::uint64_t firstUpdateFrame = 0;
    double completedAt = -1.0;
    runner.action = [&] {
        createdAt = now();
        createdFrame = host.world().time().frameCount();
        auto tween = engine::DOLocalMove(box.transform(), {30.0F, 0.0F}, 0.3F);
        tween->OnUpdate([&] {
            if (firstUpdateFrame == 0) {
                firstUpdateFrame = host.world().time().frameCount();
            }
        });
        tween->OnComplete([&] { completedAt = now(); });
    };
    host.Advance(1.0);

    // The tween takes its first step in the frame that made it, since tweens are stepped after the
    // component updates of that frame.
    EXPECT_EQ(firstUpdateFrame, createdFrame);
    ASSERT_GE(completedAt, 0.0);
    EXPECT_GE(completedAt, createdAt + 0.3 - 1e-6);
    // Together with the line above, this pins completion to the first frame whose time reaches 0.3
    // s after creation: one frame earlier was still too soon. Counting the creation frame's own
    // length as played time would end it a frame early.
    EXPECT_LT(completedAt - kFrame, createdAt + 0.3 - 1e-6);
    EXPECT_EQ(box.transform().localPosition, (engine::Vec2{30.0F, 0.0F}));
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreTakenWhenPlayBegins) {
    engine::GameObject& box = host.world().CreateObject("Box");
    int updates = 0;
    double completedAt = -1.0;
    auto tween = engine::DOLocalMoveX(box.transform(), 100.0F, 0.5F);
    tween->SetDelay(0.25F).OnUpdate([&] { ++updates; }).OnComplete([&] { completedAt = now(); });

    host.Advance(0.1);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(box.transform().localPosition.x, 0.0F);
    box.transform().localPosition.x = 50.0F;  // moved by someone else during the delay

    // This brings the time to 0.3 s, 0.05 s into play. OutQuad(0.1) is 0.19, so x is near 50 + 50
    // * 0.19 = 59.5; a start taken at creation would put it near 19, below the 50 checked here.
    host.Advance(0.15 + 0.05);
    EXPECT_GT(updates, 0);
    EXPECT_GT(box.transform().localPosition.x, 50.0F);
    EXPECT_LT(box.transform().localPosition.x, 100.0F);

    host.Advance(1.0);
    // The 0.25 s delay comes on top of the 0.5 s duration.
    EXPECT_NEAR(completedAt, 0.75, 1e-6);
    EXPECT_EQ(box.transform().localPosition.x, 100.0F);
}

TEST_F(TweenTest, FiniteRestartLoopsReplayFromTheCapturedStart) {
    float value = 5.0F;
    int stepCompletions = 0;
    int completions = 0;
    float lowestAfterFirstLoop = 1e9F;
    auto tween =
        engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0F, 0.1F);
    tween->SetLoops(3).SetEase(engine::Ease::Linear);
    tween->OnStepComplete([&] { ++stepCompletions; });
    tween->OnComplete([&] { ++completions; });
    tween->OnUpdate([&] {
        if (stepCompletions >= 1) {
            lowestAfterFirstLoop = std::min(lowestAfterFirstLoop, value);
        }
    });
    host.Advance(0.5);
    EXPECT_EQ(stepCompletions, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 10.0F);
    // A linear step is 5 / 12, about 0.42, so one frame into a loop the value is near 5.42, which
    // is under the limit.
    EXPECT_LT(lowestAfterFirstLoop, 5.5F);  // each loop went back near 5
    EXPECT_GE(lowestAfterFirstLoop, 5.0F);
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
    int stepCompletions = 0;
    int completions = 0;
    auto tween = Float(0.0F, 1.0F, 0.1F, nullptr);
    tween->SetLoops(-1).OnStepComplete([&] { ++stepCompletions; }).OnComplete([&] {
        ++completions;
    });
    host.Advance(10.0);
    // 10 s holds 100 loops of 0.1 s, so time left over at a loop's end must carry into the next;
    // losing it would make the count fall short.
    EXPECT_EQ(stepCompletions, 100);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween->IsPlaying());

    tween->Complete();  // an endless tween has no end
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, YoyoPlaysEveryOtherLoopBackwards) {
    float value = 0.0F;
    auto tween = Float(0.0F, 10.0F, 0.5F, [&](float v) { value = v; });
    tween->SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
    // The second loop runs backwards: 0.75 s is halfway through it, so the value is 5, and 0.875 s
    // leaves a quarter, 2.5. With an even number of loops the tween finishes on its start value.
    host.Advance(0.75);
    EXPECT_NEAR(value, 5.0F, 0.01F);
    host.Advance(0.125);
    EXPECT_NEAR(value, 2.5F, 0.01F);
    host.Advance(0.25);
    EXPECT_EQ(value, 0.0F);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float value = 0.0F;
    double completedAt = -1.0;
    auto tween = Float(0.0F, 1.0F, 0.5F, [&](float v) { value = v; });
    tween->OnComplete([&] { completedAt = now(); });
    host.Advance(0.25);
    tween->Pause();
    const float held = value;
    host.Advance(1.0);
    EXPECT_EQ(value, held);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    host.Advance(1.0);
    // 0.25 s played, 1.0 s paused and the remaining 0.25 s make 1.5; the pause is not counted as
    // play.
    EXPECT_NEAR(completedAt, 1.5, 1e-6);
}

TEST_F(TweenTest, IgnoringTheTimeScaleKeepsPlayingWhenGameTimeIsFrozen) {
    float scaled = 0.0F;
    float unscaled = 0.0F;
    Float(0.0F, 1.0F, 0.5F, [&](float v) { scaled = v; });
    auto real = Float(0.0F, 1.0F, 0.5F, [&](float v) { unscaled = v; });
    // With true the tween follows unscaled time, so it can finish while the world's time stands
    // still.
    real->SetUpdate(true);
    host.world().time().set_timeScale(0.0);
    host.StepFrames(120);
    EXPECT_EQ(scaled, 0.0F);
    EXPECT_EQ(unscaled, 1.0F);
    // The one left is the scaled tween. It was held and not dropped, and plays normally once the
    // scale is back to 1.
    EXPECT_EQ(tweens().ActiveCount(), 1U);

    host.world().time().set_timeScale(1.0);
    host.Advance(0.5);
    EXPECT_EQ(scaled, 1.0F);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenSilently) {
    engine::World& world = host.world();
    engine::GameObject& box = world.CreateObject("Box");
    auto& probe = box.AddComponent<tween_test::RunInUpdate>();
    int updates = 0;
    int completions = 0;
    auto move = engine::DOLocalMove(box.transform(), {10.0F, 10.0F}, 0.5F);
    move->OnComplete([&] { ++completions; });
    auto linked = Float(0.0F, 1.0F, 0.5F, nullptr);
    // A plain Float tween has no object of its own, so SetTarget ties its life to the probe. The
    // transform tweens are tied to the box without it.
    linked->SetTarget(probe).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    auto paused = engine::DOScale(box.transform(), 2.0F, 0.5F);
    // A paused tween does not play, yet it too has to go when its target is destroyed.
    paused->Pause();
    host.Advance(0.1);

    world.Destroy(box);
    host.Step();  // the destroy lands at the end of this frame
    // The count is taken after the frame in which the destroy lands, because updates may still run
    // until then.
    const int updatesBefore = updates;
    host.Advance(1.0);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(linked->IsActive());
    EXPECT_FALSE(paused->IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0U);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    engine::GameObject& a = host.world().CreateObject("A");
    engine::GameObject& b = host.world().CreateObject("B");
    auto moveA = engine::DOLocalMove(a.transform(), {1.0F, 1.0F}, 0.5F);
    auto scaleA = engine::DOScale(a.transform(), 3.0F, 0.5F);
    auto moveB = engine::DOLocalMove(b.transform(), {1.0F, 1.0F}, 0.5F);
    // The tweens were made on the transform but are found through its object. The result is the
    // number killed.
    EXPECT_EQ(engine::Tweens::Kill(a), 2U);
    EXPECT_FALSE(moveA->IsActive());
    EXPECT_FALSE(scaleA->IsActive());
    EXPECT_TRUE(moveB->IsActive());

    // With true, the tween is brought to its end value before it is dropped.
    EXPECT_EQ(engine::Tweens::Kill(b, true), 1U);
    EXPECT_EQ(b.transform().localPosition, (engine::Vec2{1.0F, 1.0F}));
}

TEST_F(TweenTest, OnCompleteCanStartTheNextTween) {
    double firstDone = -1.0;
    double secondDone = -1.0;
    Float(0.0F, 1.0F, 0.1F, nullptr)->OnComplete([&] {
        firstDone = now();
        // The second tween is made at 0.1 s and ends at 0.2 s, so chaining from a callback costs
        // no extra frame.
        Float(0.0F, 1.0F, 0.1F, nullptr)->OnComplete([&] { secondDone = now(); });
    });
    host.Advance(0.5);
    EXPECT_NEAR(firstDone, 0.1, 1e-6);
    EXPECT_NEAR(secondDone, 0.2, 1e-6);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensSafely) {
    int laterCompletions = 0;
    std::shared_ptr<Tween> later;
    std::vector<std::shared_ptr<Tween>> spawned;

    auto killer = Float(0.0F, 1.0F, 1.0F, nullptr);
    // Nothing may use killer once it is reset below. The early return does use it, which works
    // because the killed tween gets no further updates.
    killer->OnUpdate([&] {
        if (killer->Elapsed() < 0.05F) {
            return;
        }
        later->Kill();                   // a tween further down the list
        killer->Kill();                  // and itself, mid-callback
        for (int i = 0; i < 200; ++i) {  // enough to move any list that grew in place
            spawned.push_back(Float(0.0F, 1.0F, 0.05F, nullptr));
        }
        killer.reset();  // drop the handle while the manager still runs this tween
    });
    // later is made after killer so that it follows it in the manager's list and is still waiting
    // its turn when it is killed.
    later = Float(0.0F, 1.0F, 0.1F, nullptr);
    later->OnComplete([&] { ++laterCompletions; });

    host.Advance(0.5);
    EXPECT_EQ(laterCompletions, 0);
    // Exactly 200 also shows that the callback got past its early return once and was not run
    // again after the kill.
    ASSERT_EQ(spawned.size(), 200U);
    for (const auto& tween : spawned) {
        EXPECT_TRUE(tween->IsComplete());
    }
    EXPECT_EQ(tweens().ActiveCount(), 0U);
}

TEST_F(TweenTest, KillAllFromACallbackStopsEverythingElse) {
    int completions = 0;
    auto first = Float(0.0F, 1.0F, 0.1F, nullptr);
    first->OnComplete([&] {
        ++completions;
        // The manager is in the middle of a step here, so the tweens it has yet to reach in this
        // frame must be seen as killed.
        tweens().KillAll();
    });
    auto second = Float(0.0F, 1.0F, 0.1F, nullptr);  // due in the same frame, after `first`
    second->OnComplete([&] { ++completions; });
    Float(0.0F, 1.0F, 0.5F, nullptr)->OnComplete([&] { ++completions; });
    host.Advance(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0U);
}

TEST_F(TweenTest, ACallbackMayReplaceItselfAndRestartItsTween) {
    std::vector<int> calls;
    auto tween = Float(0.0F, 1.0F, 0.1F, nullptr);
    // Auto-kill is off because Restart does nothing on a killed tween.
    tween->SetAutoKill(false).OnComplete([&] {
        calls.push_back(1);
        // This replaces the callback that is running now, so the manager must keep the old one
        // alive until it returns. The next completion then calls the new one, which does not
        // restart the tween, and the calls end at 1, 2.
        tween->OnComplete([&] { calls.push_back(2); });
        tween->Restart();
    });
    host.Advance(0.5);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// This uses TEST and not the fixture, because the fixture's host would provide a manager. The
// handle is still an object that can be called, but it never becomes active, and Complete does not
// run the callback.
TEST(TweenWithoutEngine, IsInertAndSaysWhy) {
    engine::LogCapture log;
    int completions = 0;
    auto tween = Float(0.0F, 1.0F, 0.1F, nullptr);
    tween->OnComplete([&] { ++completions; });
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no tween manager"));
    tween->Complete();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, BadSettingsAreLoggedAndFallBack) {
    engine::LogCapture log;
    int completions = 0;
    auto tween = Float(0.0F, 1.0F, -2.0F, nullptr);
    // The warnings come from the duration of -2, the delay of -1 and the loop count of -5.
    // SetLoops(1) is valid and adds none.
    tween->SetDelay(-1.0F).SetLoops(-5).SetLoops(1).OnComplete([&] { ++completions; });
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3U);
    host.Step();
    EXPECT_EQ(completions, 1);  // a zero-length tween ends on its first step
}

}  // namespace
