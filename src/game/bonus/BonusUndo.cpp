/*
 * Leaves the work to the controller: the grid goes to DifferenceBetweenGrid as given, and without
 * a controller nothing happens.
 */
#include "game/bonus/BonusUndo.h"

#include "game/controllers/GridController.h"

namespace numbers {

void BonusUndo::Activate(GridModel* grid, int /*indexCell*/, GridModel* /*newGrid*/,
                         GridController* gridController) {
    if (gridController != nullptr) {
        gridController->DifferenceBetweenGrid(grid);
    }
}

}  // namespace numbers
