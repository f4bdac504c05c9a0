#pragma once

#include <vector>

#include "game/model/GridModel.h"
#include "game/model/ICellView.h"

namespace numbers {

// The board as it stood when the hint found its pair. The finger must not outlive that board:
// a move, an undo, a restart, a booster or a removed row each change a digit, the number of
// cells, or which tile stands for a hinted cell, and the pair may then be gone, moved, or no
// longer a pair.
class HintedBoard {
  public:
    // The hinted tiles' positions are their indices on the board.
    HintedBoard(const GridModel& board, const ICellView& first, const ICellView& second);

    // Whether `board` is still that board, with these tiles still on the hinted cells.
    bool Holds(const GridModel& board, const ICellView& first, const ICellView& second) const;

  private:
    static bool TileIsAt(const GridModel& board, int position, const ICellView& tile);

    std::vector<int> values_;
    int first_ = 0;
    int second_ = 0;
};

}  // namespace numbers
