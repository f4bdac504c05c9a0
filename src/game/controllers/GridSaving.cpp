#include "game/controllers/GridController.h"

#include "engine/io/KeyValueStore.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusController.h"
#include "game/data/BoardText.h"
#include "game/data/PrefsController.h"
#include "game/views/BoardTiles.h"

namespace numbers {

// The undo history and saving: every move's snapshot, a board brought back by an undo or from
// the store, and the board written with the score before every flush, at a pause and at a quit.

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

void GridController::DifferenceBetweenGrid(const GridModel* newGridModel) {
    if (newGridModel == nullptr) {
        return;
    }
    boardIsPlayers_ = true;
    boardDealt_ = true;
    const int n = gridModel.CellCount();
    const int m = newGridModel->CellCount();
    for (int p = n; p < m; ++p) {
        gridModel.AddCell(newGridModel->Grid[static_cast<std::size_t>(p)]);
    }
    if (m < n) {
        gridModel.Grid.resize(static_cast<std::size_t>(m));
    }
    gridModel.CalculateRowsCount();
    for (int p = 0; p < m; ++p) {
        CellModel& cell = gridModel.Grid[static_cast<std::size_t>(p)];
        const CellModel& saved = newGridModel->Grid[static_cast<std::size_t>(p)];
        cell.SetValue(saved.Value());
        cell.SetWeight(saved.Weight());
    }
    gridModel.CalculateRowsCount();
    // The cells both boards share keep their records; none stays lit or locked.
    if (BoardTiles* tiles = tiles_.Get()) {
        tiles->Restored(std::min(n, m));
    }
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
    // The board on screen, not simply the newest snapshot: a restart empties the history, and
    // a snapshot taken before its "yes" describes the old board. When the snapshot is this
    // board's own (the move just recorded it), its text is taken as it is.
    if (const std::string* recorded = savedGrids.NewestIfItIs(gridModel)) {
        PrefsController::SetLastGrid(*recorded);
        return;
    }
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

}  // namespace numbers
