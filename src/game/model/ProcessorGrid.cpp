/*
 * Sorts a board position into one of nine place types by combining a row class with a column
 * class, both worked out from the grid's Cols and Rows, not from its cells.
 */
#include "game/model/ProcessorGrid.h"

#include <string>

#include "engine/core/Log.h"

namespace numbers {

bool ProcessorGrid::IsFirstRow(const GridModel& grid, int position) {
    return position < grid.Cols;
}

bool ProcessorGrid::IsLastRow(const GridModel& grid, int position) {
    return position >= grid.Size() - grid.Cols;
}

bool ProcessorGrid::IsLeftCol(const GridModel& grid, int position) {
    // Checking Cols first keeps the modulo from dividing by zero on an empty board.
    return grid.Cols > 0 && position % grid.Cols == 0;
}

bool ProcessorGrid::IsRightCol(const GridModel& grid, int position) {
    return grid.Cols > 0 && position % grid.Cols == grid.Cols - 1;
}

int ProcessorGrid::GetTypeCellInGrid(const GridModel& grid, int position) {
    const int column = IsLeftCol(grid, position) ? 0 : IsRightCol(grid, position) ? 2 : 1;
    if (IsFirstRow(grid, position)) {
        return column;
    }
    if (!IsLastRow(grid, position)) {
        return 3 + column;
    }
    // With Cols 9 and Rows 3, position 20 lands here and yields 7.
    if (column == 1) {
        engine::Debug::Log(std::to_string(position) + " isLastRow");
    }
    return 6 + column;
}

}  // namespace numbers
