#pragma once

#include "game/bonus/Bonuses.h"

namespace numbers {

// Undo: brings the live board back to the snapshot it is given. It stores no new snapshot.
class BonusUndo final : public Bonuses {
  public:
    void Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                  GridController* gridController) override;
};

}  // namespace numbers
