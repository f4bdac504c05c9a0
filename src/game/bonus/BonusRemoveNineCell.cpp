/*
 * Works on the flat cell list, where one row up or down is a step of kRowWidth positions, and
 * writes the cleared value to each neighbour that exists.
 */
#include "game/bonus/BonusRemoveNineCell.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/model/GridModel.h"

namespace numbers {

void BonusRemoveNineCell::Activate(GridModel* grid, int indexCell, GridModel* /*newGrid*/,
                                   GridController* /*gridController*/) {
    if (grid == nullptr) {
        return;
    }
    // Index 18 is column 0, so c runs from 0 to 1 and position 17, the end of the row above, is
    // left alone; index 26, column 8, drops c = 1 in the same way.
    const int column = indexCell % kRowWidth;
    const int from = column == 0 ? 0 : -1;
    const int to = column == kRowWidth - 1 ? 0 : 1;
    for (const int r : {-1, 0, 1}) {
        for (int c = from; c <= to; ++c) {
            const int position = indexCell + kRowWidth * r + c;
            if (position < 0 || position >= grid->CellCount()) {
                continue;
            }
            try {
                grid->GetCellByIndex(position).SetValue(CellModel::kCleared);
            } catch (const std::exception& e) {
                engine::Debug::LogError("The bomb could not clear cell " +
                                        std::to_string(position) + ": " + e.what());
                throw;
            }
        }
    }
}

}  // namespace numbers
