#pragma once

#include <vector>

#include "game/model/GridModel.h"
#include "game/views/CellRecord.h"

namespace numbers {

class BoardTiles;

// The board as it stood when the hint found its pair. The finger must not outlive that board:
// a move, an undo, a restart, a booster or a removed row each change a digit, the number of
// cells, or which cell stands at a hinted place, and the pair may then be gone, moved, or no
// longer a pair.
class HintedBoard {
  public:
    HintedBoard(const GridModel& board, CellKey first, CellKey second);

    // Whether `board` is still that board, with the hinted cells still at their places.
    bool Holds(const GridModel& board, const BoardTiles& tiles) const;

  private:
    std::vector<int> values_;
    CellKey first_;
    CellKey second_;
};

}  // namespace numbers
