/*
 * Times writing a board to text and reading it back, each on its own, at the typical and the worst
 * board size; the input is built before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "WorstBoard.h"
#include "engine/core/Log.h"
#include "game/data/BoardText.h"

namespace {

numbers::GridModel BoardOf(const benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    return bench::Board(static_cast<int>(state.range(0)));
}

void BM_BoardToText(benchmark::State& state) {
    const numbers::GridModel grid = BoardOf(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers::BoardText::Write(grid));
    }
}
BENCHMARK(BM_BoardToText)
    ->Arg(bench::kTypicalBoard)
    ->Arg(bench::kWorstBoard)
    ->Unit(benchmark::kMicrosecond);

void BM_TextToBoard(benchmark::State& state) {
    const std::string text = numbers::BoardText::Write(BoardOf(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers::BoardText::Read(text));
    }
    // Checked once after the loop, so the test adds nothing to the figure; a read that gave up
    // early would otherwise pass for a fast one.
    if (!numbers::BoardText::Read(text)) {
        state.SkipWithError("the board text did not read back");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TextToBoard)
    ->Arg(bench::kTypicalBoard)
    ->Arg(bench::kWorstBoard)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
