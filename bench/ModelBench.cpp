#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "WorstBoard.h"
#include "engine/core/Log.h"
#include "game/model/GridModel.h"

// The board rules alone, with no scene: what a move costs before any tile moves.

namespace {

using Clock = std::chrono::steady_clock;

// Each round works on a fresh copy of `prepared`; only `action` is timed, so neither the copy
// nor freeing what the action left behind is in the figure.
template <class Action>
void TimeOnCopies(benchmark::State& state, const numbers::GridModel& prepared, Action action) {
    for (auto _ : state) {
        numbers::GridModel grid = prepared;
        const auto start = Clock::now();
        action(grid);
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        benchmark::DoNotOptimize(grid.Grid.data());
    }
}

// Every cell's index is its place on the board.
bool IndicesMatchPlaces(const numbers::GridModel& grid) {
    for (std::size_t p = 0; p < grid.Grid.size(); ++p) {
        if (grid.Grid[p].CurrentIndex() != static_cast<int>(p)) {
            return false;
        }
    }
    return true;
}

// An add on a board of live cells, which copies every one of them: at 3,455 the largest add
// there is, after which the board holds 6,910 cells.
void BM_AddNumbers(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    const numbers::GridModel prepared = bench::LiveBoard(static_cast<int>(state.range(0)));
    TimeOnCopies(state, prepared,
                 [](numbers::GridModel& grid) { benchmark::DoNotOptimize(grid.AddNewNumbers()); });
    numbers::GridModel grown = prepared;
    grown.AddNewNumbers();
    if (grown.CellCount() != 2 * prepared.CellCount() || !IndicesMatchPlaces(grown)) {
        state.SkipWithError("the add did not double the board");
    }
    state.counters["cells_after"] = static_cast<double>(grown.CellCount());
}
BENCHMARK(BM_AddNumbers)
    ->Arg(bench::kTypicalBoard)
    ->Arg(bench::kWorstBoard / 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What the model does when a move empties rows, as the board controller drives it, with no
// tiles to fade: find the emptied rows, then for each take it out and move every later cell
// up by its length.
void RemoveEmptiedRows(numbers::GridModel& grid) {
    for (const int row : grid.FindEmptyRow()) {
        grid.DestroyRowView(row, nullptr);
        grid.ChangeIndexAfterRowDestroy(row);
        grid.RemoveBadIndex(row);
        --grid.Rows;
    }
}

// The first row emptied, so every other cell on the board takes a new index and moves down
// the list.
void BM_RemoveFirstRow(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    numbers::GridModel prepared = bench::Board(static_cast<int>(state.range(0)));
    for (int p = 0; p < numbers::GridModel::kColumns; ++p) {
        prepared.Grid[static_cast<std::size_t>(p)].Remove();
    }
    TimeOnCopies(state, prepared, RemoveEmptiedRows);
    numbers::GridModel shrunk = prepared;
    RemoveEmptiedRows(shrunk);
    if (shrunk.CellCount() != prepared.CellCount() - numbers::GridModel::kColumns ||
        !IndicesMatchPlaces(shrunk)) {
        state.SkipWithError("the first row did not go");
    }
}
BENCHMARK(BM_RemoveFirstRow)
    ->Arg(bench::kTypicalBoard)
    ->Arg(bench::kWorstBoard)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
