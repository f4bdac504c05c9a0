/*
 * Builds sequences of tweens, intervals and callbacks, runs them in a headless engine and checks
 * what fired, when and in which order. A sequence takes over the tweens added to it and plays them
 * from its own timeline, so the manager counts the sequence and not its parts. Most tests pass
 * callbacks made by Note, which log a label and the world time into a shared list that is compared
 * once time has been advanced. Others count calls or read the box's transform.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vec2;
using engine::Tweens::Float;

constexpr double kFrame = backends::HeadlessEngine::kFrameSeconds;

class SequenceTest : public testing::Test {
  protected:
    double now() { return host.world().time().time(); }
    // The returned callback owns its label and reads the time when it runs, not when it is made.
    // It holds this, so it must not be called after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { events.emplace_back(what, now()); };
    }

    backends::HeadlessEngine host;
    engine::GameObject& box = host.world().CreateObject("Box");
    std::vector<std::pair<std::string, double>> events;
};

TEST_F(SequenceTest, StepsRunInTimelineOrder) {
    auto a = engine::DOLocalMoveX(box.transform(), 10.0F, 0.1F);
    auto b = engine::DOLocalMoveX(box.transform(), 30.0F, 0.2F);
    auto c = Float(0.0F, 1.0F, 0.1F, nullptr);
    a->OnComplete(Note("a"));
    b->OnComplete(Note("b"));
    c->OnComplete(Note("c"));
    auto seq = engine::Tweens::Sequence();
    // Append places a step at the current end, Join at the start of the step appended last, and
    // Insert at an absolute time. Joined to the callback at 0.1, b lasts until 0.3, which moves
    // the end on, so the interval runs from 0.3 to 0.4.
    seq->Append(a)                   // 0.0 - 0.1
        .AppendCallback(Note("cb"))  // 0.1
        .Join(b)                     // 0.1 - 0.3, with the callback
        .Insert(0.05F, c)            // 0.05 - 0.15
        .InsertCallback(0.0F, Note("start"))
        .AppendInterval(0.1F)  // to 0.4
        .AppendCallback(Note("end"));
    seq->OnComplete(Note("sequence"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.4F);

    // b is halfway at 0.2 s. Had it read its start when it was made, with the box still at 0, x
    // would be 30 * 0.75 = 22.5 here.
    host.Advance(0.2);
    // b took over from where a left the box: 10 + 20 * OutQuad(0.5).
    EXPECT_NEAR(box.transform().localPosition.x, 25.0F, 0.01F);
    host.Advance(0.3);

    // Steps that share a time keep a fixed order: a completes before the callback appended after
    // it, and the last step fires before the sequence's own completion.
    const std::vector<std::pair<std::string, double>> expected = {
        {"start", 0.0}, {"a", 0.1},   {"cb", 0.1},       {"c", 0.15},
        {"b", 0.3},     {"end", 0.4}, {"sequence", 0.4},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].first, expected[i].first) << i;
        // Each lands in the first frame that reaches its time.
        EXPECT_GE(events[i].second, expected[i].second - 1e-6) << events[i].first;
        // Time moves in whole frames, so an event may be noted up to one frame late; the extra
        // 1e-6 absorbs rounding in the summed time.
        EXPECT_LE(events[i].second, expected[i].second + kFrame + 1e-6) << events[i].first;
    }
    EXPECT_EQ(box.transform().localPosition.x, 30.0F);
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    auto seq = engine::Tweens::Sequence();
    // The callback starts at 0, moves to 0.1 when the tween is prepended and to 0.2 with the
    // interval. The callback inserted at 0 comes after both prepends, so nothing shifts it.
    seq->AppendCallback(Note("was first"))
        .Prepend(Float(0.0F, 1.0F, 0.1F, nullptr))
        .PrependInterval(0.1F)
        .InsertCallback(0.0F, Note("now first"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.2F);
    host.Advance(0.3);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].first, "now first");
    EXPECT_NEAR(events[1].second, 0.2, kFrame);
}

TEST_F(SequenceTest, EachRestartLoopRunsFromTheFirstStep) {
    // The position is set before the first frame because the move takes its start from the
    // transform when it plays.
    box.transform().localPosition = {5.0F, 5.0F};
    int starts = 0;
    int ends = 0;
    auto seq = engine::Tweens::Sequence();
    seq->InsertCallback(0.0F, [&] { ++starts; })
        .AppendInterval(0.1F)
        .Append(engine::DOLocalMove(box.transform(), {100.0F, 5.0F}, 0.4F))
        .AppendCallback([&] {
            ++ends;
            box.transform().localPosition = {-50.0F, -50.0F};  // parked elsewhere at the end
        })
        .SetLoops(-1, engine::LoopType::Restart);

    for (int loop = 1; loop <= 3; ++loop) {
        // A loop lasts 0.1 + 0.4 = 0.5 s, which is 60 frames, so 59 frames stop just short of its
        // end.
        host.StepFrames(59);
        EXPECT_EQ(starts, loop);
        EXPECT_EQ(ends, loop - 1);
        host.Step();  // the frame that reaches the loop's end also starts the next loop
        EXPECT_EQ(ends, loop);
        EXPECT_EQ(starts, loop + 1);
        // Back at the move's start at once (the move itself only begins after the interval),
        // not where the end callback parked it.
        EXPECT_EQ(box.transform().localPosition, (Vec2{5.0F, 5.0F})) << "loop " << loop;
    }
    // Twelve frames use up the 0.1 s interval and the thirteenth is the first to move the box.
    host.StepFrames(13);
    EXPECT_GT(box.transform().localPosition.x, 5.0F);
    EXPECT_TRUE(seq->IsPlaying());
}

TEST_F(SequenceTest, FiniteLoopsCompleteOnceAndNestedSequencesReplay) {
    int innerStarts = 0;
    int stepCompletions = 0;
    int completions = 0;
    auto inner = engine::Tweens::Sequence();
    inner->InsertCallback(0.0F, [&] { ++innerStarts; }).AppendInterval(0.1F);
    auto outer = engine::Tweens::Sequence();
    outer->AppendInterval(0.05F).Append(inner).SetLoops(3);
    outer->OnStepComplete([&] { ++stepCompletions; }).OnComplete([&] { ++completions; });
    // Three loops of 0.05 + 0.1 s end at 0.45 s. The inner sequence has no loops of its own; it
    // runs again because the outer one replays it.
    host.Advance(1.0);
    EXPECT_EQ(innerStarts, 3);
    EXPECT_EQ(stepCompletions, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0U);
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensWithoutCompleting) {
    auto move = engine::DOLocalMoveX(box.transform(), 100.0F, 0.5F);
    auto scale = engine::DOScale(box.transform(), 2.0F, 0.5F);
    move->OnComplete(Note("move"));
    scale->OnComplete(Note("scale"));
    auto seq = engine::Tweens::Sequence();
    seq->Append(move).Append(scale).AppendCallback(Note("callback"));
    seq->OnComplete(Note("sequence"));
    // The move is halfway and the scale has not had its turn, so killing now has to stop one tween
    // in progress and one that never began.
    host.Advance(0.25);

    seq->Kill();
    const Vec2 position = box.transform().localPosition;
    host.Advance(2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(scale->IsActive());
    EXPECT_EQ(box.transform().localPosition, position);
    EXPECT_EQ(box.transform().localScale, (Vec2{1.0F, 1.0F}));
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestInOrder) {
    auto seq = engine::Tweens::Sequence();
    auto move = engine::DOLocalMoveX(box.transform(), 100.0F, 0.5F);
    move->OnComplete(Note("move"));
    seq->Append(move).AppendCallback(Note("callback")).OnComplete(Note("sequence"));
    host.Advance(0.1);
    // The remaining steps run inside this call, so the events are checked without advancing time
    // again.
    seq->Kill(true);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].first, "move");
    EXPECT_EQ(events[1].first, "callback");
    EXPECT_EQ(events[2].first, "sequence");
    EXPECT_EQ(box.transform().localPosition.x, 100.0F);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, ATweenInASequenceIsDrivenByTheSequenceOnly) {
    engine::LogCapture log;
    auto move = engine::DOLocalMoveX(box.transform(), 100.0F, 0.5F);
    auto seq = engine::Tweens::Sequence();
    seq->AppendInterval(0.5F).Append(move);
    EXPECT_TRUE(move->IsNested());
    // The one active entry is the sequence: appending took the move off the manager's own list,
    // otherwise it would be stepped twice.
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 1U);

    host.Advance(0.25);
    EXPECT_EQ(box.transform().localPosition.x, 0.0F);  // not yet its turn

    move->Pause();  // refused: the sequence is in charge
    // Neither call changes the move; each logs one warning. The sequence still brings it to 100 at
    // 1.0 s.
    move->Complete();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2U);
    host.Advance(1.0);
    EXPECT_EQ(box.transform().localPosition.x, 100.0F);
}

TEST_F(SequenceTest, RefusesTweensItCannotOwnAndChangesOnceStarted) {
    engine::LogCapture log;
    auto running = Float(0.0F, 1.0F, 1.0F, nullptr);
    // One frame makes running start, and a tween that has started can no longer be added.
    host.Step();
    auto owned = Float(0.0F, 1.0F, 1.0F, nullptr);
    auto first = engine::Tweens::Sequence();
    first->Append(owned);
    auto seq = engine::Tweens::Sequence();
    seq->Append(running);  // already playing
    seq->Append(owned);    // already in a sequence
    seq->Append(nullptr);
    seq->Append(seq);
    // Each refused Append logs one warning and adds no step, and the sequence stays usable.
    EXPECT_EQ(seq->StepCount(), 0U);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4U);
    EXPECT_TRUE(running->IsPlaying());  // left to the manager

    // This frame starts first, which fixes its timeline: the interval is refused and the duration
    // stays 1.0.
    host.Step();
    first->AppendInterval(1.0F);
    EXPECT_FLOAT_EQ(first->Duration(), 1.0F);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5U);
}

TEST_F(SequenceTest, DiesSilentlyWhenATweensTargetIsDestroyed) {
    int calls = 0;
    auto seq = engine::Tweens::Sequence();
    seq->Append(engine::DOLocalMoveX(box.transform(), 100.0F, 0.5F))
        .AppendCallback([&] { ++calls; })
        .OnComplete([&] { ++calls; });
    host.Advance(0.1);
    host.world().Destroy(box);
    // The callback was due at 0.5 s, so both calls would have come by now had the sequence lived
    // on.
    host.Advance(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seq->IsActive());
}

}  // namespace
