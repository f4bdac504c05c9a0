#include "game/controllers/GridController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusController.h"
#include "game/data/PrefsController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/level/LevelSettings.h"
#include "game/localization/Res.h"
#include "game/score/DynamicScore.h"
#include "game/score/Score.h"
#include "game/scriptables/StaticData.h"
#include "game/tutorial/TutorialController.h"
#include "game/views/CellView.h"
#include "game/views/GridGenerator.h"

namespace numbers {

namespace {

void Play(AudioSourcePlayer* player, AudioData AudioFilesSO::*clip) {
    if (player == nullptr) {
        return;
    }
    if (const auto audio = StaticData::GetAudio()) {
        player->PlayClip((*audio).*clip);
    }
}

Bonus* BonusOn(engine::Button* button) {
    return button != nullptr ? button->GetComponent<Bonus>() : nullptr;
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------------

void GridController::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    _gridGenerator = GetComponent<GridGenerator>();
    savedGrids = SavedGrids{};
    if (undo != nullptr) {
        undo->onClick.AddListener([this] { OnUndoPressed(); });
    }
    if (tip != nullptr) {
        tip->onClick.AddListener([this] { OnTipPressed(); });
    }
    if (restart != nullptr) {
        restart->onClick.AddListener([this] { OnRestartPressed(); });
    }
    if (addNewNumbers != nullptr) {
        addNewNumbers->onClick.AddListener([this] { AddNewNumbers(); });
    }
}

void GridController::Start() {
    StartGame();
}

int GridController::ColumnCount() const {
    const auto* layout =
        GridTransform != nullptr ? GridTransform->GetComponent<engine::GridLayoutGroup>() : nullptr;
    return layout != nullptr ? layout->constraintCount : GridModel::kColumns;
}

GridModel& GridController::SetGridModel(GridModel model) {
    gridModel = std::move(model);
    return gridModel;
}

void GridController::KeepViews(const std::vector<CellView*>& views) {
    _cellViews.clear();
    _cellViews.reserve(views.size());
    for (CellView* view : views) {
        _cellViews.emplace_back(view);
    }
}

void GridController::StartGame() {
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
    PrefsController::SetLevelsReload(PrefsController::LevelsReload() + 1);
}

// ---- Play ------------------------------------------------------------------------------------

void GridController::OnSelectedTwoCells(CellView& cellView1, CellView& cellView2) {
    engine::TweenManager::Get().SetDefaultAutoKill(true);
    if (gridModel.Calculate(cellView1.Index(), cellView2.Index())) {
        Play(sourcePlayer, &AudioFilesSO::CollectPair);
        PlusScore(cellView2.transform().position(), kPairPoints);
        RemoveRow(true);
        RecordSnapshot();
    }
    if (gridModel.CellCount() <= kAddNumbersOnAt && PrefsController::Tutorial() == 1 &&
        addNewNumbers != nullptr) {
        addNewNumbers->set_interactable(true);
    }
}

void GridController::PlusScore(engine::Vec2 spawnTransform, int plusScore) {
    if (DynamicScoreTemplate) {
        engine::GameObject* parent = GridTransform != nullptr ? GridTransform->parent() : nullptr;
        parent = parent != nullptr && parent->parent() != nullptr ? parent->parent() : parent;
        engine::GameObject& label = gameObject().world().Instantiate(DynamicScoreTemplate, parent);
        label.transform().SetPosition(spawnTransform);
        label.transform().localRotation = 0.0F;
        if (auto* floating = label.GetComponent<DynamicScore>()) {
            floating->SetScoreInt(plusScore);
        }
    }
    if (Score* score = Score::Instance()) {
        score->SetScoreInt(score->ScoreInt() + plusScore);
    }
}

void GridController::AddNewNumbers() {
    const std::vector<CellModel*> added = gridModel.AddNewNumbers();
    if (_gridGenerator != nullptr) {
        _gridGenerator->AddNewCellViews(added);
        for (CellModel* cell : added) {
            _cellViews.emplace_back(dynamic_cast<CellView*>(cell->GetView()));
        }
    }
    RecordSnapshot();
    if (gridModel.CellCount() >= kAddNumbersOffAt && addNewNumbers != nullptr) {
        addNewNumbers->set_interactable(false);
    }
}

void GridController::RemoveRow(bool addScore) {
    const std::vector<int> rows = gridModel.FindEmptyRow();
    if (rows.empty()) {
        return;
    }
    // One removal's own bookkeeping: another may start before this one's animations end.
    struct Removal {
        std::size_t rowsToRemove = 0;
        std::size_t rowsFinished = 0;
        float topPosition = 0.0F;
        float cellHeight = 0.0F;
    };
    auto removal = std::make_shared<Removal>();
    removal->rowsToRemove = rows.size();
    if (const auto* layout = GridTransform != nullptr
                                 ? GridTransform->GetComponent<engine::GridLayoutGroup>()
                                 : nullptr) {
        removal->cellHeight = layout->cellSize.y;
    }
    if (!gridModel.Grid.empty()) {
        if (const auto* first = dynamic_cast<const CellView*>(gridModel.Grid[0].GetView())) {
            removal->topPosition = first->transform().localPosition.y;
        }
    }
    const engine::Ref<GridController> self(this);
    auto rowFinished = [self, removal] {
        GridController* controller = self.Get();
        if (controller == nullptr || ++removal->rowsFinished < removal->rowsToRemove) {
            return;
        }
        // Rows go down the screen here (y grows downwards), so row r sits r cells below the top.
        bool moved = false;
        for (CellModel& cell : controller->gridModel.Grid) {
            auto* view = dynamic_cast<CellView*>(cell.GetView());
            if (view == nullptr) {
                continue;
            }
            const int row = view->Index() / GridModel::kColumns;
            view->DoMove({view->transform().localPosition.x,
                          removal->topPosition + removal->cellHeight * static_cast<float>(row)},
                         kSlideSeconds);
            moved = true;
        }
        // Restarting the clip once per moved tile on one source is heard as one sound.
        if (moved) {
            Play(controller->sourcePlayer, &AudioFilesSO::DeleteLine);
        }
        controller->CheckGameEnd();
    };
    for (const int row : rows) {
        SetLayoutEnabled(false);
        SetFitterEnabled(false);
        if (addScore) {
            const int first = GetFirstIndexCellInRow(row);
            engine::Vec2 at;
            if (first < gridModel.CellCount()) {
                if (const auto* view =
                        dynamic_cast<const CellView*>(gridModel.GetCellByIndex(first).GetView())) {
                    at = view->transform().position();
                }
            }
            PlusScore(at, kRowPoints);
        }
        gridModel.DestroyRowView(row, rowFinished);
        gridModel.ChangeIndexAfterRowDestroy(row);
        gridModel.RemoveBadIndex(row);
        --gridModel.Rows;
    }
}

void GridController::CheckGameEnd() {
    if (!gridModel.Grid.empty()) {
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
            lang.CongratsLvlEnd, lang.StartAgain, true);
    }
    savedGrids = SavedGrids{};
    PrefsController::SetLastGrid("");
    PrefsController::SetLevelsComplete(PrefsController::LevelsComplete() + 1);
    if (eventBusSo) {
        eventBusSo->OnComplete.Raise();
    }
}

void GridController::NextLevel() {
    PrefsController::SetTutorialFirsAds(1);
    StartGame();
    const engine::Screen& screen = engine::Screen::Get();
    PlusScore({static_cast<float>(screen.width) / 2.0F, static_cast<float>(screen.height) / 2.0F},
              kLevelPoints);
    if (BonusController* bonuses = BonusController::Instance()) {
        for (Bonus* bonus : bonuses->ListBonus) {
            bonus->SetCount(bonus->Count() + 1);
        }
    }
    RecordSnapshot();
}

// ---- Buttons ---------------------------------------------------------------------------------

void GridController::OnRestartPressed() {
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
            controller->StartGame();
        },
        lang.ReloadLvlConfirm, "", "", lang.GridClearAlert, Languages::Entry(lang.Denial, 1),
        Languages::Entry(lang.Confirmation, 7));
}

void GridController::OnUndoPressed() {
    Bonus* bonus = BonusOn(undo);
    if (bonus != nullptr && bonus->GetActive()) {
        std::optional<GridModel> previous = savedGrids.UndoGridModel();
        OnBonusUndoActivate(bonus, previous ? &*previous : nullptr);
        return;
    }
    OnBonusUndoActivate(bonus, nullptr);
}

void GridController::OnTipPressed() {
    OnBonusTipsActivate(BonusOn(tip), &gridModel);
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

void GridController::OnBonusRemoveNumbersActivate(Bonus* bonus, CellView& cellView) {
    if (bonus != nullptr && bonus->Do()) {
        bonus->Do()(&gridModel, cellView.Index(), nullptr, this, &cellView);
    }
    RemoveRow(false);
    RecordSnapshot();
}

// ---- The saved board -------------------------------------------------------------------------

void GridController::DifferenceBetweenGrid(const GridModel* newGridModel) {
    if (newGridModel == nullptr) {
        return;
    }
    const int n = gridModel.CellCount();
    const int m = newGridModel->CellCount();
    for (int p = n; p < m; ++p) {
        const CellModel& saved = newGridModel->Grid[static_cast<std::size_t>(p)];
        gridModel.AddCell(saved);
        CellModel& cell = gridModel.Grid.back();
        cell.SetView(nullptr);
        if (_gridGenerator != nullptr) {
            CellView& view =
                _gridGenerator->CreateCellViewWithCustomParametrs(cell, saved.Weight(), p);
            _cellViews.emplace_back(&view);
        }
    }
    for (int p = n - 1; p >= m; --p) {
        gridModel.Grid[static_cast<std::size_t>(p)].DestroyCell();
        gridModel.Grid.pop_back();
    }
    gridModel.CalculateRowsCount();
    for (int p = 0; p < m; ++p) {
        CellModel& cell = gridModel.Grid[static_cast<std::size_t>(p)];
        const CellModel& saved = newGridModel->Grid[static_cast<std::size_t>(p)];
        cell.SetValue(saved.Value());
        cell.SetWeight(saved.Weight());
        if (auto* view = dynamic_cast<CellView*>(cell.GetView())) {
            if (saved.Value() == CellModel::kCleared) {
                view->Disable();
            } else {
                view->Enable();
            }
        }
    }
    gridModel.CalculateRowsCount();
}

void GridController::Quit() {
    if (savedGrids.StringListGrid.empty()) {
        RecordSnapshot();
    }
    PrefsController::SetLastGrid(savedGrids.StringListGrid.back());
    SaveBonuses();
    PrefsController::Save();
}

void GridController::SaveBonuses() {
    const BonusController* bonuses = BonusController::Instance();
    if (bonuses == nullptr) {
        return;
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Get();
    for (std::size_t k = 0; k < bonuses->ListBonus.size() && k < 4; ++k) {
        store.SetInt(BonusController::StoreKey(static_cast<BonusName>(k)),
                     bonuses->ListBonus[k]->Count());
    }
}

void GridController::OnApplicationPause(bool paused) {
    if (paused) {
        Quit();
    }
}

void GridController::OnApplicationQuit() {
    Quit();
}

// ---- Pieces for the tiles and the input ------------------------------------------------------

void GridController::RemoveView(const CellView& cell) {
    try {
        for (auto it = _cellViews.begin(); it != _cellViews.end(); ++it) {
            const CellView* view = it->Get();
            if (view != nullptr && view->Index() == cell.Index()) {
                _cellViews.erase(it);
                return;
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("RemoveView failed: ") + e.what());
        throw;
    }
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

void GridController::HideAllHighlights() {
    for (CellModel& cell : gridModel.Grid) {
        if (auto* view = dynamic_cast<CellView*>(cell.GetView())) {
            view->DeactivateImmediate();
        }
    }
}

}  // namespace numbers
