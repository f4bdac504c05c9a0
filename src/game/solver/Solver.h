#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace numbers {
class GridModel;
}

namespace numbers::solver {

// Two digits pair when they are equal or add up to ten, that is when they share the smaller of
// d and 10 − d: their class, 1 to 5. Within a class every two digits pair, so the board is
// a word over five letters as far as the rules care.
constexpr int PairClass(int digit) {
    return digit < 10 - digit ? digit : 10 - digit;
}

// A board as the rules see it: digits in reading order over nine columns, 0 for a cleared cell.
//
// Removing an emptied row takes out a block of nine aligned to the columns (or the last,
// shorter row), so every later cell keeps its column, and every pair rule skips cleared cells.
// Which two cells pair therefore depends only on which cells are live: a board's state is its
// set of live cells, its cells keep the places they had at the start, and emptied rows never
// need to be taken out. PositionsInPlay turns such places back into the ones the game uses.
class Board {
  public:
    static constexpr int kColumns = 9;

    Board() = default;
    // Digits 1 to 9 are live; 0 and negative values are cleared. Throws std::invalid_argument
    // for a digit above 9.
    explicit Board(std::vector<int> digits);
    // The game's board; nothing when a cell holds a value the game never deals (0 or above
    // 9) or its columns are not nine wide, where the rules here would not be the game's.
    static std::optional<Board> FromGrid(const GridModel& grid);

    int CellCount() const { return static_cast<int>(digits_.size()); }
    int LiveCount() const { return live_; }
    bool IsLive(int cell) const { return digits_[static_cast<std::size_t>(cell)] > 0; }
    int Digit(int cell) const { return digits_[static_cast<std::size_t>(cell)]; }
    const std::vector<int>& Digits() const { return digits_; }

    // Every pair of live cells that clears now, each as (earlier, later), without repeats:
    // a cell and the next live cell in reading order, a cell and the next live cell down its
    // column, and the first and the last live cells, each when their digits pair.
    std::vector<std::pair<int, int>> Moves() const;
    // Whether the two cells clear together now (in either order).
    bool Pairs(int a, int b) const;
    // The board with both cells cleared; the cells must be live.
    Board After(int a, int b) const;

  private:
    std::vector<int> digits_;
    int live_ = 0;
};

enum class Outcome {
    Clears,   // every cell can be cleared by pairs alone, without adding numbers
    Stuck,    // no sequence of pairs clears the board
    Unknown,  // the limits ran out first
};

// Zero means no limit (for time and states). Time is checked every few hundred states, so a search
// may run a little past it.
struct Limits {
    std::chrono::nanoseconds maxTime{0};
    std::uint64_t maxStates = 0;
    // What the memory of failed sets may take; past it the search goes on without adding to
    // it (still exact, slower).
    std::size_t maxMemoBytes = std::size_t{256} << 20U;
};

struct Result {
    Outcome outcome = Outcome::Unknown;
    // When it clears: the pairs in the order to play them, as cell places on the starting
    // board (which do not move when rows are taken out; see PositionsInPlay). From LongestLine
    // on a board that does not clear: a line of mostPairs pairs.
    std::vector<std::pair<int, int>> line;
    // Boards (live-cell sets) the search entered.
    std::uint64_t statesSearched = 0;
    std::chrono::nanoseconds duration{0};
    // The most pairs any line the search played reached (all of them when it clears).
    int mostPairs = 0;
};

// Decides whether the board clears without adding numbers: a depth-first search over live-cell
// sets that remembers every set it has seen fail. An odd count in any pair class can never
// clear (every pair takes two of one class), and is told at once.
Result Solve(const Board& board, const Limits& limits = {});

// The same search without its memory, its forced pairs or its deadlock test: every set is
// searched again each time it is reached, and every pair is tried. Kept for the benchmark and for
// tests as a plain reference.
Result SolvePlain(const Board& board, const Limits& limits = {});

// The most pairs a player can make on the board before numbers must be added: a full search
// (no early answer from the class counts), so mostPairs is exact unless the outcome is
// Unknown. The outcome is the board's, as Solve would give it.
Result LongestLine(const Board& board, const Limits& limits = {});

// True only when a winning line was found within the limits. A board of an odd number of live
// cells never clears this way: the game deals 27.
bool ClearsWithoutAdding(const std::vector<int>& digits, const Limits& limits = {});

// A line's pairs as the positions the game's board has when each is played: a row that the
// pairs before it emptied is gone, and the cells after it have moved up by its length.
std::vector<std::pair<int, int>> PositionsInPlay(const Board& board,
                                                 const std::vector<std::pair<int, int>>& line);

}  // namespace numbers::solver
