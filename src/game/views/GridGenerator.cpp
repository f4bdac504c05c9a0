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
    engine::GameObject& tile = gameObject().world().Instantiate(cellPref, grid);
    CellView* view = tile.GetComponent<CellView>();
    if (view == nullptr) {
        // A template without a tile component is a design fault; make the copy usable anyway.
        engine::Debug::LogError("The tile template has no CellView");
        view = &tile.AddComponent<CellView>();
    }
    return *view;
}

void GridGenerator::Listen(CellView& view) {
    ClickController* input = clickController;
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
    cellsUI_.push_back(&view);
    return view;
}

std::vector<CellView*> GridGenerator::GenerateCellViews(GridModel& gridModel,
                                                        PairHandler OnSelectedTwoCell) {
    for (CellView* old : gameObject().world().FindObjectsOfType<CellView>(true)) {
        old->gameObject().world().Destroy(old->gameObject());
    }
    if (clickController != nullptr) {
        clickController->OnSelectedTwoCell = std::move(OnSelectedTwoCell);
    }
    cellsUI_.clear();
    cellsUI_.reserve(gridModel.Grid.size());
    for (CellModel& cell : gridModel.Grid) {
        cellsUI_.push_back(&CreateCellView(cell));
    }
    return cellsUI_;
}

void GridGenerator::AddNewCellViews(const std::vector<CellModel*>& cellModels) {
    for (CellModel* cell : cellModels) {
        cellsUI_.push_back(&CreateCellView(*cell));
    }
}

}  // namespace numbers
