/*
 * Sets up the board's controller and deals its boards. Awake prepares the effects and the save
 * hook, Construct takes the ad services, and Start, which needs both done, builds the interstitial
 * policy and makes the first deal. StartGame is also the way to a later deal, such as a restart,
 * and picks either the tutorial board or a fresh level.
 */
#include "game/controllers/GridController.h"

#include "engine/core/Saturating.h"
#include "engine/ui/ScrollRect.h"
#include "game/alerts/Alerts.h"
#include "game/controllers/SceneBoardEffects.h"
#include "game/data/PrefsController.h"
#include "game/level/LevelSettings.h"
#include "game/localization/Res.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/BoardTiles.h"

namespace numbers {

// The board's life: its creation, the deal of each board and the switches of its layout. The
// other jobs live beside this file, as the header lists.

void GridController::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    savedGrids = SavedGrids{};
    effects_ = std::make_shared<SceneBoardEffects>();
    gridModel.SetEffects(effects_);
    if (instance_.Get() == this) {
        // The hook is held outside this object, so it keeps a Ref and looks the controller up at
        // each save instead of capturing a bare pointer.
        const engine::Ref<GridController> self(this);
        PrefsController::SetBeforeSave([self] {
            if (GridController* controller = self.Get()) {
                controller->WriteBoardAndBoosters();
            }
        });
    }
    WireButtons();
    WireTiles();
}

void GridController::Construct(engine::DiContainer& container) {
    adsService_ = container.Resolve<Morvane::Ads::IAdsService>();
    commandAdsFactory_ = container.Resolve<Morvane::Ads::CommandAdsFactory>();
}

void GridController::Start() {
    adsInterstitial_ = std::make_unique<ADs::ModelAdsInterstitial>(adsService_, commandAdsFactory_);
    StartGame();
}

void GridController::OnDestroy() {
    if (BoardTiles* tiles = tiles_.Get()) {
        tiles->Attach(nullptr);
    }
    // Only the controller that owns the hook removes it; a duplicate being destroyed must not stop
    // the board from being saved.
    if (instance_.Get() == this) {
        PrefsController::SetBeforeSave(nullptr);
    }
}

int GridController::ColumnCount() const {
    return GridModel::kColumns;
}

GridModel& GridController::SetGridModel(GridModel model) {
    gridModel = std::move(model);
    // The assignment replaces the whole model, so the effects are attached again after it, not
    // before.
    gridModel.SetEffects(effects_);
    return gridModel;
}

void GridController::StartGame() {
    levelWin_.Rearm();
    boardDealt_ = true;
    // This branch returns early, so a tutorial deal shows no greeting, skips the interstitial
    // policy and leaves the level count alone.
    if (PrefsController::Tutorial() == 0) {
        if (TutorialController* tutorial = TutorialController::Instance()) {
            tutorial->gridController = this;
            tutorial->CreateTutorGridModel();
        } else {
            SetGridModel(TutorialController::TutorBoard());
        }
        if (BoardTiles* tiles = tiles_.Get()) {
            tiles->Deal();
        }
        return;
    }
    if (adsInterstitial_) {
        adsInterstitial_->OnStartGame();
    }
    // The count is raised at the end of this method, so the greeting belongs to the first deal
    // after the tutorial, while it is still 0.
    if (PrefsController::LevelsReload() == 0) {
        if (Alerts* alerts = Alerts::AlertCall()) {
            const Languages& lang = Res::lang();
            alerts->CallWithText("", nullptr, Languages::Entry(lang.Tutorial, 7),
                                 Languages::Entry(lang.Confirmation, 3), false);
        }
    }
    // Stays empty without level settings; an empty list is passed on as null, not as a pointer to
    // no digits.
    const std::vector<int> digits =
        levelSettings != nullptr ? levelSettings->GetGrid() : std::vector<int>{};
    SetGridModel(GridModel(3, ColumnCount(), digits.empty() ? nullptr : &digits));
    if (BoardTiles* tiles = tiles_.Get()) {
        tiles->Deal();
    }
    // Saturating, so a count at its largest value stays there instead of overflowing.
    PrefsController::SetLevelsReload(engine::SaturatingAdd(PrefsController::LevelsReload(), 1));
}

void GridController::SetScrollEnabled(bool enabled) {
    if (GridTransform != nullptr) {
        if (auto* scroll = GridTransform->GetComponentInParent<engine::ScrollRect>()) {
            scroll->set_enabled(enabled);
        }
    }
}

}  // namespace numbers
