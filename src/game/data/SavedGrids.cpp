#include "game/data/SavedGrids.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/BoardText.h"
#include "game/data/PrefsController.h"

namespace numbers {

void SavedGrids::UpdateListGrid(const GridModel& gridModel) {
    std::string text = BoardText::Write(gridModel);
    if (StringListGrid.size() < kCapacity) {
        StringListGrid.push_back(std::move(text));
        return;
    }
    std::rotate(StringListGrid.begin(), StringListGrid.begin() + 1, StringListGrid.end());
    StringListGrid.back() = std::move(text);
}

std::optional<GridModel> SavedGrids::UndoGridModel() {
    if (StringListGrid.size() < 2) {
        return std::nullopt;
    }
    StringListGrid.pop_back();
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
    if (board->Grid.empty()) {
        return std::nullopt;
    }
    return board;
}

}  // namespace numbers
