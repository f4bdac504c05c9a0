#include "game/controllers/GridController.h"

#include "engine/core/Application.h"
#include "engine/core/Saturating.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusController.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"

namespace numbers {

// The won level: settled with the move that empties the board, greeted by one dialog, whose
// button deals the next level.

void GridController::CheckGameEnd() {
    if (!gridModel.Grid.empty()) {
        return;
    }
    SettleWin();
    // Every removal that ends checks; overlapping removals end one after another on the same
    // emptied board, which is still one won level and one dialog.
    if (!levelWin_.ClaimDialog()) {
        return;
    }
    if (Alerts* alerts = Alerts::AlertCall()) {
        const Languages& lang = Res::lang();
        const engine::Ref<GridController> self(this);
        alerts->CallWithText(
            "",
            [self] {
                if (GridController* controller = self.Get()) {
                    controller->NextLevel();
                }
            },
            lang.CongratsLvlEnd, lang.StartAgain, true, lang.RewardAllBoosters);
    }
}

void GridController::SettleWin() {
    // The win is settled with the move that emptied the board, not when its last row has
    // faded or its dialog is answered: a kill or a quit in between must find it counted and
    // paid, and the dialog's button then only deals the next board.
    if (!boardDealt_ || !levelWin_.Settle()) {
        return;
    }
    const PrefsController::SaveBatch oneMoment;
    savedGrids = SavedGrids{};
    PrefsController::SetLastGrid("");
    PrefsController::SetLevelsComplete(engine::SaturatingAdd(PrefsController::LevelsComplete(), 1));
    if (eventBusSo) {
        eventBusSo->OnComplete.Raise();
    }
    if (BonusController* bonuses = BonusController::Instance()) {
        for (const engine::Ref<Bonus>& bonus : bonuses->ListBonus) {
            bonus->SetCount(engine::SaturatingAdd(bonus->Count(), 1));
        }
    }
    const engine::Screen& screen = engine::Screen::Get();
    PlusScore({static_cast<float>(screen.width) / 2.0F, static_cast<float>(screen.height) / 2.0F},
              kLevelPoints);
    PrefsController::Save();
}

void GridController::NextLevel() {
    const PrefsController::SaveBatch oneMoment;
    PrefsController::SetTutorialFirsAds(1);
    // The new level's history holds its own board only, whatever was recorded since the win.
    savedGrids = SavedGrids{};
    StartGame();
    RecordSnapshot();
    PrefsController::Save();
    // Counted when the level ended; the player has seen the next board dealt by now.
    if (adsInterstitial_) {
        adsInterstitial_->OnLevelComplete(PrefsController::LevelsComplete());
    }
}

}  // namespace numbers
