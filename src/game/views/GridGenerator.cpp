/*
 * Builds tiles under the grid object, gives each its cell's position and digit, and connects its
 * clicks to the click controller. A whole board and a batch of added cells both go through
 * CreateCellView, after which the caller records the tile with Keep. The click controller has to
 * be known before tiles are made, because each listener captures it at that moment.
 */
#include "game/views/GridGenerator.h"

#include "engine/core/Log.h"
#include "game/controllers/ClickController.h"
#include "game/controllers/GridController.h"

namespace numbers {

void GridGenerator::Awake() {
    if (clickController == nullptr) {
        clickController = GetComponent<ClickController>();
    }
}

CellView& GridGenerator::Instantiate() {
    engine::GameObject& tile = gameObject().world().Instantiate(cellPref, grid.Get());
    CellView* view = tile.GetComponent<CellView>();
    if (view == nullptr) {
        // A template without a tile component is a design fault; make the copy usable anyway.
        engine::Debug::LogError("The tile template has no CellView");
        view = &tile.AddComponent<CellView>();
    }
    return *view;
}

// If the controller is null now, this listener goes on ignoring clicks even when one is set later.
void GridGenerator::Listen(CellView& view) {
    ClickController* input = clickController.Get();
    view.AddClickListener([input](CellView& clicked) {
        if (input != nullptr) {
            input->OnClick(clicked);
        }
    });
}

CellView& GridGenerator::CreateCellView(CellModel& cellModel) {
    if (GridController* controller = GridController::Instance()) {
        controller->SetLayoutEnabled(true);
        controller->SetFitterEnabled(true);
    }
    CellView& view = Instantiate();
    view.SetIndex(cellModel.CurrentIndex());
    cellModel.SetView(&view);
    view.SetWeight(cellModel.Value());
    cellModel.SetWeight(view.Weight());
    Listen(view);
    return view;
}

CellView& GridGenerator::CreateCellViewWithCustomParametrs(CellModel& cellModel, int weight,
                                                           int index) {
    if (GridController* controller = GridController::Instance()) {
        controller->SetLayoutEnabled(true);
    }
    CellView& view = Instantiate();
    view.SetIndex(index);
    cellModel.SetView(&view);
    cellModel.SetWeight(weight);
    view.SetWeight(weight);
    Listen(view);
    // Recorded here, so callers must not pass the tile to Keep again, unlike one from
    // CreateCellView.
    Keep(view);
    return view;
}

void GridGenerator::Keep(CellView& view) {
    // Dead handles are dropped once the list has doubled since the last sweep, so a long game
    // of removed rows neither grows the list without end nor sweeps it for every tile.
    if (cellsUI_.size() >= 2 * liveAtLastPrune_ + 64) {
        // After a sweep that leaves 100 tiles the next comes at 264 handles; on a fresh board the
        // first comes at 64. The constant keeps short lists from being swept too often.
        std::erase_if(cellsUI_, [](const engine::Ref<CellView>& tile) { return tile.IsGone(); });
        liveAtLastPrune_ = cellsUI_.size();
    }
    cellsUI_.emplace_back(&view);
}

std::vector<engine::Ref<CellView>> GridGenerator::GenerateCellViews(GridModel& gridModel,
                                                                    PairHandler OnSelectedTwoCell) {
    // Searches the world rather than cellsUI_, so tiles that were never recorded go too.
    for (CellView* old : gameObject().world().FindObjectsOfType<CellView>(true)) {
        old->gameObject().world().Destroy(old->gameObject());
    }
    if (clickController != nullptr) {
        clickController->OnSelectedTwoCell = std::move(OnSelectedTwoCell);
    }
    cellsUI_.clear();
    // The count belongs to the previous board; if kept, it would delay the new board's first
    // sweep.
    liveAtLastPrune_ = 0;
    cellsUI_.reserve(gridModel.Grid.size());
    for (CellModel& cell : gridModel.Grid) {
        Keep(CreateCellView(cell));
    }
    // Returned as a copy, so later tiles and sweeps do not change the caller's list.
    return cellsUI_;
}

std::vector<engine::Ref<CellView>> GridGenerator::AddNewCellViews(
    const std::vector<CellModel*>& cellModels) {
    std::vector<engine::Ref<CellView>> made;
    made.reserve(cellModels.size());
    for (CellModel* cell : cellModels) {
        CellView& view = CreateCellView(*cell);
        Keep(view);
        made.emplace_back(&view);
    }
    return made;
}

}  // namespace numbers
