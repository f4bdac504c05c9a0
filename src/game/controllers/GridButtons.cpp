#include "game/controllers/GridController.h"

#include <optional>

#include "game/alerts/Alerts.h"
#include "game/bonus/Bonus.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"

namespace numbers {

// The buttons under the board and the boosters they set off.

namespace {

Bonus* BonusOn(engine::Button* button) {
    return button != nullptr ? button->GetComponent<Bonus>() : nullptr;
}

}  // namespace

void GridController::WireButtons() {
    if (undo != nullptr) {
        undo->onClick.AddListener(*this, [this] { OnUndoPressed(); });
    }
    if (tip != nullptr) {
        tip->onClick.AddListener(*this, [this] { OnTipPressed(); });
    }
    if (restart != nullptr) {
        restart->onClick.AddListener(*this, [this] { OnRestartPressed(); });
    }
    if (addNewNumbers != nullptr) {
        addNewNumbers->onClick.AddListener(*this, [this] { AddNewNumbers(); });
    }
}

void GridController::OnRestartPressed() {
    // An emptied board is a won level, even while its last row still fades: there is nothing
    // to restart, and a restart dialog there would stand in the way of the won-level one.
    if (gridModel.Grid.empty()) {
        return;
    }
    savedGrids = SavedGrids{};
    Alerts* alerts = Alerts::AlertCall();
    if (alerts == nullptr) {
        return;
    }
    const Languages& lang = Res::lang();
    const engine::Ref<GridController> self(this);
    alerts->CallYesNoAlert(
        nullptr,
        [self] {
            GridController* controller = self.Get();
            if (controller == nullptr) {
                return;
            }
            if (controller->eventBusSo) {
                controller->eventBusSo->OnReload.Raise();
            }
            const PrefsController::SaveBatch oneMoment;
            controller->boardIsPlayers_ = true;
            // A pause while the question was up recorded the old board into the emptied
            // history; an undo on the new board must not bring it back.
            controller->savedGrids = SavedGrids{};
            controller->StartGame();
            PrefsController::Save();
        },
        lang.ReloadLvlConfirm, "", "", lang.GridClearAlert, Languages::Entry(lang.Denial, 1),
        Languages::Entry(lang.Confirmation, 7));
}

void GridController::OnUndoPressed() {
    Bonus* bonus = BonusOn(undo.Get());
    if (bonus != nullptr && bonus->GetActive()) {
        std::optional<GridModel> previous = savedGrids.UndoGridModel();
        OnBonusUndoActivate(bonus, previous ? &*previous : nullptr);
        return;
    }
    OnBonusUndoActivate(bonus, nullptr);
}

void GridController::OnTipPressed() {
    OnBonusTipsActivate(BonusOn(tip.Get()), &gridModel);
}

void GridController::OnBonusUndoActivate(Bonus* bonus, GridModel* newGridModel) {
    if (bonus != nullptr && bonus->Do()) {
        bonus->Do()(newGridModel, 0, nullptr, this, nullptr);
    }
}

void GridController::OnBonusTipsActivate(Bonus* bonus, GridModel* newGridModel) {
    if (bonus != nullptr && bonus->Do()) {
        bonus->Do()(newGridModel, 0, nullptr, this, nullptr);
    }
}

void GridController::OnBonusRemoveNumbersActivate(Bonus* bonus, int position) {
    const PrefsController::SaveBatch oneMoment;
    if (bonus != nullptr && bonus->Do()) {
        bonus->Do()(&gridModel, position, nullptr, this, nullptr);
    }
    RemoveRow(false);
    RecordSnapshot();
}

}  // namespace numbers
