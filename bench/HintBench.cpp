#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "WorstBoard.h"
#include "engine/core/Log.h"
#include "game/bonus/TipSearch.h"
#include "game/model/GridModel.h"
#include "support/LiteralTipSearch.h"

namespace {

using numbers::CellModel;
using numbers::GridModel;
using numbers::TipPair;
using testing_support::LiteralTipSearch;

bool Matches(int first, int second) {
    return first == second || first + second == 10;
}

// A board on which nothing clears, so a hint has to look at all of it: about a quarter of the
// cells cleared at random, and every live digit unlike the cell before it in reading order, the
// one above it in its column and the first live cell (equal digits and digits adding up to ten
// both count as alike). The worst board of WorstBoard.h does not serve: its columns repeat.
GridModel BoardWithNoPair(int size) {
    std::mt19937 random(6910);
    std::bernoulli_distribution cleared(0.25);
    std::vector<int> values(static_cast<std::size_t>(size), CellModel::kCleared);
    auto at = [&values](int p) { return values[static_cast<std::size_t>(p)]; };
    auto liveBefore = [&](int p, int step) {
        for (int q = p - step; q >= 0; q -= step) {
            if (at(q) > 0) {
                return at(q);
            }
        }
        return CellModel::kCleared;
    };
    int first = CellModel::kCleared;
    for (int p = 0; p < size; ++p) {
        if (p > 0 && cleared(random)) {
            continue;
        }
        int digit = 1 + (p * 7) % 9;
        while (Matches(digit, liveBefore(p, 1)) ||
               Matches(digit, liveBefore(p, GridModel::kColumns)) || Matches(digit, first)) {
            digit = digit % 9 + 1;
        }
        values[static_cast<std::size_t>(p)] = digit;
        if (first == CellModel::kCleared) {
            first = digit;
        }
    }
    GridModel grid;
    for (int p = 0; p < size; ++p) {
        CellModel cell(at(p), p);
        cell.SetWeight(at(p) > 0 ? at(p) : 1 + (p * 7) % 9);
        grid.AddCell(cell);
    }
    grid.CalculateRowsCount();
    return grid;
}

void BM_HintFast(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    const GridModel grid = BoardWithNoPair(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers::FindTipPair(grid));
    }
    if (numbers::FindTipPair(grid)) {
        state.SkipWithError("the board was meant to have no pair");
    }
}

void BM_HintLiteral(benchmark::State& state) {
    engine::Log::Global().SetEchoToStderr(false);
    const GridModel grid = BoardWithNoPair(static_cast<int>(state.range(0)));
    std::optional<TipPair> found;
    for (auto _ : state) {
        found = LiteralTipSearch(grid);
        benchmark::DoNotOptimize(found);
    }
    if (found) {
        state.SkipWithError("the board was meant to have no pair");
    }
}

// The floor for any search: one pass that reads every cell's value.
void BM_BoardPass(benchmark::State& state) {
    const GridModel grid = BoardWithNoPair(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int live = 0;
        for (const CellModel& cell : grid.Grid) {
            live += cell.Value() > 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(live);
    }
}

BENCHMARK(BM_HintFast)->Arg(100)->Arg(bench::kWorstBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintLiteral)->Arg(100)->Arg(bench::kWorstBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardPass)->Arg(100)->Arg(bench::kWorstBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
