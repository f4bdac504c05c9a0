#pragma once

#include "game/model/GridModel.h"

namespace bench {

// A board early in a level, before the first adds have made it long.
constexpr int kTypicalBoard = 100;
// The largest board the game can reach: 3,455 live cells doubled by one add.
constexpr int kWorstBoard = 6910;

// `cells` cells with every fourth one cleared and digits printed on every cell.
inline numbers::GridModel Board(int cells) {
    numbers::GridModel grid;
    for (int i = 0; i < cells; ++i) {
        const int digit = 1 + (i * 7) % 9;
        numbers::CellModel cell(i % 4 == 0 ? numbers::CellModel::kCleared : digit, i);
        cell.SetWeight(digit);
        grid.AddCell(cell);
    }
    grid.CalculateRowsCount();
    return grid;
}

inline numbers::GridModel WorstBoard() {
    return Board(kWorstBoard);
}

// `cells` cells, all of them live: what an add copies in full.
inline numbers::GridModel LiveBoard(int cells) {
    numbers::GridModel grid;
    for (int i = 0; i < cells; ++i) {
        grid.AddCell(1 + (i * 7) % 9);
    }
    grid.CalculateRowsCount();
    return grid;
}

}  // namespace bench
