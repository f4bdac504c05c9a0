/*
 * Holds the rules of one puzzle in play: which cell is selected, when a pair clears, and which
 * rows vanish after it. Board and the constructor mirror each other, so a saved board can be put
 * back with its cleared cells in place.
 */
#include "game/daily_puzzle/DailyPuzzlePlay.h"

#include <algorithm>

namespace numbers::daily_puzzle {

DailyPuzzlePlay::DailyPuzzlePlay(const std::vector<int>& board, int moves)
    : moves_(std::max(0, moves)) {
    for (const int digit : board) {
        // A negative digit is a cleared cell: -6 is added as a 6 and then removed, so it keeps its
        // place and its digit.
        model_.AddCell(digit < 0 ? -digit : digit);
        if (digit < 0) {
            model_.Grid.back().Remove();
        }
    }
    model_.CalculateRowsCount();
    // A board put back may hold rows its last move emptied before they went.
    RemoveEmptyRows();
}

std::vector<int> DailyPuzzlePlay::Board() const {
    std::vector<int> board;
    board.reserve(model_.Grid.size());
    for (const CellModel& cell : model_.Grid) {
        board.push_back(cell.IsLive() ? cell.Value() : -cell.Weight());
    }
    return board;
}

DailyPuzzlePlay::Outcome DailyPuzzlePlay::Tap(int position) {
    Outcome outcome;
    // A tap outside the board or on a cleared cell leaves the selection as it was.
    if (position < 0 || position >= model_.CellCount() ||
        !model_.GetCellByIndex(position).IsLive()) {
        return outcome;
    }
    if (!selected_) {
        selected_ = position;
        outcome.result = TapResult::Selected;
        return outcome;
    }
    if (*selected_ == position) {
        selected_.reset();
        outcome.result = TapResult::Deselected;
        return outcome;
    }
    outcome.first = *selected_;
    outcome.second = position;
    if (!model_.Calculate(*selected_, position)) {
        selected_ = position;
        outcome.result = TapResult::Mismatch;
        return outcome;
    }
    // Must not outlive the clear, since removing rows shifts the positions it refers to.
    selected_.reset();
    // Only cleared pairs count as moves; a mismatch costs nothing.
    ++moves_;
    outcome.result = TapResult::Cleared;
    outcome.rows = RemoveEmptyRows();
    return outcome;
}

std::vector<DailyPuzzlePlay::RemovedRow> DailyPuzzlePlay::RemoveEmptyRows() {
    std::vector<RemovedRow> removed;
    // Bottom row first, so the rows above keep their numbers while the lower ones go.
    for (const int row : model_.FindEmptyRow()) {
        RemovedRow gone;
        gone.first = row * model_.Cols;
        // The last row may be short, so its end is capped at the cell count.
        const int end = std::min(model_.CellCount(), gone.first + model_.RowLength(row));
        for (int p = gone.first; p < end; ++p) {
            // Read before the removal below, while the cells still exist. If rows 4 and 2 are
            // empty, row 4 goes first and row 2 still starts at twice Cols.
            gone.digits.push_back(model_.GetCellByIndex(p).Weight());
        }
        model_.ChangeIndexAfterRowDestroy(row);
        model_.RemoveBadIndex(row);
        model_.CalculateRowsCount();
        removed.push_back(std::move(gone));
    }
    return removed;
}

}  // namespace numbers::daily_puzzle
