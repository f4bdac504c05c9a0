#pragma once

#include <vector>

#include "game/model/GridModel.h"

namespace testing_support {

// A board of the given values in reading order over 9 columns, rows counted. 0 stands for a
// cleared cell (its printed digit is 5); a live cell prints its own digit.
inline numbers::GridModel BoardOf(const std::vector<int>& values) {
    numbers::GridModel grid;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        numbers::CellModel cell(v == 0 ? numbers::CellModel::kCleared : v, static_cast<int>(i));
        cell.SetWeight(v == 0 ? 5 : v);
        grid.AddCell(cell);
    }
    grid.CalculateRowsCount();
    return grid;
}

}  // namespace testing_support
