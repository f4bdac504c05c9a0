#include <benchmark/benchmark.h>

#include "WorstBoard.h"
#include "engine/core/Log.h"
#include "game/data/BoardText.h"

namespace {

numbers::GridModel WorstBoard() {
    engine::Log::Global().SetEchoToStderr(false);
    return bench::WorstBoard();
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
