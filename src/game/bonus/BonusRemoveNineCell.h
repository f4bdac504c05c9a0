#pragma once

#include "game/bonus/Bonuses.h"

namespace numbers {

// The bomb: clears the 3 × 3 block around a cell, whatever its digits. Rows are nine wide for
// the bomb, and positions past either end of the board are skipped.
class BonusRemoveNineCell final : public Bonuses {
  public:
    static constexpr int kRowWidth = 9;

    void Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                  GridController* gridController) override;
};

}  // namespace numbers
