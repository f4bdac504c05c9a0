#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/data/BoardText.h"

namespace {

// The worst board: 3,455 live cells doubled by one add, with every fourth cell cleared.
numbers::GridModel WorstBoard() {
    std::vector<int> digits;
    for (int i = 0; i < 6910; ++i) {
        digits.push_back(1 + (i * 7) % 9);
    }
    engine::Log::Global().SetEchoToStderr(false);
    numbers::GridModel grid(0, 0, &digits);
    for (std::size_t i = 0; i < grid.Grid.size(); ++i) {
        grid.Grid[i].SetWeight(digits[i]);
        if (i % 4 == 0) {
            grid.Grid[i].Remove();
        }
    }
    grid.CalculateRowsCount();
    return grid;
}

void BM_BoardToText(benchmark::State& state) {
    const numbers::GridModel grid = WorstBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers::BoardText::Write(grid));
    }
}
BENCHMARK(BM_BoardToText)->Unit(benchmark::kMicrosecond);

void BM_TextToBoard(benchmark::State& state) {
    const std::string text = numbers::BoardText::Write(WorstBoard());
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers::BoardText::Read(text));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TextToBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
