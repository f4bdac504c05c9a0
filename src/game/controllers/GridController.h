#pragma once

#include <memory>
#include <optional>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/ads/ModelAdsInterstitial.h"
#include "game/controllers/LevelWin.h"
#include "game/data/SavedGrids.h"
#include "game/model/GridModel.h"
#include "game/model/IBoardEffects.h"
#include "game/scriptables/EventBusSO.h"

namespace numbers {

class AudioSourcePlayer;
class Bonus;
class BoardTiles;
class CellView;
class LevelSettings;

// Runs the game on the board. Its jobs live one to a file, all in this folder:
//   GridController.cpp  the board's life: creation, the deal of each board, the layout switches
//   GridTiles.cpp       the board's view: its cells' records and the tiles in view
//   GridMoves.cpp       a selected pair, the points it earns, added numbers, emptied rows
//   GridSaving.cpp      the undo history, a restored board, the store's board at a flush, pause
//                       and quit
//   GridWin.cpp         the won level, its dialog and the next level's deal (state: LevelWin.h)
//   GridButtons.cpp     the restart, undo, hint and add-numbers buttons, and the boosters
class GridController final : public engine::Component, public engine::IInjectable {
  public:
    static constexpr int kAddNumbersOffAt = 3456;  // cells at which adding numbers switches off
    static constexpr int kAddNumbersOnAt = 1728;   // cells at or below which it comes back
    static constexpr int kPairPoints = 30;
    static constexpr int kRowPoints = 50;
    static constexpr int kLevelPoints = 500;
    static constexpr float kSlideSeconds = 0.2F;

    // Design data.
    engine::Template DynamicScoreTemplate;
    engine::Ref<engine::Button> restart;
    engine::Ref<engine::Button> addNewNumbers;
    engine::Ref<engine::Button> undo;
    engine::Ref<engine::Button> tip;
    engine::Ref<AudioSourcePlayer> sourcePlayer;
    engine::Ref<engine::GameObject> GridTransform;
    engine::Ref<LevelSettings> levelSettings;
    std::shared_ptr<EventBusSO> eventBusSo;

    SavedGrids savedGrids;
    GridModel gridModel;

    static GridController* Instance() { return instance_.Get(); }

    // ---- The board's life (GridController.cpp)
    void Construct(engine::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The interstitial policy, once the controller has started.
    ADs::ModelAdsInterstitial* AdsInterstitial() const { return adsInterstitial_.get(); }
    void StartGame();
    GridModel& SetGridModel(GridModel model);
    int ColumnCount() const;
    int RowsCount() const { return gridModel.Rows; }
    int GetFirstIndexCellInRow(int row) const { return row * gridModel.Cols; }
    void SetScrollEnabled(bool enabled);

    // ---- The board's view (GridTiles.cpp)
    // The cells' records and the tiles in view; null before Awake or without a board view.
    BoardTiles* Tiles() const { return tiles_.Get(); }
    // The tile bound to the cell at this position; null past the board or out of view.
    CellView* TileAt(int position) const;
    void HideAllHighlights();
    // Tiles bound to cells now (the rows in view and their margin).
    std::size_t CellViewCount() const;

    // ---- The moves (GridMoves.cpp)
    void OnSelectedTwoCells(int position1, int position2);
    void PlusScore(engine::Vec2 spawnTransform, int plusScore);
    void AddNewNumbers();
    void RemoveRow(bool addScore);

    // ---- The undo history and saving (GridSaving.cpp)
    void RecordSnapshot();
    // Turns the live board into the given one, tiles included; nothing when given none.
    void DifferenceBetweenGrid(const GridModel* newGridModel);
    // Runs before every flush of the store, so the stored board and score are one moment.
    void WriteBoardAndBoosters();
    void SaveBonuses();
    void Quit();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- The win (GridWin.cpp)
    void CheckGameEnd();

    // ---- The buttons and boosters (GridButtons.cpp)
    void OnBonusUndoActivate(Bonus* bonus, GridModel* newGridModel);
    void OnBonusTipsActivate(Bonus* bonus, GridModel* newGridModel);
    void OnBonusRemoveNumbersActivate(Bonus* bonus, int position);

  private:
    // The board's view.
    void WireTiles();
    // The moves.
    void ApplyAddNumbersCap();
    // The win.
    // Counts, stores and pays the won level, once, the moment its board is empty.
    void SettleWin();
    void NextLevel();
    // The buttons.
    void WireButtons();
    void OnUndoPressed();
    void OnTipPressed();
    void OnRestartPressed();

    // The board's life and its view.
    engine::Ref<BoardTiles> tiles_;
    std::shared_ptr<IBoardEffects> effects_;
    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory_;
    std::unique_ptr<ADs::ModelAdsInterstitial> adsInterstitial_;
    // No board before the first deal: a quit that early has nothing to store or to win.
    bool boardDealt_ = false;
    // Saving: until the application start has put the player's board in place (or a move has
    // been made), a flush must not overwrite the stored board with the fresh one dealt at start.
    bool boardIsPlayers_ = false;
    // The win: from the moment the emptied board is seen until the next board is dealt, one win.
    LevelWin levelWin_;
    static inline engine::Ref<GridController> instance_;
};

}  // namespace numbers
