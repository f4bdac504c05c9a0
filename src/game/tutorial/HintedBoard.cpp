#include "game/tutorial/HintedBoard.h"

namespace numbers {

HintedBoard::HintedBoard(const GridModel& board, const ICellView& first, const ICellView& second)
    : first_(first.Index()), second_(second.Index()) {
    values_.reserve(board.Grid.size());
    for (const CellModel& cell : board.Grid) {
        values_.push_back(cell.Value());
    }
}

bool HintedBoard::Holds(const GridModel& board, const ICellView& first,
                        const ICellView& second) const {
    if (board.Grid.size() != values_.size() || !TileIsAt(board, first_, first) ||
        !TileIsAt(board, second_, second)) {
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

bool HintedBoard::TileIsAt(const GridModel& board, int position, const ICellView& tile) {
    return position >= 0 && position < board.CellCount() &&
           board.GetCellByIndex(position).GetView() == &tile;
}

}  // namespace numbers
