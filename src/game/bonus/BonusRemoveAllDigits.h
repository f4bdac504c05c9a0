#pragma once

#include "game/bonus/Bonuses.h"

namespace numbers {

// Clears every live cell holding the digit of the tapped cell, the tapped one included.
class BonusRemoveAllDigits final : public Bonuses {
  public:
    void Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                  GridController* gridController) override;
};

}  // namespace numbers
