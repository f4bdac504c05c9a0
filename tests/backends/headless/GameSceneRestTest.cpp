#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/controllers/GridController.h"
#include "game/views/CellView.h"
#include "scenes/GameScene.h"

namespace {

// The real game scene, as a window runs it: once dealt and settled it must come to rest (no
// component may keep asking for frames), a tap must bring the full rate back, and it must
// settle again afterwards.
TEST(GameSceneRest, TheBoardComesToRestAndATapWakesIt) {
    engine::Log::Global().SetEchoToStderr(false);
    engine::RandomSource::Global().Seed(3);
    engine::EngineConfig config = backends::HeadlessEngine::DefaultConfig();
    config.assetsDir = NUMBERS_ASSETS_DIR;
    backends::HeadlessEngine host(config);
    engine::Engine& engine = host.engine();
    engine.SetDrawOnlyChanges(true);
    engine.store().SetInt("Tutorial", 1);
    engine.store().SetInt("LevelsReload", 1);
    engine.scenes().Register(scenes::GameScene::kBuildIndex, "Game", scenes::GameScene::Build);
    engine.scenes().LoadScene(scenes::GameScene::kBuildIndex);
    host.Advance(3.0);

    const auto settle = [&] {
        for (int frame = 0; frame < 600 && engine.Activity().busy; ++frame) {
            host.Step();
        }
        return !engine.Activity().busy;
    };
    ASSERT_TRUE(settle()) << "the dealt board never comes to rest";
    const std::size_t drawn = host.renderer().frames();
    host.StepFrames(30);
    EXPECT_EQ(host.renderer().frames(), drawn) << "a board at rest is drawn again";

    numbers::GridModel& board = numbers::GridController::Instance()->gridModel;
    ASSERT_GT(board.CellCount(), 0);
    auto* tile = numbers::GridController::Instance()->TileAt(0);
    ASSERT_NE(tile, nullptr);
    const engine::Rect r = tile->transform().WorldRect();
    host.input().Down(0, {r.x + r.width / 2, r.y + r.height / 2});
    host.Step();
    EXPECT_TRUE(engine.Activity().busy);
    host.input().Up(0);
    host.Step();
    EXPECT_GT(host.renderer().frames(), drawn) << "the selection was not drawn";
    EXPECT_TRUE(settle()) << "the board does not come to rest after a tap";
}

}  // namespace
