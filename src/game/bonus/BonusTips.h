#pragma once

#include "game/bonus/Bonuses.h"
#include "game/bonus/TipData.h"

namespace numbers {

// The hint: finds the pair that clears earliest on the board and highlights its two tiles. The
// board is not changed; the highlight goes the way a selection's does. With the player's
// look-ahead setting it prefers a pair after which the board still clears.
class BonusTips final : public Bonuses {
  public:
    TipData Activate(const GridModel& grid, int indexCell, GridModel* newGrid,
                     GridController* gridController);
    // Through the base, the hint is shown and what it found is not asked for.
    void Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                  GridController* gridController) override;

    // With the hint that looks ahead: the last hint found no pair left at all, so the way on is
    // to add numbers or to restart.
    bool NoClearingPair() const { return noClearingPair_; }

  private:
    bool noClearingPair_ = false;
};

}  // namespace numbers
