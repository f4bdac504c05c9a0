#pragma once

#include <functional>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/model/GridModel.h"
#include "game/views/CellView.h"

namespace numbers {

class ClickController;

// Makes the tiles of a board from its cells, links each to its cell and routes its clicks to the
// selection input.
class GridGenerator final : public engine::Component {
  public:
    using PairHandler = std::function<void(CellView&, CellView&)>;

    engine::Ref<engine::GameObject> grid;  // parent of every tile; carries the grid layout
    engine::Template cellPref;
    int numRow = 3;
    engine::Ref<ClickController> clickController;

    int Size() const { return numRow * 10; }

    // Replaces every tile with tiles for the board; returns them in board order.
    std::vector<engine::Ref<CellView>> GenerateCellViews(GridModel& gridModel,
                                                         PairHandler OnSelectedTwoCell);
    CellView& CreateCellView(CellModel& cellModel);
    CellView& CreateCellViewWithCustomParametrs(CellModel& cellModel, int weight, int index);
    // The new tiles, in the order of the cells given.
    std::vector<engine::Ref<CellView>> AddNewCellViews(const std::vector<CellModel*>& cellModels);

    // Every tile made since the last board was dealt; a destroyed one reads as null.
    const std::vector<engine::Ref<CellView>>& cellsUI() const { return cellsUI_; }

    void Awake() override;

  private:
    CellView& Instantiate();
    void Listen(CellView& view);

    void Keep(CellView& view);

    // Kept as tiles are made: looking the tiles up in the scene for every new one would make
    // building a board quadratic in its size. Held by handle: tiles die as rows go.
    std::vector<engine::Ref<CellView>> cellsUI_;
    std::size_t liveAtLastPrune_ = 0;
};

}  // namespace numbers
