#pragma once

#include "game/model/GridModel.h"

namespace numbers {

// Where a position sits on the board: first, middle or last row; left, middle or right column.
class ProcessorGrid {
  public:
    static bool IsFirstRow(const GridModel& grid, int position);
    static bool IsLastRow(const GridModel& grid, int position);
    static bool IsLeftCol(const GridModel& grid, int position);
    static bool IsRightCol(const GridModel& grid, int position);
    // 0..8: three row classes times three column classes (0 = first row, left column).
    static int GetTypeCellInGrid(const GridModel& grid, int position);
};

}  // namespace numbers
