/*
 * Keeps a board as fixed cell places whose digits drop to 0 when cleared, and works out which
 * pairs can be played on it. Moves applies the pairing rules in one pass; Pairs looks its answer
 * up in that list, and After makes the next board as a copy. PositionsInPlay replays a line of
 * fixed places against a list that loses its emptied rows, which gives the positions the game
 * sees.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/model/GridModel.h"
#include "game/solver/Solver.h"

namespace numbers::solver {

Board::Board(std::vector<int> digits) : digits_(std::move(digits)) {
    for (int& digit : digits_) {
        if (digit > 9) {
            throw std::invalid_argument("not a board digit: " + std::to_string(digit));
        }
        digit = std::max(digit, 0);
        live_ += digit > 0 ? 1 : 0;
    }
}

std::optional<Board> Board::FromGrid(const GridModel& grid) {
    if (grid.Cols != kColumns && grid.CellCount() > kColumns) {
        return std::nullopt;
    }
    std::vector<int> digits;
    digits.reserve(grid.Grid.size());
    for (const CellModel& cell : grid.Grid) {
        // A 0 stops the game's scans without pairing; nothing here models such a cell.
        if (cell.Value() == 0 || cell.Value() > 9) {
            return std::nullopt;
        }
        // Negative values get past the check above, and the constructor turns them into 0, a
        // cleared cell.
        digits.push_back(cell.Value());
    }
    return Board(std::move(digits));
}

std::vector<std::pair<int, int>> Board::Moves() const {
    std::vector<std::pair<int, int>> moves;
    int previous = -1;
    int first = -1;
    int lastInColumn[kColumns] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (!IsLive(cell)) {
            continue;
        }
        const int key = PairClass(Digit(cell));
        if (previous >= 0 && PairClass(Digit(previous)) == key) {
            moves.emplace_back(previous, cell);
        }
        int& above = lastInColumn[cell % kColumns];
        // With cells 1 to 8 cleared, cell 9 has cell 0 both as previous and as above; the test
        // against previous keeps that pair from being listed twice.
        if (above >= 0 && above != previous && PairClass(Digit(above)) == key) {
            moves.emplace_back(above, cell);
        }
        above = cell;
        first = first < 0 ? cell : first;
        previous = cell;
    }
    // An empty board leaves first at -1, and a single live cell is both first and last, so neither
    // gives a pair. The ends may already be listed: with 0, 4 and 18 live, the column test has
    // found (0, 18).
    if (first >= 0 && first != previous && PairClass(Digit(first)) == PairClass(Digit(previous))) {
        const std::pair<int, int> ends{first, previous};
        if (std::find(moves.begin(), moves.end(), ends) == moves.end()) {
            moves.push_back(ends);
        }
    }
    return moves;
}

bool Board::Pairs(int a, int b) const {
    // Moves lists the earlier cell first, so the pair is put in that order before the search.
    const std::pair<int, int> pair{std::min(a, b), std::max(a, b)};
    const std::vector<std::pair<int, int>> moves = Moves();
    return std::find(moves.begin(), moves.end(), pair) != moves.end();
}

Board Board::After(int a, int b) const {
    Board next = *this;
    // Passing the same cell twice throws on the second round, since its digit is already 0, so
    // live_ drops by exactly two or no board is returned.
    for (const int cell : {a, b}) {
        int& digit = next.digits_.at(static_cast<std::size_t>(cell));
        if (digit <= 0) {
            throw std::invalid_argument("cell " + std::to_string(cell) + " is not live");
        }
        digit = 0;
        --next.live_;
    }
    return next;
}

std::vector<std::pair<int, int>> PositionsInPlay(const Board& board,
                                                 const std::vector<std::pair<int, int>>& line) {
    // The game's board as starting places, in its order; a cleared place stays until its row
    // is taken out, as the game's does.
    std::vector<int> places(static_cast<std::size_t>(board.CellCount()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = static_cast<int>(i);
    }
    std::vector<bool> live(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        live[i] = board.IsLive(static_cast<int>(i));
    }
    auto positionOf = [&](int place) {
        const auto it = std::find(places.begin(), places.end(), place);
        return it == places.end() ? -1 : static_cast<int>(it - places.begin());
    };
    std::vector<std::pair<int, int>> positions;
    positions.reserve(line.size());
    for (const auto& [a, b] : line) {
        // Positions are read before the pair's own rows are taken out, because the game still
        // shows them when the pair is played.
        positions.emplace_back(positionOf(a), positionOf(b));
        live.at(static_cast<std::size_t>(a)) = false;
        live.at(static_cast<std::size_t>(b)) = false;
        // Emptied rows go bottom first, so the rows above keep their places meanwhile.
        const int rows = (static_cast<int>(places.size()) + Board::kColumns - 1) / Board::kColumns;
        for (int row = rows - 1; row >= 0; --row) {
            const auto begin = places.begin() + row * Board::kColumns;
            // The last row may be short: with 20 places, row 2 ends at 20, not 27.
            const auto end = places.begin() +
                             std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(places.size()),
                                                      (row + 1) * Board::kColumns);
            const bool empty = std::none_of(
                begin, end, [&](int place) { return live[static_cast<std::size_t>(place)]; });
            if (empty) {
                // Later places move up: once the first row is gone, place 9 is found at position
                // 0.
                places.erase(begin, end);
            }
        }
    }
    return positions;
}

}  // namespace numbers::solver
