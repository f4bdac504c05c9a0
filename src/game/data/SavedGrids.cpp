/*
 * Keeps a bounded undo history of boards as text, newest last, and reads back the board stored
 * between runs. Beside the newest text it remembers that board's cells as plain numbers, so
 * NewestIfItIs can hand out the existing text for an unchanged board without writing it again.
 * Adding a snapshot refreshes that memory and undoing one invalidates it.
 */
#include "game/data/SavedGrids.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/BoardText.h"
#include "game/data/PrefsController.h"

namespace numbers {

void SavedGrids::UpdateListGrid(const GridModel& gridModel) {
    if (StringListGrid.size() < kCapacity) {
        StringListGrid.emplace_back();
    } else {
        // The oldest entry's storage takes the newest text: a board's text is half a megabyte
        // at the largest, and fresh memory for it each move costs the move's frame.
        std::rotate(StringListGrid.begin(), StringListGrid.begin() + 1, StringListGrid.end());
    }
    // At capacity the rotation has moved the oldest entry here: A, B, C becomes B, C, A, and A's
    // text is then overwritten.
    std::string& newest = StringListGrid.back();
    BoardText::WriteInto(newest, gridModel);
    newestCells_ = CellsOf(gridModel);
    // The text's address and length tie the remembered cells to this very entry.
    newestData_ = newest.data();
    newestSize_ = newest.size();
}

// Three numbers a cell, in the order NewestIfItIs compares them; a change to one needs the same
// change in the other.
std::vector<int> SavedGrids::CellsOf(const GridModel& gridModel) {
    std::vector<int> cells;
    cells.reserve(gridModel.Grid.size() * 3);
    for (const CellModel& cell : gridModel.Grid) {
        cells.push_back(cell.Weight());
        cells.push_back(cell.Value());
        cells.push_back(cell.CurrentIndex());
    }
    return cells;
}

const std::string* SavedGrids::NewestIfItIs(const GridModel& gridModel) const {
    // The sizes are compared before the loop, so its index stays within newestCells_.
    if (StringListGrid.empty() || StringListGrid.back().data() != newestData_ ||
        StringListGrid.back().size() != newestSize_ ||
        newestCells_.size() != gridModel.Grid.size() * 3) {
        return nullptr;
    }
    std::size_t k = 0;
    for (const CellModel& cell : gridModel.Grid) {
        if (newestCells_[k] != cell.Weight() || newestCells_[k + 1] != cell.Value() ||
            newestCells_[k + 2] != cell.CurrentIndex()) {
            return nullptr;
        }
        k += 3;
    }
    return &StringListGrid.back();
}

std::optional<GridModel> SavedGrids::UndoGridModel() {
    // The last entry is the one being undone and the one before it is the board to return to, so a
    // single entry leaves nothing to undo.
    if (StringListGrid.size() < 2) {
        return std::nullopt;
    }
    StringListGrid.pop_back();
    // The remembered cells belong to the entry just removed. A string's data() is never null, so
    // NewestIfItIs finds no match until the next snapshot.
    newestData_ = nullptr;
    std::string why;
    auto board = BoardText::Read(StringListGrid.back(), &why);
    if (!board) {
        // Only this game writes the history, so this is a fault of ours: say so, undo nothing.
        engine::Debug::LogError("Undo snapshot could not be read: " + why);
    }
    return board;
}

std::optional<GridModel> SavedGrids::ReadLastGrid() {
    const std::string text = PrefsController::LastGrid();
    if (text.empty()) {
        return std::nullopt;
    }
    std::string why;
    auto board = BoardText::Read(text, &why);
    if (!board) {
        engine::Debug::LogWarning("The saved board is not a board (" + why + "); starting anew");
        return std::nullopt;
    }
    // A readable board with no cells counts as no saved board, without a warning.
    if (board->Grid.empty()) {
        return std::nullopt;
    }
    return board;
}

}  // namespace numbers
