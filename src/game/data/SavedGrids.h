#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/GridModel.h"

namespace numbers {

// The undo history: board texts, oldest first, the newest describing the live board.
class SavedGrids {
  public:
    static constexpr std::size_t kCapacity = 21;  // the live board and twenty before it

    std::vector<std::string> StringListGrid;

    void UpdateListGrid(const GridModel& gridModel);
    // Drops the newest entry and returns the board beneath it, which stays; none (and nothing
    // changes) with fewer than two entries.
    std::optional<GridModel> UndoGridModel();

    // The board stored under "LastGrid", or none: when it is empty, holds no cell, or is not a
    // board text at all (then with a warning saying why).
    static std::optional<GridModel> ReadLastGrid();
};

}  // namespace numbers
