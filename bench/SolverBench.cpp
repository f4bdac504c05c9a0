#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "app/levels/LevelDealer.h"
#include "game/solver/Solver.h"

namespace {

namespace solver = numbers::solver;
using Boards = std::vector<std::vector<int>>;
using SolveFunction = solver::Result (*)(const solver::Board&, const solver::Limits&);

// Boards as the game deals them: levels 0 to 100 in turn, one seed each.
const Boards& Dealt(std::size_t count) {
    static Boards boards;
    if (boards.size() < count) {
        app::LevelDealer dealer;
        for (std::size_t i = boards.size(); i < count; ++i) {
            boards.push_back(dealer.Deal(static_cast<int>(i % 101), 1000 + i));
        }
    }
    return boards;
}

// A dealt board after the player adds numbers at once: every class count even.
Boards DealtAndAdded(std::size_t count) {
    Boards boards(Dealt(count).begin(), Dealt(count).begin() + static_cast<long>(count));
    for (std::vector<int>& board : boards) {
        const std::vector<int> copy = board;
        board.insert(board.end(), copy.begin(), copy.end());
    }
    return boards;
}

Boards Random(std::size_t count, int cells, bool inPairs) {
    std::mt19937 random(static_cast<unsigned>(cells) * 31U + (inPairs ? 1U : 0U));
    std::uniform_int_distribution<int> digit(1, 9);
    Boards boards(count, std::vector<int>(static_cast<std::size_t>(cells)));
    for (std::vector<int>& board : boards) {
        for (int& d : board) {
            d = digit(random);
        }
        if (inPairs) {
            for (std::size_t i = 0; i + 1 < board.size(); i += 2) {
                board[i + 1] = random() % 2 == 0 ? board[i] : 10 - board[i];
            }
            std::shuffle(board.begin(), board.end(), random);
        }
    }
    return boards;
}

// Each board decided once, timed alone; the figures are per board: the median, the 99th
// percentile and the worst, and how many ran out of the per-board limit.
void Figures(benchmark::State& state, const Boards& boards, SolveFunction solve,
             std::chrono::milliseconds perBoard) {
    std::vector<double> ms;
    std::uint64_t states = 0;
    int unknown = 0;
    int clears = 0;
    for (auto _ : state) {
        ms.clear();
        unknown = 0;
        clears = 0;
        for (const std::vector<int>& digits : boards) {
            const solver::Board board(digits);
            const auto start = std::chrono::steady_clock::now();
            const solver::Result result = solve(board, solver::Limits{perBoard, 0});
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            states += result.statesSearched;
            unknown += result.outcome == solver::Outcome::Unknown ? 1 : 0;
            clears += result.outcome == solver::Outcome::Clears ? 1 : 0;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["worst_ms"] = ms.back();
    state.counters["clears"] = clears;
    state.counters["unknown"] = unknown;
    state.counters["states"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kAvgIterations);
}

constexpr std::chrono::milliseconds kLimit{200};

void BM_Solver_Dealt27(benchmark::State& state) {
    Figures(state, Dealt(100000), state.range(0) ? solver::Solve : solver::SolvePlain, kLimit);
}
void BM_Solver_Random200(benchmark::State& state) {
    static const Boards boards = Random(1000, 200, false);
    Figures(state, boards, state.range(0) ? solver::Solve : solver::SolvePlain, kLimit);
}
// Every class even, so the counts decide nothing and the search itself is measured.
void BM_Solver_EvenClasses(benchmark::State& state) {
    const Boards boards = Random(200, static_cast<int>(state.range(1)), true);
    Figures(state, boards, state.range(0) ? solver::Solve : solver::SolvePlain, kLimit);
}
void BM_Solver_DealtAndAdded54(benchmark::State& state) {
    static const Boards boards = DealtAndAdded(200);
    Figures(state, boards, state.range(0) ? solver::Solve : solver::SolvePlain, kLimit);
}

// Argument 0: the plain search; 1: the solver with its memory of failed sets.
BENCHMARK(BM_Solver_Dealt27)
    ->ArgName("memo")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solver_Random200)
    ->ArgName("memo")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solver_EvenClasses)
    ->ArgNames({"memo", "cells"})
    ->ArgsProduct({{0, 1}, {20, 26, 30, 40, 200}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solver_DealtAndAdded54)
    ->ArgName("memo")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
