#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "game/model/GridModel.h"
#include "game/views/CellLook.h"
#include "game/views/CellRecord.h"

namespace numbers {

class CellView;

// The board as one view. Every cell has a plain record beside its model (highlight, lock, slide);
// tile objects exist only for the rows in view plus a margin, taken from a pool and bound to a
// cell as the board scrolls, grows, shrinks or slides, and put back when they leave the view.
// A removed row fades on pooled tiles of its own while the cells below wait, then slide up.
// Cells sit in reading order over nine columns from the top, like a grid layout's.
//
// It lays out its object's children, so it runs in the UI's layout step: before the frame's
// input and again just before drawing, after everything the frame changed.
class BoardTiles final : public engine::LayoutGroup {
  public:
    static constexpr int kColumns = GridModel::kColumns;

    // Design data.
    engine::Vec2 cellSize{100.0F, 100.0F};
    engine::Vec2 spacing;
    engine::Template tileTemplate;
    // Rows bound above and below the view, so a scroll's first frame has its tiles ready.
    int marginRows = 2;
    // A tap on a tile that stands for a cell, with the cell's position.
    std::function<void(int position)> onCellClicked;

    // The board whose cells are shown; null shows none. It must outlive this view or be
    // detached first.
    void Attach(const GridModel* model);
    // A new board: every cell gets a fresh record and every tile goes back to the pool.
    void Deal();
    // A board put back (an undo, the saved board): the first `kept` cells keep their records,
    // the rest are new, no cell stays highlighted or locked, and no fade or slide goes on.
    void Restored(int kept);
    // Cells from `first` on, with these digits, have just left the model: their row fades where
    // it was, and every later cell is held where it stands until SlideHome.
    void RowRemoved(int first, const std::vector<int>& digits);
    // The held cells ease to their places on the layout.
    void SlideHome();

    // ---- Records
    int CellCount() const { return static_cast<int>(records_.size()); }
    CellKey KeyAt(int position) const;
    // Where the keyed cell is now; none once it has left the board or the board was dealt anew.
    std::optional<int> Find(const CellKey& key) const;
    void Highlight(int position);
    // Lit as the hint's pair: lit like a choice, and told apart from one in high contrast. A
    // tap that selects the cell makes it the player's choice.
    void Hint(int position);
    // The highlight goes after its hold, unless the cell is lit again in between.
    void HighlightForHold(int position);
    void Unhighlight(int position);
    void UnhighlightAll();
    void SetLocked(int position, bool locked);
    bool IsHighlighted(int position) const;
    // Live, not locked and not fading: a tap on it counts.
    bool IsInteractable(int position) const;

    // ---- Places
    // The cell's rectangle on screen, on the board's layout (with its slide), in view or not.
    engine::Rect CellWorldRect(int position) const;
    // The tile bound to the cell now; null when the cell is out of view (or past the board).
    CellView* TileAt(int position) const;
    // Tiles bound to cells, and tile objects alive (bound, fading or pooled).
    std::size_t BoundTileCount() const;
    std::size_t TileObjectCount() const;
    // Tiles showing the fade of removed rows.
    std::size_t FadingTileCount() const;
    // The most tile objects this view may hold at once: twice the rows it binds (cells and the
    // fades of removed rows) plus the rows a slide holds in view; a pool never grows past it.
    std::size_t TileBudget() const;
    // The rows bound now, [first, last).
    std::pair<int, int> BoundRows() const { return {firstRow_, lastRow_}; }

    // Binds the tiles for the view and shows every bound tile's look now.
    void Refresh();

    engine::Vec2 PreferredSize() const override;
    void ApplyLayout() override;
    void OnDestroy() override;

  private:
    struct FadingRow {
        double startedAt = 0.0;
        float top = 0.0F;  // local y of the row's top edge
        std::vector<int> digits;
        std::vector<engine::Ref<CellView>> tiles;
    };

    double Now() const;
    CellRecord FreshRecord();
    void SyncRecords();
    engine::Vec2 Origin() const;
    engine::Vec2 Step() const { return cellSize + spacing; }
    float RowTop(int row) const;
    // The local y range in view (the whole board when there is no scroll view).
    std::pair<float, float> VisibleRange() const;
    void FitContent();
    void Place(CellView& tile, float top, int column) const;
    void BindCells(int first, int last);
    void ShowFadingRows(float viewTop, float viewBottom);
    CellView& Acquire();
    void Release(CellView& tile);
    void ReleaseBound();
    // No removed row fades and no cell is held or sliding any more.
    void DropMotion();
    int WindowRows() const;
    void TrimPool();

    const GridModel* model_ = nullptr;
    std::vector<CellRecord> records_;
    std::uint32_t nextSerial_ = 1;
    std::vector<FadingRow> fading_;
    // The tiles bound to cells [boundFirst_, boundFirst_ + bound_.size()), in order.
    int boundFirst_ = 0;
    std::vector<engine::Ref<CellView>> bound_;
    std::vector<engine::Ref<CellView>> rebound_;  // the next bind's, kept for its storage
    std::vector<engine::Ref<CellView>> pool_;
    TilePalette palette_;
    bool paletteKnown_ = false;
    float heldHeight_ = 0.0F;
    float heldSlide_ = 0.0F;  // the farthest any held cell is drawn below its place
    double heldUntil_ = CellRecord::kNever;
    int firstRow_ = 0;
    int lastRow_ = 0;
};

}  // namespace numbers
