/*
 * Drives taps through the haptics service and checks, frame by frame, how the nudge moves the
 * board. The fixture owns a headless engine and the service; a test builds the board, taps, then
 * steps frames while sampling the board's local position. Positions are mostly compared with exact
 * equality, because a nudge that leaves even a rounding error behind would add up over a long
 * game. The later tests take away what a nudge leans on (the board, the service, the engine) and
 * check that taps are still recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backends/desktop/NudgingHaptics.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::HapticStrength;

// A rest that is not a round number, so float drift would show.
constexpr engine::Vec2 kRest{270.37F, 449.81F};

// A scroll view named "Board" with its viewport and content, on the headless engine, and the
// window's haptics service looking for it.
class BoardNudgeTest : public testing::Test {
  protected:
    // The ScrollRect is what makes this object a board to the service: a plain object with the
    // same name is passed over, as a later test shows. The content is taller than the viewport
    // (1200 against 660), so there is something to scroll.
    engine::GameObject& MakeBoard() {
        engine::GameObject& board = host.world().CreateObject("Board");
        board.transform().size = {500, 660};
        board.transform().localPosition = kRest;
        auto& scroll = board.AddComponent<engine::ScrollRect>();
        engine::GameObject& viewport = host.world().CreateObject("Viewport", &board);
        viewport.transform().size = {500, 660};
        engine::GameObject& grid = host.world().CreateObject("Grid", &viewport);
        grid.transform().size = {500, 1200};
        scroll.set_viewport(&viewport.transform());
        scroll.set_content(&grid.transform());
        return board;
    }

    struct Sample {
        float farthest = 0.0F;  // from the rest, sideways
        bool yMoved = false;
    };

    // Runs frames for `seconds`, watching how far the board strays from kRest.
    Sample Run(const engine::GameObject& board, double seconds, Sample sample) {
        // Rounded up, so a run lasts at least the time asked for, and zero seconds gives zero
        // frames.
        const auto frames =
            static_cast<int>(std::ceil(seconds / backends::HeadlessEngine::kFrameSeconds));
        for (int i = 0; i < frames; ++i) {
            host.Step();
            const engine::Vec2 at = board.transform().localPosition;
            // Folded into the sample passed in, so a caller can chain runs and keep the farthest
            // point of them all.
            sample.farthest = std::max(sample.farthest, std::abs(at.x - kRest.x));
            // Sticky and exact: one frame with any change in y is enough to set it for good.
            sample.yMoved = sample.yMoved || at.y != kRest.y;
        }
        return sample;
    }
    Sample Run(const engine::GameObject& board, double seconds) {
        return Run(board, seconds, Sample{});
    }

    // Members are destroyed in reverse order, so the service goes before the engine whose world it
    // works in.
    backends::HeadlessEngine host;
    backends::NudgingHaptics haptics{"Board"};
};

TEST_F(BoardNudgeTest, EachStrengthNudgesSidewaysAndComesBackExactly) {
    engine::GameObject& board = MakeBoard();
    host.Step();
    std::vector<float> farthest;
    for (const HapticStrength strength :
         {HapticStrength::Light, HapticStrength::Medium, HapticStrength::Heavy}) {
        SCOPED_TRACE(static_cast<int>(strength));
        // Distance and duration come from the profile, so retuning a strength needs no change
        // here, provided it still moves at least 2 units.
        const backends::NudgeProfile profile = backends::NudgeProfileFor(strength);
        haptics.Tap(strength);
        EXPECT_TRUE(haptics.nudge().IsNudging());
        // A frame short of its time it is still out; a frame after, exactly home.
        Sample sample = Run(board, profile.seconds - 2 * backends::HeadlessEngine::kFrameSeconds);
        EXPECT_NE(board.transform().localPosition.x, kRest.x);
        // Two frames short plus three more ends one frame past the profile's time. The first
        // sample is handed on, so the farthest point covers the whole nudge.
        sample = Run(board, 3 * backends::HeadlessEngine::kFrameSeconds, sample);
        EXPECT_EQ(board.transform().localPosition.x, kRest.x);
        EXPECT_FALSE(haptics.nudge().IsNudging());
        EXPECT_FALSE(sample.yMoved);
        EXPECT_GE(sample.farthest, 2.0F) << "too small to see";
        EXPECT_LE(sample.farthest, profile.reach);
        farthest.push_back(sample.farthest);
    }
    // A stronger tap must also look stronger, in the order the loop pushed them: light, medium,
    // heavy.
    EXPECT_LT(farthest[0], farthest[1]);
    EXPECT_LT(farthest[1], farthest[2]);
    EXPECT_EQ(haptics.taps(),
              (std::vector{HapticStrength::Light, HapticStrength::Medium, HapticStrength::Heavy}));
}

// A burst of taps, each some seconds after the one before.
struct Burst {
    std::string name;
    std::vector<std::pair<double, HapticStrength>> taps;
};

// Each burst runs on the same board and is compared with the same rest, so an offset left by one
// burst would also fail the ones after it.
TEST_F(BoardNudgeTest, OverlappingTapsNeverWalkTheBoardOff) {
    using enum HapticStrength;
    const std::vector<Burst> bursts = {
        {"the bomb's four medium taps",
         {{0.0, Medium}, {0.05, Medium}, {0.05, Medium}, {0.05, Medium}}},
        {"a light tap over a heavy one, then a medium",
         {{0.0, Heavy}, {0.03, Light}, {0.02, Medium}}},
        {"two in one frame", {{0.0, Light}, {0.0, Heavy}}},
        {"five light taps a tenth apart",
         {{0.0, Light}, {0.1, Light}, {0.1, Light}, {0.1, Light}, {0.1, Light}}},
        {"a tap as the last one lands", {{0.0, Light}, {0.115, Medium}}},
    };
    engine::GameObject& board = MakeBoard();
    host.Step();
    std::vector<HapticStrength> expected;
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.name);
        Sample sample;
        // The bound is the largest single reach in the burst, not the sum: overlapping nudges must
        // not pile up.
        float reach = 0.0F;
        for (const auto& [after, strength] : burst.taps) {
            // Delays count from the tap before, so the bomb's taps fall at about 0, 0.05, 0.10 and
            // 0.15 seconds. A delay of 0.0 runs no frame, which puts both taps of the "two in one
            // frame" burst at the same instant.
            sample = Run(board, after, sample);
            haptics.Tap(strength);
            expected.push_back(strength);
            reach = std::max(reach, backends::NudgeProfileFor(strength).reach);
        }
        sample = Run(board, 0.5, sample);
        EXPECT_EQ(board.transform().localPosition.x, kRest.x);
        EXPECT_FALSE(sample.yMoved);
        EXPECT_GE(sample.farthest, 2.0F);
        EXPECT_LE(sample.farthest, reach);
        EXPECT_FALSE(haptics.nudge().IsNudging());
    }
    EXPECT_EQ(haptics.taps(), expected);
}

TEST_F(BoardNudgeTest, AMoveMadeByOtherCodeDuringANudgeIsKept) {
    engine::GameObject& board = MakeBoard();
    host.Step();
    haptics.Tap(HapticStrength::Heavy);
    Run(board, 0.05);
    // Shifts the board while it is off its rest. Putting back a saved position would lose these 40
    // units, so the nudge has to take back just its own offset, also when the light tap cuts in.
    board.transform().localPosition.x += 40.0F;
    Run(board, 0.03);
    haptics.Tap(HapticStrength::Light);
    Run(board, 0.5);
    // Near equality here, since adding 40 to a displaced float and removing the offset later can
    // round differently from adding it to the rest.
    EXPECT_FLOAT_EQ(board.transform().localPosition.x, kRest.x + 40.0F);
}

TEST_F(BoardNudgeTest, WithoutABoardTapsAreStillRecorded) {
    // A sound player of the same name is not the board.
    engine::GameObject& namesake = host.world().CreateObject("Board");
    namesake.transform().localPosition = kRest;
    haptics.Tap(HapticStrength::Light);
    Run(namesake, 0.3);
    EXPECT_EQ(namesake.transform().localPosition, kRest);
    EXPECT_FALSE(haptics.nudge().IsNudging());
    EXPECT_EQ(haptics.taps().size(), 1U);
}

TEST_F(BoardNudgeTest, ABoardDestroyedMidNudgeIsLetGoAndTheNextOneIsFound) {
    engine::GameObject* board = &MakeBoard();
    host.Step();
    haptics.Tap(HapticStrength::Heavy);
    host.StepFrames(3);
    host.world().Destroy(*board);
    haptics.Tap(HapticStrength::Medium);  // in the frame it goes: nothing to nudge
    host.StepFrames(60);
    EXPECT_FALSE(haptics.nudge().IsNudging());

    // As after a scene load: a new board of the same name.
    engine::GameObject& next = MakeBoard();
    haptics.Tap(HapticStrength::Light);
    // The target is read straight after the tap, with no frame between: the search for a board
    // happens in the tap itself.
    EXPECT_EQ(haptics.nudge().target(), &next);
    const Sample sample = Run(next, 0.3);
    EXPECT_GE(sample.farthest, 2.0F);
    EXPECT_EQ(next.transform().localPosition.x, kRest.x);
    EXPECT_EQ(haptics.taps(),
              (std::vector{HapticStrength::Heavy, HapticStrength::Medium, HapticStrength::Light}));
}

TEST_F(BoardNudgeTest, AServiceGoneMidNudgeLeavesTheBoardInPlace) {
    engine::GameObject& board = MakeBoard();
    host.Step();
    {
        backends::NudgingHaptics shortLived("Board");
        shortLived.Tap(HapticStrength::Heavy);
        host.StepFrames(4);
        EXPECT_NE(board.transform().localPosition.x, kRest.x);
    }
    // Checked before another frame runs, so the service's destructor has to undo the offset
    // itself.
    EXPECT_EQ(board.transform().localPosition.x, kRest.x);
    host.StepFrames(60);  // its tween must not step into the gone service
    EXPECT_EQ(board.transform().localPosition.x, kRest.x);
}

// Uses no fixture, so this test starts no engine and the service has no world to search.
TEST(NudgingHaptics, WithNoEngineRunningATapIsOnlyRecorded) {
    backends::NudgingHaptics haptics("Board");
    haptics.Tap(HapticStrength::Medium);
    EXPECT_EQ(haptics.taps(), std::vector{HapticStrength::Medium});
    EXPECT_EQ(haptics.nudge().target(), nullptr);
}

}  // namespace
