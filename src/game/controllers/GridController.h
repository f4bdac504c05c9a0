#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/ads/ModelAdsInterstitial.h"
#include "game/data/SavedGrids.h"
#include "game/model/GridModel.h"
#include "game/model/IBoardEffects.h"
#include "game/scriptables/EventBusSO.h"

namespace numbers {

class AudioSourcePlayer;
class Bonus;
class CellView;
class GridGenerator;
class LevelSettings;

// Runs the game: builds each board and its tiles, takes the selected pairs, awards points,
// removes emptied rows, keeps the undo history, detects a won level and saves the board when
// the application is paused or closed.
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
    engine::Button* restart = nullptr;
    engine::Button* addNewNumbers = nullptr;
    engine::Button* undo = nullptr;
    engine::Button* tip = nullptr;
    AudioSourcePlayer* sourcePlayer = nullptr;
    engine::GameObject* GridTransform = nullptr;
    LevelSettings* levelSettings = nullptr;
    std::shared_ptr<EventBusSO> eventBusSo;

    SavedGrids savedGrids;
    GridModel gridModel;

    static GridController* Instance() { return instance_.Get(); }

    int ColumnCount() const;
    int RowsCount() const { return gridModel.Rows; }
    int GetFirstIndexCellInRow(int row) const { return row * gridModel.Cols; }

    void StartGame();
    void OnSelectedTwoCells(CellView& cellView1, CellView& cellView2);
    void PlusScore(engine::Vec2 spawnTransform, int plusScore);
    void AddNewNumbers();
    void CheckGameEnd();
    void RemoveRow(bool addScore);
    // Turns the live board into the given one, tiles included; nothing when given none.
    void DifferenceBetweenGrid(const GridModel* newGridModel);
    void Quit();
    void SaveBonuses();
    // Runs before every flush of the store, so the stored board and score are one moment.
    void WriteBoardAndBoosters();
    void OnBonusUndoActivate(Bonus* bonus, GridModel* newGridModel);
    void OnBonusTipsActivate(Bonus* bonus, GridModel* newGridModel);
    void OnBonusRemoveNumbersActivate(Bonus* bonus, CellView& cellView);
    // Drops the given tile from the board's tiles, when it is still one of them.
    void RemoveView(const CellView& cell);
    // The tile of the cell at this position; null past the board or once destroyed.
    CellView* TileAt(int position) const;

    // The pieces other components drive.
    GridModel& SetGridModel(GridModel model);
    void RecordSnapshot();
    void SetLayoutEnabled(bool enabled);
    void SetFitterEnabled(bool enabled);
    void SetScrollEnabled(bool enabled);
    void HideAllHighlights();
    std::size_t CellViewCount() const { return _cellViews.size(); }

    void Construct(engine::DiContainer& container) override;
    // The interstitial policy, once the controller has started.
    ADs::ModelAdsInterstitial* AdsInterstitial() const { return adsInterstitial_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void OnUndoPressed();
    void OnTipPressed();
    void OnRestartPressed();
    void NextLevel();
    void KeepViews(std::vector<engine::Ref<CellView>> views);
    // Counts, stores and pays the won level, once, the moment its board is empty.
    void SettleWin();
    void ApplyAddNumbersCap();

    GridGenerator* _gridGenerator = nullptr;
    // The tile of every cell, by the cell's position: kept in step with the board.
    std::vector<engine::Ref<CellView>> _cellViews;
    std::shared_ptr<IBoardEffects> effects_;
    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory_;
    std::unique_ptr<ADs::ModelAdsInterstitial> adsInterstitial_;
    // From the moment the emptied board is seen until the next board is dealt: one win.
    bool levelWon_ = false;
    bool winDialogShown_ = false;
    // Until the application start has put the player's board in place (or a move has been
    // made), a flush must not overwrite the stored board with the fresh one dealt at start.
    bool boardIsPlayers_ = false;
    // No board before the first deal: a quit that early has nothing to store or to win.
    bool boardDealt_ = false;
    static inline engine::Ref<GridController> instance_;
};

}  // namespace numbers
