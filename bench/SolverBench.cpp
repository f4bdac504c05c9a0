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

// Emptied rows taken out as the game takes them: blocks of nine aligned to the columns, or the
// last, shorter row. Inside the board this never changes which cells pair, but the end moves,
// and with it the columns the next added numbers land in.
std::vector<int> WithoutEmptiedRows(const std::vector<int>& digits) {
    std::vector<int> kept;
    kept.reserve(digits.size());
    for (std::size_t row = 0; row < digits.size(); row += solver::Board::kColumns) {
        const auto begin = digits.begin() + static_cast<long>(row);
        const auto end = digits.begin() +
                         static_cast<long>(std::min(digits.size(), row + solver::Board::kColumns));
        if (std::any_of(begin, end, [](int d) { return d > 0; })) {
            kept.insert(kept.end(), begin, end);
        }
    }
    return kept;
}

// A board as a player makes it: dealt by the game, then pairs picked at random among those
// that clear, numbers added (every live digit copied to the end) when none is left, emptied
// rows taken out after every pair. The board is taken right after the add that brings it to
// `cells` cells or more, or, with `pairsAfter` above 0, after up to that many more pairs (a
// number drawn at random; fewer when the pairs run out first), so the set holds boards from all
// through play and not only the moment after adding.
std::vector<int> Played(int level, std::uint64_t seed, int cells, int pairsAfter) {
    static app::LevelDealer dealer;
    std::mt19937_64 random(seed * 7919U + 17U);
    std::vector<int> digits = dealer.Deal(level, seed);
    int pairsLeft = -1;  // counting down once the board is large enough
    for (;;) {
        const solver::Board board(digits);
        if (board.LiveCount() == 0) {
            // Cleared without reaching the size: a fresh deal goes on.
            digits = dealer.Deal(level, random());
            continue;
        }
        const auto moves = board.Moves();
        if (pairsLeft == 0 || (pairsLeft > 0 && moves.empty())) {
            return digits;
        }
        if (moves.empty()) {
            const std::vector<int> copy = digits;
            for (const int d : copy) {
                if (d > 0) {
                    digits.push_back(d);
                }
            }
            if (static_cast<int>(digits.size()) >= cells) {
                pairsLeft =
                    pairsAfter == 0
                        ? 0
                        : static_cast<int>(random() % static_cast<std::uint64_t>(pairsAfter + 1));
            }
            continue;
        }
        const auto [a, b] = moves[random() % moves.size()];
        digits = WithoutEmptiedRows(board.After(a, b).Digits());
        pairsLeft -= pairsLeft > 0 ? 1 : 0;
    }
}

Boards PlayedBoards(std::size_t count, int cells, int pairsAfter) {
    Boards boards;
    for (std::size_t i = 0; i < count; ++i) {
        boards.push_back(Played(static_cast<int>(i % 101), 5000 + i, cells, pairsAfter));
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
             const solver::Limits& perBoard) {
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
            const solver::Result result = solve(board, perBoard);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            states += result.statesSearched;
            unknown += result.outcome == solver::Outcome::Unknown ? 1 : 0;
            clears += result.outcome == solver::Outcome::Clears ? 1 : 0;
        }
    }
    std::sort(ms.begin(), ms.end());
    double cells = 0;
    double live = 0;
    for (const std::vector<int>& digits : boards) {
        cells += static_cast<double>(digits.size());
        live += static_cast<double>(
            std::count_if(digits.begin(), digits.end(), [](int d) { return d > 0; }));
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["cells"] = cells / static_cast<double>(boards.size());
    state.counters["live"] = live / static_cast<double>(boards.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["worst_ms"] = ms.back();
    state.counters["clears"] = clears;
    state.counters["unknown"] = unknown;
    state.counters["states"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kAvgIterations);
}

// A time limit for each board as a hint would set one; and a limit of states, the same on any
// machine, for the count of boards left unknown.
constexpr solver::Limits kLimit{std::chrono::milliseconds{200}, 0};
constexpr solver::Limits kStateLimit{std::chrono::nanoseconds{0}, 1'000'000};

const solver::Limits& LimitOf(const benchmark::State& state, std::size_t arg) {
    return state.range(arg) == 0 ? kLimit : kStateLimit;
}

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
    Figures(state, boards, state.range(0) ? solver::Solve : solver::SolvePlain,
            state.range(1) == 200 ? LimitOf(state, 2) : kLimit);
}
// Boards of 200 cells or more as play makes them: right after the add that reached the size
// (after = 0), or up to 40 pairs on from it. Every class count is even after any add.
void BM_Solver_Played200(benchmark::State& state) {
    const Boards boards = PlayedBoards(200, 200, static_cast<int>(state.range(1)));
    Figures(state, boards, state.range(0) ? solver::Solve : solver::SolvePlain, LimitOf(state, 2));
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
// Argument "states" 0: a limit of 200 ms a board; 1: a limit of a million states.
BENCHMARK(BM_Solver_EvenClasses)
    ->ArgNames({"memo", "cells", "states"})
    ->ArgsProduct({{0, 1}, {20, 26, 30, 40}, {0}})
    ->ArgsProduct({{0, 1}, {200}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solver_Played200)
    ->ArgNames({"memo", "after", "states"})
    ->ArgsProduct({{0, 1}, {0, 40}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solver_DealtAndAdded54)
    ->ArgName("memo")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
