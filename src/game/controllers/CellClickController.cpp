#include "game/controllers/CellClickController.h"

#include "engine/ui/Input.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/ClickController.h"
#include "game/controllers/GridController.h"
#include "game/data/PrefsController.h"
#include "game/utils/Vibration.h"
#include "game/utils/Wait.h"
#include "game/views/BoardTiles.h"
#include "game/views/CellView.h"

namespace numbers {

namespace {
constexpr int kColumns = 9;

Bonus* ArmedBomb() {
    BonusController* bonuses = BonusController::Instance();
    Bonus* bomb = bonuses != nullptr ? bonuses->At(BonusName::Bomb) : nullptr;
    return bomb != nullptr && bomb->Active ? bomb : nullptr;
}

ClickController* SelectionOf(GridController& controller) {
    return controller.GetComponent<ClickController>();
}

void EndAim(GridController& controller) {
    if (ClickController* click = SelectionOf(controller)) {
        click->EndAim(true);
        return;
    }
    controller.SetScrollEnabled(true);
    controller.HideAllHighlights();
}
}  // namespace

std::vector<int> CellClickController::Reach(const GridModel& grid, int position) {
    const int column = position % kColumns;
    const int fromColumn = column == 0 ? 0 : -1;
    const int toColumn = column == kColumns - 1 ? 0 : 1;
    std::vector<int> reach;
    for (int row = -1; row <= 1; ++row) {
        for (int dc = fromColumn; dc <= toColumn; ++dc) {
            const int p = position + row * kColumns + dc;
            if (p >= 0 && p < grid.CellCount() && grid.GetCellByIndex(p).IsLive()) {
                reach.push_back(p);
            }
        }
    }
    return reach;
}

void CellClickController::Awake() {
    thisCellView = GetComponent<CellView>();
}

void CellClickController::Update() {
    // Runs on every tile every frame: the member flag first, so all tiles but the aimed one
    // stop at one load.
    if (!activate || engine::Input::touchCount() == 0 ||
        engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended || ArmedBomb() == nullptr) {
        return;
    }
    Detonate();
}

std::optional<int> CellClickController::AimableIndex(const GridModel& grid) const {
    if (thisCellView == nullptr) {
        return std::nullopt;
    }
    // A pooled tile, or one showing a fading row, stands for no cell.
    const int index = thisCellView->Index();
    if (!thisCellView->StandsForCell() || index >= grid.CellCount() ||
        !grid.GetCellByIndex(index).IsLive()) {
        return std::nullopt;
    }
    return index;
}

void CellClickController::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    GridController* controller = GridController::Instance();
    if (ArmedBomb() == nullptr || controller == nullptr || ClickController::DialogHoldsBoard()) {
        return;
    }
    GridModel& grid = controller->gridModel;
    const std::optional<int> index = AimableIndex(grid);
    if (!index) {
        return;
    }
    activate = true;
    if (ClickController* click = SelectionOf(*controller)) {
        click->BeginAim(*this);
    } else {
        controller->SetScrollEnabled(false);
    }
    if (BoardTiles* tiles = controller->Tiles()) {
        for (const int p : Reach(grid, *index)) {
            tiles->Highlight(p);
        }
    }
}

void CellClickController::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (ArmedBomb() != nullptr) {
        if (GridController* controller = GridController::Instance()) {
            controller->HideAllHighlights();
        }
    }
    // The leave of a lifting finger is undone only in the next frame, so this frame's Update can
    // still set the bomb off here. A finger that slides on to another tile stops aiming here at
    // once: left set for a frame, a lift in the very next frame would find two tiles aimed and
    // the bomb would go off on the one the finger had already left.
    const bool lifting = engine::Input::touchCount() > 0 &&
                         (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended ||
                          engine::Input::GetTouch(0).phase == engine::TouchPhase::Canceled);
    if (!lifting) {
        activate = false;
        return;
    }
    Wait::NextFrame(*this, [this] { activate = false; });
}

void CellClickController::Detonate() {
    GridController* controller = GridController::Instance();
    if (controller == nullptr) {
        return;
    }
    // The tile may have stopped standing for a live cell since it was aimed at (the lift's own
    // click completed a pair, or its row went); a dialog may have opened. The aim ends unfired.
    const std::optional<int> index = AimableIndex(controller->gridModel);
    if (!index || ClickController::DialogHoldsBoard()) {
        activate = false;
        EndAim(*controller);
        return;
    }
    // The bomb's count, its cleared block, the rows it empties and its snapshot: one moment.
    const PrefsController::SaveBatch oneMoment;
    for (const float delay : {0.05F, 0.10F, 0.15F, 0.20F}) {
        Wait::ForSeconds(delay, [] { Vibration::Medium(true); });
    }
    if (Bonus* bomb = ArmedBomb(); bomb != nullptr && bomb->Do()) {
        bomb->Do()(&controller->gridModel, *index, nullptr, nullptr, thisCellView.Get());
    }
    activate = false;
    controller->RemoveRow(false);
    controller->RecordSnapshot();
    PrefsController::Save();
    EndAim(*controller);
}

}  // namespace numbers
