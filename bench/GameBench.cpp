#include <benchmark/benchmark.h>

#include "WorldCount.h"
#include "WorstBoard.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/controllers/GridController.h"
#include "game/model/GridModel.h"
#include "game/views/CellView.h"
#include "scenes/GameScene.h"

namespace {

using bench::kWorstBoard;

// The pair test at its longest scan: the two cells at the ends of the board with every cell
// between them cleared, so the row rule walks the whole board.
void BM_PairTestLongestScan(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    const auto cells = static_cast<int>(state.range(0));
    numbers::GridModel grid(0, 0);
    for (int i = 0; i < cells; ++i) {
        grid.AddCell(i == 0 ? 3 : i == cells - 1 ? 7 : 5);
    }
    for (int i = 1; i < cells - 1; ++i) {
        grid.Grid[static_cast<std::size_t>(i)].Remove();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.CalculateWithoutDelete(0, cells - 1));
    }
    if (!grid.CalculateWithoutDelete(0, cells - 1)) {
        state.SkipWithError("the two end cells were meant to pair");
    }
}
BENCHMARK(BM_PairTestLongestScan)
    ->Arg(bench::kTypicalBoard)
    ->Arg(kWorstBoard)
    ->Unit(benchmark::kMicrosecond);

// One frame of the game scene holding a board's tiles, with nothing happening.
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
    const numbers::GridModel board = bench::Board(static_cast<int>(state.range(0)));
    numbers::GridController::Instance()->DifferenceBetweenGrid(&board);
    host.Advance(3.0);  // the score has rolled, the layout has settled
    for (auto _ : state) {
        host.Step();
    }
    state.counters["cells"] =
        static_cast<double>(numbers::GridController::Instance()->gridModel.CellCount());
    state.counters["tiles"] =
        static_cast<double>(host.world().FindObjectsOfType<numbers::CellView>(true).size());
    state.counters["objects"] = static_cast<double>(bench::ObjectsAlive(host.world()));
    state.counters["components"] = static_cast<double>(host.world().ComponentCount());
}
BENCHMARK(BM_GameSceneIdleFrame)
    ->Arg(bench::kTypicalBoard)
    ->Arg(kWorstBoard)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
