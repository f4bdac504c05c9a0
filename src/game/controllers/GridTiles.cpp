#include "game/controllers/GridController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/views/CellView.h"

namespace numbers {

// The tile of every cell, by the cell's position. The moves, the saved board and the row removals
// change the list as they change the board; this is where it is read and where a tile leaves it.

void GridController::KeepViews(std::vector<engine::Ref<CellView>> views) {
    _cellViews = std::move(views);
}

CellView* GridController::TileAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _cellViews.size()) {
        return nullptr;
    }
    return _cellViews[static_cast<std::size_t>(position)].Get();
}

void GridController::RemoveView(const CellView& cell) {
    try {
        // A board tile sits at its own Index. A fading tile of a removed row has left the list
        // already, though its shifted Index may name a live tile's place: only the tile itself
        // is dropped.
        const int position = cell.Index();
        if (TileAt(position) != &cell) {
            return;
        }
        const auto at = static_cast<std::size_t>(position);
        if (at + 1 == _cellViews.size()) {
            _cellViews.pop_back();
        } else {
            _cellViews[at] = engine::Ref<CellView>{};  // the others keep their positions
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("RemoveView failed: ") + e.what());
        throw;
    }
}

void GridController::HideAllHighlights() {
    for (const engine::Ref<CellView>& tile : _cellViews) {
        if (CellView* view = tile.Get()) {
            view->DeactivateImmediate();
        }
    }
}

}  // namespace numbers
