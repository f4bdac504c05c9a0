#pragma once

#include "game/bonus/Bonuses.h"
#include "game/bonus/TipData.h"

namespace numbers {

// The hint: finds the pair that clears earliest on the board and highlights its two tiles. The
// board is not changed; the highlight goes the way a selection's does.
class BonusTips final : public Bonuses {
  public:
    TipData Activate(const GridModel& grid, int indexCell, GridModel* newGrid,
                     GridController* gridController);
    // Through the base, the hint is shown and what it found is not asked for.
    void Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                  GridController* gridController) override;
};

}  // namespace numbers
