#include "game/tutorial/HintedBoard.h"

#include "game/views/BoardTiles.h"

namespace numbers {

HintedBoard::HintedBoard(const GridModel& board, CellKey first, CellKey second)
    : first_(first), second_(second) {
    values_.reserve(board.Grid.size());
    for (const CellModel& cell : board.Grid) {
        values_.push_back(cell.Value());
    }
}

bool HintedBoard::Holds(const GridModel& board, const BoardTiles& tiles) const {
    if (board.Grid.size() != values_.size() || tiles.KeyAt(first_.position) != first_ ||
        tiles.KeyAt(second_.position) != second_) {
        return false;
    }
    // Only while a hint shows, and a few thousand cells at most: a plain walk each frame.
    for (std::size_t p = 0; p < values_.size(); ++p) {
        if (board.Grid[p].Value() != values_[p]) {
            return false;
        }
    }
    return true;
}

}  // namespace numbers
