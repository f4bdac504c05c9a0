#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/bonus/TipSearch.h"
#include "game/model/GridModel.h"

namespace testing_support {

// The search as the hint's rules state it: every live cell, in board order, against every later
// live cell, through the board's own pair test; the first pair that clears wins.
inline std::optional<numbers::TipPair> LiteralTipSearch(const numbers::GridModel& grid) {
    std::vector<const numbers::CellModel*> live;
    for (const numbers::CellModel& cell : grid.Grid) {
        if (cell.Value() > 0) {
            live.push_back(&cell);
        }
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            if (grid.CalculateWithoutDelete(live[i]->CurrentIndex(), live[j]->CurrentIndex())) {
                return numbers::TipPair{live[i]->CurrentIndex(), live[j]->CurrentIndex()};
            }
        }
    }
    return std::nullopt;
}

}  // namespace testing_support
