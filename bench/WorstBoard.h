#pragma once

#include "game/model/GridModel.h"

namespace bench {

// The largest board the game can reach: 3,455 live cells doubled by one add.
constexpr int kWorstBoard = 6910;

// That board with every fourth cell cleared, digits printed on every cell.
inline numbers::GridModel WorstBoard() {
    numbers::GridModel grid;
    for (int i = 0; i < kWorstBoard; ++i) {
        const int digit = 1 + (i * 7) % 9;
        numbers::CellModel cell(i % 4 == 0 ? numbers::CellModel::kCleared : digit, i);
        cell.SetWeight(digit);
        grid.AddCell(cell);
    }
    grid.CalculateRowsCount();
    return grid;
}

}  // namespace bench
