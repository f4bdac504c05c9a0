#include "game/bonus/BonusTips.h"

#include "game/bonus/TipSearch.h"
#include "game/views/CellView.h"

namespace numbers {

namespace {
CellView* TileOf(const GridModel& grid, int position) {
    return dynamic_cast<CellView*>(grid.GetCellByIndex(position).GetView());
}
}  // namespace

TipData BonusTips::Activate(const GridModel& grid, int /*indexCell*/, GridModel* /*newGrid*/,
                            GridController* /*gridController*/) {
    const std::optional<TipPair> pair = FindTipPair(grid);
    if (!pair) {
        return {false, nullptr, nullptr};
    }
    CellView* first = TileOf(grid, pair->first);
    CellView* second = TileOf(grid, pair->second);
    for (CellView* tile : {first, second}) {
        if (tile != nullptr) {
            tile->Activate();
        }
    }
    return {true, first, second};
}

void BonusTips::Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                         GridController* gridController) {
    if (grid != nullptr) {
        Activate(*grid, indexCell, newGrid, gridController);
    }
}

}  // namespace numbers
