/*
 * Turns taps into pairs of cells and watches over the bomb's aim. OnClick queues the key of the
 * tapped cell, gives a lone tap to an armed booster, and with two keys queued finds their present
 * positions and reports them through OnSelectedTwoCell. Update empties the queue while a dialog
 * holds the board and ends an aim that can no longer go off. BeginAim stops the scrolling and
 * EndAim restores it, so an aim once begun has to pass through EndAim.
 */
#include "game/controllers/ClickController.h"

#include "engine/ui/Input.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/CellClickController.h"
#include "game/controllers/GridController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/scriptables/StaticData.h"
#include "game/views/BoardTiles.h"

namespace numbers {

namespace {
bool Armed(BonusName name) {
    const BonusController* bonuses = BonusController::Instance();
    const Bonus* bonus = bonuses != nullptr ? bonuses->At(name) : nullptr;
    return bonus != nullptr && bonus->Active;
}

// No touch counts as lifted; otherwise the first touch alone decides, whatever other fingers do.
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

BoardTiles* ClickController::Tiles() {
    GridController* controller = GridController::Instance();
    return controller != nullptr ? controller->Tiles() : nullptr;
}

void ClickController::OnClick(int position) {
    BoardTiles* tiles = Tiles();
    if (DialogHoldsBoard() || tiles == nullptr) {
        return;
    }
    _queueIndexQlicks.Enqueue(tiles->KeyAt(position));
    tiles->Highlight(position);
    if (sourcePlayer != nullptr) {
        if (const auto audio = StaticData::GetAudio()) {
            sourcePlayer->PlayClip(audio->TapNumber);
        }
    }
    // The key just queued makes the count 1 on a first tap and 2 on a second, so a lone tap either
    // feeds a booster or stays as half a pair.
    if (_queueIndexQlicks.Count() == 1) {
        if (Armed(BonusName::Bomb)) {
            // The bomb waits for its drag; the highlight stays until the drag clears it.
            _queueIndexQlicks.Dequeue();
        } else if (Armed(BonusName::Clear)) {
            // Taken out before the booster runs, so the tap is not left as half a pair. Armed has
            // already found the instance and its Clear entry non-null.
            _queueIndexQlicks.Dequeue();
            if (GridController* controller = GridController::Instance()) {
                controller->OnBonusRemoveNumbersActivate(
                    BonusController::Instance()->At(BonusName::Clear), position);
            }
        }
        return;
    }
    if (_queueIndexQlicks.Count() != 2) {
        return;
    }
    const CellKey firstKey = _queueIndexQlicks.Dequeue();
    const CellKey secondKey = _queueIndexQlicks.Dequeue();
    // Positions are looked up only now: a cell tapped at 20 is found at 11 if a full row of 9
    // above it has gone since.
    const std::optional<int> first = tiles->Find(firstKey);
    const std::optional<int> second = tiles->Find(secondKey);
    if (!first || !second) {
        // A cell selected before its board was replaced: start the selection over.
        if (second) {
            _queueIndexQlicks.Enqueue(tiles->KeyAt(*second));
        }
        return;
    }
    if (*first == *second) {
        tiles->Unhighlight(*first);
        return;
    }
    tiles->HighlightForHold(*first);
    tiles->HighlightForHold(*second);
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
    // The tile is looked up before aimed_ is cleared; if it is already gone, the rest of the aim
    // still ends.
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

// The queue is emptied even without tiles, and a key whose cell has gone is dropped with nothing
// to unlight.
void ClickController::DropSelection() {
    BoardTiles* tiles = Tiles();
    while (!_queueIndexQlicks.Empty()) {
        const CellKey key = _queueIndexQlicks.Dequeue();
        if (tiles == nullptr) {
            continue;
        }
        if (const std::optional<int> at = tiles->Find(key)) {
            tiles->Unhighlight(*at);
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
    // While the finger stays down off its tile the aim goes on, scrolling still off, so it can
    // move to another tile.
    if ((tile == nullptr || !tile->activate) && FingerUp()) {
        EndAim(false);
    }
}

}  // namespace numbers
