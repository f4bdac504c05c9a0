#include "game/bonus/BonusRemoveAllDigits.h"

#include "game/model/GridModel.h"

namespace numbers {

void BonusRemoveAllDigits::Activate(GridModel* grid, int indexCell, GridModel* /*newGrid*/,
                                    GridController* /*gridController*/) {
    if (grid == nullptr || indexCell < 0 || indexCell >= grid->CellCount()) {
        return;
    }
    const int digit = grid->GetCellByIndex(indexCell).Value();
    // A cleared cell holds -1 like every other cleared cell: clearing "them" again changes
    // nothing, so only a live digit is worth the walk.
    if (digit < 1) {
        return;
    }
    for (CellModel& cell : grid->Grid) {
        if (cell.Value() == digit) {
            cell.Remove();
        }
    }
}

}  // namespace numbers
