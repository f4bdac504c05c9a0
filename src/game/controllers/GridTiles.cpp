#include "game/controllers/GridController.h"

#include "game/controllers/ClickController.h"
#include "game/views/BoardTiles.h"
#include "game/views/CellView.h"

namespace numbers {

// The board's view: every cell's record and the tiles of the rows in view. The moves, the saved
// board and the row removals tell it what changed; taps on its tiles come back here.

void GridController::WireTiles() {
    tiles_ = GridTransform != nullptr ? GridTransform->GetComponent<BoardTiles>() : nullptr;
    ClickController* click = GetComponent<ClickController>();
    if (click != nullptr) {
        click->OnSelectedTwoCell = [this](int a, int b) { OnSelectedTwoCells(a, b); };
    }
    if (BoardTiles* tiles = tiles_.Get()) {
        const engine::Ref<ClickController> input(click);
        tiles->onCellClicked = [input](int position) {
            if (ClickController* selection = input.Get()) {
                selection->OnClick(position);
            }
        };
        tiles->Attach(&gridModel);
    }
}

CellView* GridController::TileAt(int position) const {
    const BoardTiles* tiles = tiles_.Get();
    return tiles != nullptr ? tiles->TileAt(position) : nullptr;
}

std::size_t GridController::CellViewCount() const {
    const BoardTiles* tiles = tiles_.Get();
    return tiles != nullptr ? tiles->BoundTileCount() : 0;
}

void GridController::HideAllHighlights() {
    if (BoardTiles* tiles = tiles_.Get()) {
        tiles->UnhighlightAll();
    }
}

}  // namespace numbers
