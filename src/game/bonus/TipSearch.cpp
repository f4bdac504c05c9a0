#include "game/bonus/TipSearch.h"

#include <array>
#include <cstddef>
#include <vector>

namespace numbers {

namespace {

// Two digits pair only when they are equal or add up to ten, that is when they share the
// smaller of d and 10 − d, their key. A live cell's key is never above 5.
constexpr int PairKey(int value) {
    return value < 10 - value ? value : 10 - value;
}

// What a scan remembers of the cell it stopped at: the key of a live cell, or kNoKey for a cell
// that stops the scan but pairs with nothing (a value of 0, which the game never makes).
constexpr int kNoKey = 6;
// The key a cell that is not live is compared with; no remembered key equals it.
constexpr int kNotLive = 7;

// Keys by value + 1 for the values the game makes (−1 and 1 to 9) and 0.
constexpr int kKeysFrom = -1;
constexpr int kKeysTo = 9;
constexpr int kTableSize = kKeysTo - kKeysFrom + 1;
constexpr std::array<int, kTableSize> kCompareKeys = [] {
    std::array<int, kTableSize> keys{};
    for (int value = kKeysFrom; value <= kKeysTo; ++value) {
        keys[static_cast<std::size_t>(value - kKeysFrom)] = value > 0 ? PairKey(value) : kNotLive;
    }
    return keys;
}();
constexpr std::array<int, kTableSize> kStopKeys = [] {
    std::array<int, kTableSize> keys{};
    for (int value = kKeysFrom; value <= kKeysTo; ++value) {
        keys[static_cast<std::size_t>(value - kKeysFrom)] = value > 0 ? PairKey(value) : kNoKey;
    }
    return keys;
}();

// The live cells whose key equals that of the cell their row scan or their column scan stops
// at, in board order. The rules skip cleared (negative) cells only and any other cell stops
// their scans, live or not, so these are the only pairs the row and column rules can pass. The
// pass keeps keys alone, so that its loop is a handful of instructions with no branch a board of
// randomly cleared cells would mispredict; the caller finds the first cell of a pair again.
class PartnerScan {
  public:
    // A board read from text has no columns until a recount, and columns as wide as the board
    // hold one cell each: no column rule applies then.
    explicit PartnerScan(const GridModel& grid)
        : cells_(grid.Grid.data()),
          count_(grid.CellCount()),
          columns_(grid.Cols > 0 && grid.Cols < count_),
          above_(columns_ ? static_cast<std::size_t>(grid.Cols) : 1U, kNoKey) {}

    struct Found {
        int second = 0;
        bool byRow = false;
        bool byColumn = false;
    };

    // The next live cell that pairs by key with its row stop or its column stop; false at the
    // end of the board.
    bool Next(Found& found) { return columns_ ? Scan<true>(found) : Scan<false>(found); }

  private:
    template <bool kColumns>
    bool Scan(Found& found) {
        int* const aboveBegin = above_.data();
        int* const aboveEnd = aboveBegin + above_.size();
        int* up = aboveBegin + column_;
        int leftKey = leftKey_;
        int position = position_;
        bool hit = false;
        while (!hit && position < count_) {
            const int value = cells_[position].Value();
            int compareKey;
            int stopKey;
            const unsigned slot = static_cast<unsigned>(value) - static_cast<unsigned>(kKeysFrom);
            if (slot < kTableSize) [[likely]] {
                compareKey = kCompareKeys[slot];
                stopKey = kStopKeys[slot];
            } else {
                compareKey = value > 0 ? PairKey(value) : kNotLive;
                stopKey = value > 0 ? PairKey(value) : kNoKey;
            }
            const bool byRow = compareKey == leftKey;
            const bool byColumn = kColumns && compareKey == *up;
            if (byRow | byColumn) [[unlikely]] {
                found = Found{position, byRow, byColumn};
                hit = true;
            }
            const bool stops = value >= 0;
            leftKey = stops ? stopKey : leftKey;
            if constexpr (kColumns) {
                *up = stops ? stopKey : *up;
                ++up;
                up = up == aboveEnd ? aboveBegin : up;
            }
            ++position;
        }
        column_ = static_cast<int>(up - aboveBegin);
        leftKey_ = leftKey;
        position_ = position;
        return hit;
    }

    const CellModel* cells_;
    int count_;
    bool columns_;
    std::vector<int> above_;
    int column_ = 0;
    int leftKey_ = kNoKey;
    int position_ = 0;
};

int Value(const GridModel& grid, int position) {
    return grid.Grid[static_cast<std::size_t>(position)].Value();
}

// The cell the row rule's scan from `second` back would stop at.
int RowStop(const GridModel& grid, int second) {
    int first = second - 1;
    while (Value(grid, first) < 0) {
        --first;
    }
    return first;
}

// The cell the column rule's scan from `second` up would stop at.
int ColumnStop(const GridModel& grid, int second) {
    int first = second - grid.Cols;
    while (Value(grid, first) < 0) {
        first -= grid.Cols;
    }
    return first;
}

// Candidates turn up in the order of their second cell, not their first, so the search keeps
// the earliest pair that holds (first cell, then partner) and tests only those before it.
void Consider(const GridModel& grid, int first, int second, std::optional<TipPair>& best) {
    if (best && (first > best->first || (first == best->first && second >= best->second))) {
        return;
    }
    if (grid.CalculateWithoutDelete(first, second)) {
        best = TipPair{first, second};
    }
}

}  // namespace

std::optional<TipPair> FindTipPair(const GridModel& grid) {
    std::optional<TipPair> best;
    PartnerScan scan(grid);
    PartnerScan::Found found;
    while (scan.Next(found)) {
        if (found.byRow) {
            Consider(grid, RowStop(grid, found.second), found.second, best);
        }
        if (found.byColumn) {
            Consider(grid, ColumnStop(grid, found.second), found.second, best);
        }
    }

    // The one pair the scans miss: the first and the last live cell, whatever lies between.
    const int count = grid.CellCount();
    int firstLive = 0;
    while (firstLive < count && Value(grid, firstLive) <= 0) {
        ++firstLive;
    }
    int lastLive = count - 1;
    while (lastLive > firstLive && Value(grid, lastLive) <= 0) {
        --lastLive;
    }
    if (firstLive < lastLive && PairKey(Value(grid, firstLive)) == PairKey(Value(grid, lastLive))) {
        Consider(grid, firstLive, lastLive, best);
    }
    return best;
}

ClearingPair FindClearingPair(const GridModel& grid, const solver::Limits& limits) {
    const std::optional<solver::Board> board = solver::Board::FromGrid(grid);
    if (!board) {
        return {};
    }
    const solver::Result result = solver::Solve(*board, limits);
    switch (result.outcome) {
        case solver::Outcome::Clears:
            // An emptied board has no line and nothing to show.
            if (result.line.empty()) {
                return {};
            }
            // The line's first pair is played on this very board: its places are positions.
            return {ClearingPair::Verdict::Clears,
                    TipPair{result.line.front().first, result.line.front().second}};
        case solver::Outcome::Stuck: {
            if (board->Moves().empty()) {
                return {ClearingPair::Verdict::NoClearingPair, std::nullopt};
            }
            // A hint that only ever said "add numbers" while pairs are left would be no hint:
            // show the way to the most pairs before the add instead.
            const solver::Result longest = solver::LongestLine(*board, limits);
            if (longest.line.empty()) {
                return {};
            }
            return {ClearingPair::Verdict::Longest,
                    TipPair{longest.line.front().first, longest.line.front().second}};
        }
        case solver::Outcome::Unknown:
            break;
    }
    return {};
}

}  // namespace numbers
