#include "game/controllers/GridController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/io/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/achievements/NearestAchive.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/SceneBoardEffects.h"
#include "game/data/BoardText.h"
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

void GridController::RecordSnapshot() {
    boardIsPlayers_ = true;
    // Every move ends here, so a move that empties the board settles its win in its own flush.
    // The emptied board is never a snapshot: an undo that brought it back would let the next
    // move win the level again.
    if (gridModel.Grid.empty()) {
        SettleWin();
        return;
    }
    savedGrids.UpdateListGrid(gridModel);
}

void GridController::KeepViews(std::vector<engine::Ref<CellView>> views) {
    _cellViews = std::move(views);
}

CellView* GridController::TileAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _cellViews.size()) {
        return nullptr;
    }
    return _cellViews[static_cast<std::size_t>(position)].Get();
}

void GridController::StartGame() {
    levelWon_ = false;
    winDialogShown_ = false;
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

// ---- Play ------------------------------------------------------------------------------------

void GridController::OnSelectedTwoCells(CellView& cellView1, CellView& cellView2) {
    engine::TweenManager::Get().SetDefaultAutoKill(true);
    const PrefsController::SaveBatch oneMoment;
    if (gridModel.Calculate(cellView1.Index(), cellView2.Index())) {
        boardIsPlayers_ = true;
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
        score->Add(plusScore);
    }
    if (NearestAchive* bar = NearestAchive::Instance()) {
        bar->LocalScore += static_cast<float>(plusScore);
    }
}

void GridController::AddNewNumbers() {
    // An emptied board is a won level whose last row may still fade: nothing is left to add.
    if (gridModel.Grid.empty()) {
        return;
    }
    const PrefsController::SaveBatch oneMoment;
    const std::vector<CellModel*> added = gridModel.AddNewNumbers();
    if (_gridGenerator != nullptr) {
        for (const engine::Ref<CellView>& view : _gridGenerator->AddNewCellViews(added)) {
            _cellViews.push_back(view);
        }
    }
    RecordSnapshot();
    ApplyAddNumbersCap();
    // A move that earns no points flushes nothing by itself; a kill must not take it back.
    PrefsController::Save();
}

void GridController::ApplyAddNumbersCap() {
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
    if (const CellView* first = TileAt(0)) {
        removal->topPosition = first->transform().localPosition.y;
    }
    const engine::Ref<GridController> self(this);
    auto rowFinished = [self, removal] {
        GridController* controller = self.Get();
        if (controller == nullptr || ++removal->rowsFinished < removal->rowsToRemove) {
            return;
        }
        // Rows go down the screen here (y grows downwards), so row r sits r cells below the top.
        bool moved = false;
        for (const engine::Ref<CellView>& tile : controller->_cellViews) {
            CellView* view = tile.Get();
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
        const int first = GetFirstIndexCellInRow(row);
        engine::Vec2 at;
        if (const CellView* view = TileAt(first)) {
            at = view->transform().position();
        }
        const auto rowTiles = std::min(_cellViews.size(), static_cast<std::size_t>(first));
        const auto rowEnd = std::min(_cellViews.size(),
                                     rowTiles + static_cast<std::size_t>(gridModel.RowLength(row)));
        gridModel.DestroyRowView(row, rowFinished);
        gridModel.ChangeIndexAfterRowDestroy(row);
        gridModel.RemoveBadIndex(row);
        --gridModel.Rows;
        // The fading tiles are the row removal's now; the board's tiles close up like its cells.
        _cellViews.erase(_cellViews.begin() + static_cast<std::ptrdiff_t>(rowTiles),
                         _cellViews.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        // Points after the row has left the board: a flush they cause stores the board without it.
        if (addScore) {
            PlusScore(at, kRowPoints);
        }
    }
}

void GridController::CheckGameEnd() {
    if (!gridModel.Grid.empty()) {
        return;
    }
    SettleWin();
    // Every removal that ends checks; overlapping removals end one after another on the same
    // emptied board, which is still one won level and one dialog.
    if (winDialogShown_) {
        return;
    }
    winDialogShown_ = true;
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
}

void GridController::SettleWin() {
    // The win is settled with the move that emptied the board, not when its last row has
    // faded or its dialog is answered: a kill or a quit in between must find it counted and
    // paid, and the dialog's button then only deals the next board.
    if (levelWon_ || !boardDealt_) {
        return;
    }
    levelWon_ = true;
    const PrefsController::SaveBatch oneMoment;
    savedGrids = SavedGrids{};
    PrefsController::SetLastGrid("");
    PrefsController::SetLevelsComplete(engine::SaturatingAdd(PrefsController::LevelsComplete(), 1));
    if (eventBusSo) {
        eventBusSo->OnComplete.Raise();
    }
    if (BonusController* bonuses = BonusController::Instance()) {
        for (Bonus* bonus : bonuses->ListBonus) {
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

// ---- Buttons ---------------------------------------------------------------------------------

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
    const PrefsController::SaveBatch oneMoment;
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
    boardIsPlayers_ = true;
    boardDealt_ = true;
    const int n = gridModel.CellCount();
    const int m = newGridModel->CellCount();
    _cellViews.resize(static_cast<std::size_t>(n));
    for (int p = n; p < m; ++p) {
        const CellModel& saved = newGridModel->Grid[static_cast<std::size_t>(p)];
        gridModel.AddCell(saved);
        CellModel& cell = gridModel.Grid.back();
        cell.SetView(nullptr);
        if (_gridGenerator != nullptr) {
            CellView& view =
                _gridGenerator->CreateCellViewWithCustomParametrs(cell, saved.Weight(), p);
            _cellViews.emplace_back(&view);
        } else {
            _cellViews.emplace_back();
        }
    }
    for (int p = n - 1; p >= m; --p) {
        gridModel.Grid[static_cast<std::size_t>(p)].DestroyCell();
        gridModel.Grid.pop_back();
    }
    _cellViews.resize(static_cast<std::size_t>(m));
    gridModel.CalculateRowsCount();
    for (int p = 0; p < m; ++p) {
        CellModel& cell = gridModel.Grid[static_cast<std::size_t>(p)];
        const CellModel& saved = newGridModel->Grid[static_cast<std::size_t>(p)];
        cell.SetValue(saved.Value());
        cell.SetWeight(saved.Weight());
        if (CellView* view = TileAt(p)) {
            if (saved.Value() == CellModel::kCleared) {
                view->Disable();
            } else {
                view->Enable();
            }
        }
    }
    gridModel.CalculateRowsCount();
    // A board restored at the size where adding stops must not be doubled again.
    ApplyAddNumbersCap();
}

void GridController::Quit() {
    if (!boardDealt_) {
        PrefsController::Save();  // the stored board stays as it is
        return;
    }
    // A board emptied but still fading is won now: its dialog waits for the player's return.
    CheckGameEnd();
    if (gridModel.Grid.empty()) {
        // What is left is an empty board, stored as such; the next start deals a new level.
        PrefsController::SetLastGrid(BoardText::Write(gridModel));
    } else if (savedGrids.StringListGrid.empty()) {
        RecordSnapshot();
    }
    boardIsPlayers_ = true;
    PrefsController::Save();  // writes the board on screen and the boosters first
}

void GridController::WriteBoardAndBoosters() {
    // Boosters earned before the first move (an ad, a reward) are the player's as well; the
    // inventory writes only counts it has loaded.
    SaveBonuses();
    if (!boardIsPlayers_) {
        return;
    }
    // An emptied board is a won level, stored when it was won (as "") and again by a pause or
    // a quit (as the empty board's text); both read back as no saved board.
    if (gridModel.Grid.empty()) {
        return;
    }
    // The board on screen, not the newest snapshot: a restart empties the history, and a
    // snapshot taken before its "yes" describes the old board.
    PrefsController::SetLastGrid(BoardText::Write(gridModel));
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
    if (adsInterstitial_) {
        adsInterstitial_->OnQuit();
    }
}

// ---- Pieces for the tiles and the input ------------------------------------------------------

void GridController::RemoveView(const CellView& cell) {
    try {
        // A board tile sits at its own Index. A fading tile of a removed row has left the list
        // already, though its shifted Index may name a live tile's place: only the tile itself
        // is dropped.
        const int position = cell.Index();
        if (TileAt(position) != &cell) {
            return;
        }
        const auto at = static_cast<std::size_t>(position);
        if (at + 1 == _cellViews.size()) {
            _cellViews.pop_back();
        } else {
            _cellViews[at] = engine::Ref<CellView>{};  // the others keep their positions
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
    for (const engine::Ref<CellView>& tile : _cellViews) {
        if (CellView* view = tile.Get()) {
            view->DeactivateImmediate();
        }
    }
}

}  // namespace numbers
