/*
 * Plays the full game scene with the nudging haptics service plugged in, one fixed time step at a
 * time. Launch builds a fresh engine, loads the scene, deals a given board and finds the scroll
 * view and its content; tests then feed scripted touches and compare positions. The random seed
 * and the clock are fixed, so two launches with the same values run alike and can be compared
 * exactly, with and without nudges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "backends/desktop/NudgingHaptics.h"
#include "backends/headless/NullRenderer.h"
#include "backends/headless/ScriptedInput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clocks.h"
#include "engine/ui/ScrollRect.h"
#include "game/controllers/GridController.h"
#include "game/views/CellView.h"
#include "scenes/GameScene.h"
#include "support/Boards.h"

namespace {

using engine::HapticStrength;

// The real game scene with the window's haptics service, on a manual clock.
class NudgingHapticsScene : public testing::Test {
  protected:
    void Launch(const std::vector<int>& values) {
        engine::Log::Global().SetEchoToStderr(false);
        engine::RandomSource::Global().Seed(7);
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        engine.reset();  // one world at a time
        // Both point into the world that has just been destroyed; cleared so the asserts below can
        // tell whether the new scene supplied them.
        board = nullptr;
        grid = nullptr;
        engine = std::make_unique<engine::Engine>(
            config, engine::Backend{&clock, &input, &renderer, nullptr, &haptics, nullptr});
        // Stored before the scene loads, so the values are already there when it is built.
        engine->store().SetInt("Tutorial", 1);
        engine->store().SetInt("LevelsReload", 1);
        engine->scenes().Register(scenes::GameScene::kBuildIndex, "Game", scenes::GameScene::Build);
        engine->scenes().LoadScene(scenes::GameScene::kBuildIndex);
        Steps(2);
        const numbers::GridModel model = testing_support::BoardOf(values);
        numbers::GridController::Instance()->DifferenceBetweenGrid(&model);
        // Two seconds at 120 frames a second.
        Steps(240);  // dealt and settled
        for (engine::ScrollRect* scroll : engine->world().FindObjectsOfType<engine::ScrollRect>()) {
            if (scroll->gameObject().name() == scenes::GameScene::kBoardName) {
                board = &scroll->gameObject();
                grid = scroll->content();
            }
        }
        // A failed ASSERT returns from Launch alone; the calling test carries on after it.
        ASSERT_NE(board, nullptr);
        ASSERT_NE(grid, nullptr);
        // The score's roll-up at start taps five times as the achievement bar fills; those
        // are over by now and not what a test here looks at.
        haptics.ClearTaps();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 120.0);
            engine->RunFrame();
        }
    }

    engine::Vec2 TileCentre(int index) {
        const numbers::CellView* tile = numbers::GridController::Instance()->TileAt(index);
        return tile->transform().WorldRect().Center();
    }

    // Press and release fall in separate frames, so the scene sees each of them in its own update.
    void TapTile(int index) {
        input.Down(0, TileCentre(index));
        Steps(1);
        input.Up(0);
        Steps(1);
    }

    // The engine gets plain pointers to these backends. They are declared before it, so they are
    // destroyed after it.
    engine::ManualClock clock;
    backends::ScriptedInput input;
    backends::NullRenderer renderer;
    backends::NudgingHaptics haptics{
        scenes::GameScene::kBoardName};  // outlives the engine, as in the window run
    std::unique_ptr<engine::Engine> engine;
    engine::GameObject* board = nullptr;
    engine::Transform* grid = nullptr;
};

TEST_F(NudgingHapticsScene, ARejectedPairNudgesTheBoardAndItComesBack) {
    Launch({1, 2, 3, 4, 6, 7, 8, 1, 2});
    const engine::Vec2 rest = board->transform().localPosition;
    TapTile(0);
    TapTile(1);
    ASSERT_EQ(haptics.taps(), std::vector{HapticStrength::Light});
    ASSERT_EQ(haptics.nudge().target(), board);
    float farthest = 0.0F;
    for (int frame = 0; frame < 60; ++frame) {
        Steps(1);
        farthest = std::max(farthest, std::abs(board->transform().localPosition.x - rest.x));
    }
    EXPECT_GE(farthest, 2.0F);
    EXPECT_EQ(board->transform().localPosition, rest);
    // The refused pair stays on the board: its first cell is still live.
    EXPECT_TRUE(numbers::GridController::Instance()->gridModel.GetCellByIndex(0).IsLive());
}

// Taps can come while a finger scrolls the board (the achievement bar's five taps do): the
// scroll must end exactly where it would have without them, coasting included.
TEST_F(NudgingHapticsScene, AScrollUnderANudgeEndsWhereItWouldWithout) {
    std::vector<int> values;
    for (int i = 0; i < 27 * 9; ++i) {
        // Mixes the digits 1 to 9 and shifts every row by one: the first row starts 1, 8, 6, and
        // the second starts with 1 + (63 + 1) % 9 = 2.
        values.push_back(1 + (i * 7 + i / 9) % 9);
    }
    // The content's position before the drag, just after the finger lifts, and once the coasting
    // is over.
    struct Scrolled {
        engine::Vec2 before;
        engine::Vec2 atLift;
        engine::Vec2 settled;
    };
    const auto scroll = [&](bool nudged) {
        Launch(values);
        const engine::Vec2 rest = board->transform().localPosition;
        Scrolled scrolled{grid->localPosition, {}, {}};
        engine::Vec2 finger{270.0F, 600.0F};
        input.Down(0, finger);
        Steps(1);
        for (int frame = 0; frame < 24; ++frame) {
            // The second tap comes seven frames, about 0.06 seconds, before the check after the
            // lift, so the nudge spans the moment the drag turns into coasting.
            if (nudged && (frame == 6 || frame == 18)) {
                haptics.Tap(HapticStrength::Heavy);
            }
            // 24 moves of 12 units carry the finger 288 units up; the check for at least 200
            // leaves room for a drag that starts late.
            finger.y -= 12.0F;
            input.Move(0, finger);
            Steps(1);
        }
        input.Up(0);  // while the second nudge still runs
        Steps(1);
        scrolled.atLift = grid->localPosition;
        EXPECT_EQ(haptics.nudge().IsNudging(), nudged);
        Steps(240);
        scrolled.settled = grid->localPosition;
        EXPECT_EQ(board->transform().localPosition, rest);
        return scrolled;
    };
    const Scrolled still = scroll(false);
    const Scrolled nudged = scroll(true);
    // These two checks guard the comparison below, which would hold trivially if nothing had
    // scrolled or coasted.
    EXPECT_LT(still.atLift.y, still.before.y - 200.0F) << "the drag did not scroll the board";
    EXPECT_NE(still.settled, still.atLift) << "the board did not coast";
    EXPECT_EQ(nudged.before, still.before);
    // Exact equality: the drag has to be measured so that the board's sideways offset does not
    // enter it at all.
    EXPECT_EQ(nudged.atLift, still.atLift);
    EXPECT_EQ(nudged.settled, still.settled);
    // Launch clears the taps, so these are the two from the nudged run.
    EXPECT_EQ(haptics.taps().size(), 2U);
}

}  // namespace
