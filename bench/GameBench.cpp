#include <benchmark/benchmark.h>

#include "WorstBoard.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/controllers/GridController.h"
#include "game/model/GridModel.h"
#include "scenes/GameScene.h"

namespace {

using bench::kWorstBoard;

// The pair test at its longest scan: the two cells at the ends of the board with every cell
// between them cleared, so the row rule walks the whole board.
void BM_PairTestLongestScan(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    numbers::GridModel grid(0, 0);
    for (int i = 0; i < kWorstBoard; ++i) {
        grid.AddCell(i == 0 ? 3 : i == kWorstBoard - 1 ? 7 : 5);
    }
    for (int i = 1; i < kWorstBoard - 1; ++i) {
        grid.Grid[static_cast<std::size_t>(i)].Remove();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.CalculateWithoutDelete(0, kWorstBoard - 1));
    }
}
BENCHMARK(BM_PairTestLongestScan)->Unit(benchmark::kMicrosecond);

// One frame of the game scene holding the worst board's tiles, with nothing happening.
void BM_GameSceneIdleFrame(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    engine::RandomSource::Global().Seed(1);
    engine::EngineConfig config;
    config.assetsDir = NUMBERS_ASSETS_DIR;
    backends::HeadlessEngine host(config);
    host.engine().store().SetInt("Tutorial", 1);
    host.engine().store().SetInt("LevelsReload", 1);
    host.engine().scenes().Register(1, "Game", scenes::GameScene::Build);
    host.engine().scenes().LoadScene(1);
    host.Step();
    const numbers::GridModel big = bench::WorstBoard();
    numbers::GridController::Instance()->DifferenceBetweenGrid(&big);
    host.Advance(3.0);  // the score has rolled, the layout has settled
    for (auto _ : state) {
        host.Step();
    }
    state.counters["tiles"] =
        static_cast<double>(numbers::GridController::Instance()->gridModel.CellCount());
}
BENCHMARK(BM_GameSceneIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
