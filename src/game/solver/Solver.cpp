#include "game/solver/Solver.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/solver/LiveSet.h"

namespace numbers::solver {

namespace {

using Clock = std::chrono::steady_clock;
using Move = std::pair<int, int>;

constexpr int kClasses = 5;
constexpr std::uint64_t kClockEvery = 256;

// An odd count in any class leaves one cell of it that nothing can ever take.
bool ClassCountsEven(const Board& board) {
    std::array<int, kClasses + 1> counts{};
    for (const int digit : board.Digits()) {
        if (digit > 0) {
            ++counts[static_cast<std::size_t>(PairClass(digit))];
        }
    }
    for (const int count : counts) {
        if (count % 2 != 0) {
            return false;
        }
    }
    return true;
}

// The plain search; the solver (remembers failed sets, plays forced pairs alone, stops at
// deadlocks); and the search for the longest line, which remembers and plays forced pairs alone
// but cannot stop at a deadlock (pairs are still playable there).
enum class Mode { Plain, Solve, Longest };

// One search over live-cell sets. Depth-first with an explicit stack: a large board is
// thousands of pairs deep, more than a small thread stack (the browser's) holds as calls.

template <class Set, Mode kMode>
class Search {
    static constexpr bool kRemember = kMode != Mode::Plain;

  public:
    Search(const Board& board, const Limits& limits)
        : limits_(limits),
          cells_(static_cast<std::size_t>(board.CellCount())),
          live_(cells_),
          failed_(kRemember ? cells_ : 0, limits.maxMemoBytes) {
        classes_.reserve(cells_);
        for (int cell = 0; cell < board.CellCount(); ++cell) {
            classes_.push_back(board.IsLive(cell) ? PairClass(board.Digit(cell)) : 0);
            if (board.IsLive(cell)) {
                Put(live_, cell);
            }
        }
    }

    Result Run() {
        const Clock::time_point start = Clock::now();
        deadline_ =
            limits_.maxTime.count() > 0 ? start + limits_.maxTime : Clock::time_point::max();
        Result result;
        result.outcome = Explore(result.line);
        if (kMode == Mode::Longest && result.outcome != Outcome::Clears) {
            result.line = std::move(longest_);
        }
        result.statesSearched = states_;
        result.mostPairs = mostPairs_;
        result.duration = Clock::now() - start;
        return result;
    }

  private:
    struct Frame {
        std::size_t begin;  // this set's moves in moves_
        std::size_t next;
        std::size_t end;
    };

    Outcome Explore(std::vector<Move>& line) {
        ++states_;
        if (Empty(live_)) {
            return Outcome::Clears;
        }
        std::vector<Frame> frames;
        frames.push_back(Expand());
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.next == frame.end) {
                if constexpr (kRemember) {
                    failed_.Insert(live_);
                }
                moves_.resize(frame.begin);
                frames.pop_back();
                if (!frames.empty()) {
                    Undo(moves_[frames.back().next - 1]);
                }
                continue;
            }
            const Move move = moves_[frame.next++];
            Clear(live_, move.first);
            Clear(live_, move.second);
            ++states_;
            if (static_cast<int>(frames.size()) > mostPairs_) {
                mostPairs_ = static_cast<int>(frames.size());
                if constexpr (kMode == Mode::Longest) {
                    longest_.clear();
                    for (const Frame& f : frames) {
                        longest_.push_back(moves_[f.next - 1]);
                    }
                }
            }
            if (Empty(live_)) {
                for (const Frame& f : frames) {
                    line.push_back(moves_[f.next - 1]);
                }
                return Outcome::Clears;
            }
            if (OutOfLimits()) {
                return Outcome::Unknown;
            }
            if constexpr (kRemember) {
                if (failed_.Contains(live_)) {
                    Undo(move);
                    continue;
                }
            }
            frames.push_back(Expand());
        }
        return Outcome::Stuck;
    }

    void Undo(const Move& move) {
        Put(live_, move.first);
        Put(live_, move.second);
    }

    bool OutOfLimits() {
        if (limits_.maxStates > 0 && states_ >= limits_.maxStates) {
            return true;
        }
        return states_ % kClockEvery == 0 && Clock::now() >= deadline_;
    }

    // The live set's moves, pushed onto moves_: the same pairs as Board::Moves, in one pass.
    Frame Expand() {
        const std::size_t begin = moves_.size();
        int previous = -1;
        int first = -1;
        std::array<int, Board::kColumns> above{-1, -1, -1, -1, -1, -1, -1, -1, -1};
        std::array<int, kClasses + 1> count{};
        std::array<std::array<int, 2>, kClasses + 1> ends{};
        ForEachLive(live_, [&](int cell) {
            const int key = classes_[static_cast<std::size_t>(cell)];
            const auto k = static_cast<std::size_t>(key);
            if (count[k] < 2) {
                ends[k][static_cast<std::size_t>(count[k])] = cell;
            }
            ++count[k];
            if (previous >= 0 && classes_[static_cast<std::size_t>(previous)] == key) {
                moves_.emplace_back(previous, cell);
            }
            int& up = above[static_cast<std::size_t>(cell % Board::kColumns)];
            if (up >= 0 && up != previous && classes_[static_cast<std::size_t>(up)] == key) {
                moves_.emplace_back(up, cell);
            }
            up = cell;
            first = first < 0 ? cell : first;
            previous = cell;
        });
        if (first != previous && classes_[static_cast<std::size_t>(first)] ==
                                     classes_[static_cast<std::size_t>(previous)]) {
            bool seen = false;
            for (std::size_t i = begin; i < moves_.size() && !seen; ++i) {
                seen = moves_[i] == Move{first, previous};
            }
            if (!seen) {
                moves_.emplace_back(first, previous);
            }
        }
        if constexpr (kMode != Mode::Plain) {
            KeepOnlyAForcedPair(begin, count);
        }
        if (kMode == Mode::Solve && Deadlocked(count, ends)) {
            moves_.resize(begin);
        }
        return Frame{begin, begin, moves_.size()};
    }

    // Whether two cells pair only grows as other cells clear, so any line can play a pair that
    // holds now first, as long as it pairs those same two cells. A class left with two cells
    // always pairs them with each other: when they pair now, that one move is all there is to
    // try, for a clearing line as much as for the longest.
    void KeepOnlyAForcedPair(std::size_t begin, const std::array<int, kClasses + 1>& count) {
        for (std::size_t i = begin; i < moves_.size(); ++i) {
            const int key = classes_[static_cast<std::size_t>(moves_[i].first)];
            if (count[static_cast<std::size_t>(key)] == 2) {
                const Move forced = moves_[i];
                moves_.resize(begin);
                moves_.push_back(forced);
                return;
            }
        }
    }

    // A class left with two cells in different columns must clear them along the row: over
    // the cells between them or round the ends, once one side is empty. Two such pairs can
    // never cross, so a pair that crosses that side does it down a column, from a cell inside
    // to one outside in the same column, before. A class with an odd count inside and no such
    // column can never empty that side: the board is stuck.
    bool Deadlocked(const std::array<int, kClasses + 1>& count,
                    const std::array<std::array<int, 2>, kClasses + 1>& ends) const {
        for (std::size_t k = 1; k <= kClasses; ++k) {
            if (count[k] != 2 || ends[k][0] % Board::kColumns == ends[k][1] % Board::kColumns) {
                continue;
            }
            const int from = ends[k][0];
            const int to = ends[k][1];
            std::array<int, kClasses + 1> inside{};
            std::array<std::uint16_t, kClasses + 1> insideColumns{};
            std::array<std::uint16_t, kClasses + 1> outsideColumns{};
            ForEachLive(live_, [&](int cell) {
                const auto c = static_cast<std::size_t>(classes_[static_cast<std::size_t>(cell)]);
                const auto bit = static_cast<std::uint16_t>(1U << (cell % Board::kColumns));
                if (from < cell && cell < to) {
                    ++inside[c];
                    insideColumns[c] = static_cast<std::uint16_t>(insideColumns[c] | bit);
                } else if (!Walled(cell, from, to)) {
                    outsideColumns[c] = static_cast<std::uint16_t>(outsideColumns[c] | bit);
                }
            });
            for (std::size_t c = 1; c <= kClasses; ++c) {
                if (inside[c] % 2 != 0 && (insideColumns[c] & outsideColumns[c]) == 0) {
                    return true;
                }
            }
        }
        return false;
    }

    // The two cells stay live until they pair, which cannot happen before one side of them is
    // empty; so down the column of either, a cell beyond it (above the earlier, below the
    // later) never reaches a cell between them.
    static bool Walled(int cell, int from, int to) {
        const int column = cell % Board::kColumns;
        return (column == from % Board::kColumns && cell < from) ||
               (column == to % Board::kColumns && cell > to);
    }

    Limits limits_;
    std::size_t cells_;
    std::vector<int> classes_;
    Set live_;
    FailedSets<Set> failed_;
    std::vector<Move> moves_;
    std::uint64_t states_ = 0;
    int mostPairs_ = 0;
    std::vector<Move> longest_;  // the line that reached mostPairs_, for the longest-line search
    Clock::time_point deadline_{};
};

template <Mode kMode>
Result Run(const Board& board, const Limits& limits) {
    if (kMode != Mode::Longest && !ClassCountsEven(board)) {
        return Result{Outcome::Stuck, {}, 1, {}, 0};
    }
    const int cells = board.CellCount();
    if (cells <= 64) {
        return Search<FixedLiveSet<1>, kMode>(board, limits).Run();
    }
    if (cells <= 128) {
        return Search<FixedLiveSet<2>, kMode>(board, limits).Run();
    }
    if (cells <= 256) {
        return Search<FixedLiveSet<4>, kMode>(board, limits).Run();
    }
    return Search<DynamicLiveSet, kMode>(board, limits).Run();
}

}  // namespace

Result Solve(const Board& board, const Limits& limits) {
    return Run<Mode::Solve>(board, limits);
}

Result SolvePlain(const Board& board, const Limits& limits) {
    return Run<Mode::Plain>(board, limits);
}

Result LongestLine(const Board& board, const Limits& limits) {
    return Run<Mode::Longest>(board, limits);
}

bool ClearsWithoutAdding(const std::vector<int>& digits, const Limits& limits) {
    return Solve(Board(digits), limits).outcome == Outcome::Clears;
}

}  // namespace numbers::solver
