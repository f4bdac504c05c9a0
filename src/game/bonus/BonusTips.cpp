/*
 * Picks a pair by the look-ahead search or the plain scan, as the player's setting says, then
 * highlights both tiles and returns their keys.
 */
#include "game/bonus/BonusTips.h"

#include "game/bonus/TipSearch.h"
#include "game/controllers/GridController.h"
#include "game/data/PlayerSettings.h"
#include "game/views/BoardTiles.h"

namespace numbers {

TipData BonusTips::Activate(const GridModel& grid, int /*indexCell*/, GridModel* /*newGrid*/,
                            GridController* gridController) {
    std::optional<TipPair> pair;
    // Reset on each call, so an earlier look-ahead verdict does not linger; the plain scan leaves
    // it false even when it finds nothing.
    noClearingPair_ = false;
    if (PlayerSettings::SolverHint()) {
        const ClearingPair ahead = FindClearingPair(grid);
        pair = ahead.pair;
        noClearingPair_ = ahead.verdict == ClearingPair::Verdict::NoClearingPair;
        // An undecided search falls back to the plain scan.
        if (ahead.verdict == ClearingPair::Verdict::Unknown) {
            pair = FindTipPair(grid);
        }
    } else {
        pair = FindTipPair(grid);
    }
    if (!pair) {
        return {false, {}, {}};
    }
    if (gridController == nullptr) {
        gridController = GridController::Instance();
    }
    BoardTiles* tiles = gridController != nullptr ? gridController->Tiles() : nullptr;
    if (tiles == nullptr) {
        // Without tiles nothing is highlighted, yet the pair still counts as found, with keys made
        // from the bare positions and 0.
        return {true, {pair->first, 0}, {pair->second, 0}};
    }
    tiles->Hint(pair->first);
    tiles->Hint(pair->second);
    return {true, tiles->KeyAt(pair->first), tiles->KeyAt(pair->second)};
}

void BonusTips::Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                         GridController* gridController) {
    if (grid != nullptr) {
        Activate(*grid, indexCell, newGrid, gridController);
    }
}

}  // namespace numbers
