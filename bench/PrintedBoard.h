#pragma once

#include "WorstBoard.h"
#include "game/model/GridModel.h"

namespace bench {

// The board before an add, each cell with its digit printed as a dealt cell has it: a stored
// board without printed digits is refused at launch, and its tiles would show no digit.
inline numbers::GridModel PrintedLiveBoard(int cells) {
    numbers::GridModel board = LiveBoard(cells);
    for (numbers::CellModel& cell : board.Grid) {
        cell.SetWeight(cell.Value());
    }
    return board;
}

}  // namespace bench
