#include "game/controllers/ClickController.h"

#include "engine/ui/Input.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/CellClickController.h"
#include "game/controllers/GridController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/scriptables/StaticData.h"
#include "game/views/CellView.h"

namespace numbers {

namespace {
bool Armed(BonusName name) {
    const BonusController* bonuses = BonusController::Instance();
    const Bonus* bonus = bonuses != nullptr ? bonuses->At(name) : nullptr;
    return bonus != nullptr && bonus->Active;
}

bool FingerUp() {
    if (engine::Input::touchCount() == 0) {
        return true;
    }
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

bool ClickController::DialogHoldsBoard() {
    const Alerts* alerts = Alerts::AlertCall();
    return alerts != nullptr && alerts->IsBusy();
}

void ClickController::OnClick(CellView& cellView) {
    if (DialogHoldsBoard()) {
        return;
    }
    _queueIndexQlicks.Enqueue(engine::Ref<CellView>(&cellView));
    cellView.Activate();
    if (sourcePlayer != nullptr) {
        if (const auto audio = StaticData::GetAudio()) {
            sourcePlayer->PlayClip(audio->TapNumber);
        }
    }
    if (_queueIndexQlicks.Count() == 1) {
        if (Armed(BonusName::Bomb)) {
            // The bomb waits for its drag; the highlight stays until the drag clears it.
            _queueIndexQlicks.Dequeue();
        } else if (Armed(BonusName::Clear)) {
            _queueIndexQlicks.Dequeue();
            if (GridController* controller = GridController::Instance()) {
                controller->OnBonusRemoveNumbersActivate(
                    BonusController::Instance()->At(BonusName::Clear), cellView);
            }
        }
        return;
    }
    if (_queueIndexQlicks.Count() != 2) {
        return;
    }
    const engine::Ref<CellView> firstRef = _queueIndexQlicks.Dequeue();
    const engine::Ref<CellView> secondRef = _queueIndexQlicks.Dequeue();
    CellView* first = firstRef.Get();
    CellView* second = secondRef.Get();
    if (first == nullptr || second == nullptr) {
        // A tile selected before its board was replaced: start the selection over.
        if (second != nullptr) {
            _queueIndexQlicks.Enqueue(secondRef);
        }
        return;
    }
    if (first->Index() == second->Index()) {
        first->DeactivateImmediate();
        return;
    }
    first->Deactivate();
    second->Deactivate();
    if (OnSelectedTwoCell) {
        OnSelectedTwoCell(*first, *second);
    }
}

void ClickController::BeginAim(CellClickController& tile) {
    aimed_ = engine::Ref<CellClickController>(&tile);
    aiming_ = true;
    if (GridController* controller = GridController::Instance()) {
        controller->SetScrollEnabled(false);
    }
}

void ClickController::EndAim(bool cancel) {
    aiming_ = false;
    if (CellClickController* tile = aimed_.Get(); tile != nullptr && cancel) {
        tile->activate = false;
    }
    aimed_ = {};
    if (GridController* controller = GridController::Instance()) {
        controller->SetScrollEnabled(true);
        if (cancel) {
            controller->HideAllHighlights();
        }
    }
}

void ClickController::DropSelection() {
    while (!_queueIndexQlicks.Empty()) {
        if (CellView* tile = _queueIndexQlicks.Dequeue().Get()) {
            tile->DeactivateImmediate();
        }
    }
}

void ClickController::Update() {
    if (DialogHoldsBoard()) {
        // No half-pair waits under a dialog: what it decides may change the board.
        DropSelection();
        if (aiming_) {
            EndAim(true);
        }
        return;
    }
    if (!aiming_) {
        return;
    }
    if (!Armed(BonusName::Bomb)) {
        EndAim(true);
        return;
    }
    // A lift over the aimed tile is the bomb's to handle (that tile's step sets it off); a lift
    // anywhere else, or a hovering mouse that has left the live tiles, ends the aim here.
    const CellClickController* tile = aimed_.Get();
    if ((tile == nullptr || !tile->activate) && FingerUp()) {
        EndAim(false);
    }
}

}  // namespace numbers
