#include "game/controllers/GridController.h"

#include "engine/core/Saturating.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/alerts/Alerts.h"
#include "game/controllers/SceneBoardEffects.h"
#include "game/data/PrefsController.h"
#include "game/level/LevelSettings.h"
#include "game/localization/Res.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/GridGenerator.h"

namespace numbers {

// The board's life: its creation, the deal of each board and the switches of its layout. The
// other jobs live beside this file, as the header lists.

void GridController::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    _gridGenerator = GetComponent<GridGenerator>();
    savedGrids = SavedGrids{};
    effects_ = std::make_shared<SceneBoardEffects>();
    gridModel.SetEffects(effects_);
    if (instance_.Get() == this) {
        const engine::Ref<GridController> self(this);
        PrefsController::SetBeforeSave([self] {
            if (GridController* controller = self.Get()) {
                controller->WriteBoardAndBoosters();
            }
        });
    }
    WireButtons();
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
    if (instance_.Get() == this) {
        PrefsController::SetBeforeSave(nullptr);
    }
}

int GridController::ColumnCount() const {
    const auto* layout =
        GridTransform != nullptr ? GridTransform->GetComponent<engine::GridLayoutGroup>() : nullptr;
    return layout != nullptr ? layout->constraintCount : GridModel::kColumns;
}

GridModel& GridController::SetGridModel(GridModel model) {
    gridModel = std::move(model);
    gridModel.SetEffects(effects_);
    return gridModel;
}

void GridController::StartGame() {
    levelWin_.Rearm();
    boardDealt_ = true;
    auto pairHandler = [this](CellView& a, CellView& b) { OnSelectedTwoCells(a, b); };
    if (PrefsController::Tutorial() == 0) {
        if (TutorialController* tutorial = TutorialController::Instance()) {
            tutorial->gridController = this;
            tutorial->CreateTutorGridModel();
        } else {
            SetGridModel(TutorialController::TutorBoard());
        }
        if (_gridGenerator != nullptr) {
            KeepViews(_gridGenerator->GenerateCellViews(gridModel, pairHandler));
        }
        return;
    }
    if (adsInterstitial_) {
        adsInterstitial_->OnStartGame();
    }
    if (PrefsController::LevelsReload() == 0) {
        if (Alerts* alerts = Alerts::AlertCall()) {
            const Languages& lang = Res::lang();
            alerts->CallWithText("", nullptr, Languages::Entry(lang.Tutorial, 7),
                                 Languages::Entry(lang.Confirmation, 3), false);
        }
    }
    const std::vector<int> digits =
        levelSettings != nullptr ? levelSettings->GetGrid() : std::vector<int>{};
    SetGridModel(GridModel(3, ColumnCount(), digits.empty() ? nullptr : &digits));
    if (_gridGenerator != nullptr) {
        KeepViews(_gridGenerator->GenerateCellViews(gridModel, pairHandler));
    }
    PrefsController::SetLevelsReload(engine::SaturatingAdd(PrefsController::LevelsReload(), 1));
}

void GridController::SetLayoutEnabled(bool enabled) {
    if (GridTransform != nullptr) {
        if (auto* layout = GridTransform->GetComponent<engine::GridLayoutGroup>()) {
            layout->set_enabled(enabled);
        }
    }
}

void GridController::SetFitterEnabled(bool enabled) {
    if (GridTransform != nullptr) {
        if (auto* fitter = GridTransform->GetComponent<engine::ContentSizeFitter>()) {
            fitter->set_enabled(enabled);
        }
    }
}

void GridController::SetScrollEnabled(bool enabled) {
    if (GridTransform != nullptr) {
        if (auto* scroll = GridTransform->GetComponentInParent<engine::ScrollRect>()) {
            scroll->set_enabled(enabled);
        }
    }
}

}  // namespace numbers
