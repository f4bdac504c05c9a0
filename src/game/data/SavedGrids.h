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
    // The newest entry when it is the text of this very board (every digit, value and index
    // as they are now), so a flush in the same moment need not write the board again; null
    // otherwise.
    const std::string* NewestIfItIs(const GridModel& gridModel) const;
    // Drops the newest entry and returns the board beneath it, which stays; none (and nothing
    // changes) with fewer than two entries.
    std::optional<GridModel> UndoGridModel();

    // The board stored under "LastGrid", or none: when it is empty, holds no cell, or is not a
    // board text at all (then with a warning saying why).
    static std::optional<GridModel> ReadLastGrid();

  private:
    static std::vector<int> CellsOf(const GridModel& gridModel);

    // What the newest entry was written from, and which string it was written into: anything
    // that replaced the entry since makes it no longer known.
    std::vector<int> newestCells_;
    const char* newestData_ = nullptr;
    std::size_t newestSize_ = 0;
};

}  // namespace numbers
