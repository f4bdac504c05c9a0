#include "game/controllers/ClickController.h"

#include "game/bonus/BonusController.h"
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
}  // namespace

void ClickController::OnClick(CellView& cellView) {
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

}  // namespace numbers
