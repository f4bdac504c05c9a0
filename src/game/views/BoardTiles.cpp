/*
 * Draws the board with a limited set of pooled tiles. Refresh is the centre: it matches records_
 * to the model, fits the height, finds the rows in view, binds tiles to their cells and draws the
 * rows that still fade. Removing a row takes two calls, RowRemoved and then SlideHome; in between,
 * the later cells stay drawn where they were. Motion is not stepped: looks are computed from
 * stored start times and the current time.
 */
#include "game/views/BoardTiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/utils/Wait.h"
#include "game/views/CellView.h"

namespace numbers {

namespace {

// Rounds up so that a partly filled row counts: with nine columns, 10 cells give (10 + 8) / 9 = 2
// rows, and 0 cells give none.
int RowsFor(int cells) {
    return (cells + BoardTiles::kColumns - 1) / BoardTiles::kColumns;
}

}  // namespace

// ---- The board and its records ---------------------------------------------------------------

void BoardTiles::Attach(const GridModel* model) {
    model_ = model;
    Deal();
}

double BoardTiles::Now() const {
    return gameObject().world().time().time();
}

CellRecord BoardTiles::FreshRecord() {
    CellRecord record;
    record.serial = nextSerial_++;
    if (nextSerial_ == 0) {
        nextSerial_ = 1;  // 0 is no cell's
    }
    return record;
}

void BoardTiles::SyncRecords() {
    // The moves keep the records in step with the cells; anything else that resized the board
    // gets plain records for its new cells rather than a view that reads past its end.
    const std::size_t cells = model_ != nullptr ? model_->Grid.size() : 0;
    if (records_.size() > cells) {
        records_.resize(cells);
    }
    while (records_.size() < cells) {
        records_.push_back(FreshRecord());
    }
}

// Clearing the records makes Refresh build them all again with new serials. Releasing the bound
// tiles keeps BindCells from carrying a press over to the new board.
void BoardTiles::Deal() {
    records_.clear();
    DropMotion();
    ReleaseBound();
    Refresh();
}

// Leaves slideFrom in the records alone, so the caller must see to it: Deal clears the records and
// Restored zeroes the field.
void BoardTiles::DropMotion() {
    for (FadingRow& row : fading_) {
        for (const engine::Ref<CellView>& tile : row.tiles) {
            if (CellView* view = tile.Get()) {
                Release(*view);
            }
        }
    }
    fading_.clear();
    heldHeight_ = 0.0F;
    heldUntil_ = CellRecord::kNever;
    heldSlide_ = 0.0F;
}

void BoardTiles::Restored(int kept) {
    const auto keep = static_cast<std::size_t>(std::max(0, kept));
    if (records_.size() > keep) {
        records_.resize(keep);
    }
    for (CellRecord& record : records_) {
        record.highlighted = false;
        record.highlightEndsAt = CellRecord::kNever;
        record.locked = false;
        record.slideFrom = 0.0F;
        record.slideStartsAt = CellRecord::kNever;
    }
    // The board put back is shown as it is: a fade or a slide still running belonged to the
    // board it replaces, and would draw its rows over the restored ones.
    DropMotion();
    Refresh();
}

// Expects the model to have lost the row already while records_ still has it. A Refresh in between
// would let SyncRecords cut records from the board's end instead, and highlights, locks and
// serials would end up on the wrong cells.
void BoardTiles::RowRemoved(int first, const std::vector<int>& digits) {
    const auto length = static_cast<int>(digits.size());
    if (model_ == nullptr || first < 0 || length <= 0 || first >= CellCount()) {
        return;
    }
    const int end = std::min(CellCount(), first + length);
    const double now = Now();
    FadingRow row;
    row.startedAt = now;
    row.top = RowTop(first / kColumns) +
              CellLooks::SlideOffset(records_[static_cast<std::size_t>(first)], now);
    row.digits = digits;
    fading_.push_back(std::move(row));
    // The content keeps its height until the slide is over: shrunk now, a scroll view at the
    // bottom would jump before the cells below have moved.
    heldHeight_ = std::max(heldHeight_, transform().size.y);
    // Cancels the end set by an earlier SlideHome, so FitContent keeps the held height until
    // SlideHome runs again.
    heldUntil_ = CellRecord::kNever;

    records_.erase(records_.begin() + first, records_.begin() + end);
    const float rowStep = Step().y;
    // Grows by one step per removal and is not lowered as the cells slide, so it is an upper limit
    // for their offsets until FitContent resets it.
    heldSlide_ += rowStep;
    for (auto p = static_cast<std::size_t>(first); p < records_.size(); ++p) {
        CellRecord& record = records_[p];
        // The cell's place is now one row higher, so one more step of offset leaves it drawn where
        // it was. With a step of 100, a resting cell at 300 gets place 200 and offset 100. A cell
        // caught in mid-slide goes on from what is left of its offset.
        record.slideFrom = CellLooks::SlideOffset(record, now) + rowStep;
        record.slideStartsAt = CellRecord::kNever;
    }
    // Bound tiles follow their cells; the removed row's own go back (its fade has tiles of its
    // own), so nothing shows a cell that is gone.
    for (const engine::Ref<CellView>& ref : bound_) {
        CellView* tile = ref.Get();
        if (tile == nullptr) {
            continue;
        }
        // With first 9 and end 18, the tile of cell 20 now belongs to cell 11. The tiles keep
        // their old slots in bound_ until Refresh sorts them by Index.
        if (tile->Index() >= end) {
            tile->BindToCell(tile->Index() - (end - first));
        } else if (tile->Index() >= first) {
            tile->Unbind();
        }
    }
    Refresh();
}

void BoardTiles::SlideHome() {
    const double now = Now();
    for (CellRecord& record : records_) {
        if (record.slideStartsAt == CellRecord::kNever) {
            record.slideStartsAt = now;
        }
    }
    heldUntil_ = now + CellLooks::kSlideSeconds;
    // The loop may rest between frames that draw nothing new: the slide's end is a frame too.
    Wait::ForSeconds(*this, static_cast<float>(CellLooks::kSlideSeconds), [] {});
}

CellKey BoardTiles::KeyAt(int position) const {
    if (position < 0 || position >= CellCount()) {
        return {};
    }
    return {position, records_[static_cast<std::size_t>(position)].serial};
}

// The serial decides, because after a removal another cell may stand at the old position. That
// position is tried first, then those above it: a key for 30 is found at 21 once a full row above
// has gone.
std::optional<int> BoardTiles::Find(const CellKey& key) const {
    if (key.serial == 0) {
        return std::nullopt;
    }
    if (key.position >= 0 && key.position < CellCount() &&
        records_[static_cast<std::size_t>(key.position)].serial == key.serial) {
        return key.position;
    }
    // Rows above it went: a cell only ever moves towards the top.
    for (int p = std::min(key.position, CellCount() - 1); p >= 0; --p) {
        if (records_[static_cast<std::size_t>(p)].serial == key.serial) {
            return p;
        }
    }
    return std::nullopt;
}

// Also cancels a hold set by HighlightForHold, so a cell lit again before the hold runs out stays
// lit.
void BoardTiles::Highlight(int position) {
    if (position < 0 || position >= CellCount()) {
        return;
    }
    CellRecord& record = records_[static_cast<std::size_t>(position)];
    record.highlighted = true;
    record.hinted = false;
    record.highlightEndsAt = CellRecord::kNever;
}

void BoardTiles::Hint(int position) {
    // Has to come first, because Highlight clears the hinted flag.
    Highlight(position);
    if (position >= 0 && position < CellCount()) {
        records_[static_cast<std::size_t>(position)].hinted = true;
    }
}

void BoardTiles::HighlightForHold(int position) {
    if (position < 0 || position >= CellCount()) {
        return;
    }
    CellRecord& record = records_[static_cast<std::size_t>(position)];
    if (!record.highlighted) {
        return;
    }
    // The highlighted flag stays set. The end takes effect when a look is computed with a later
    // time, so the callback below can be empty.
    record.highlightEndsAt = Now() + CellLooks::kHighlightHold;
    // Nothing moves during the hold; the loop still needs a frame when it ends.
    Wait::ForSeconds(*this, static_cast<float>(CellLooks::kHighlightHold), [] {});
}

void BoardTiles::Unhighlight(int position) {
    if (position >= 0 && position < CellCount()) {
        records_[static_cast<std::size_t>(position)].highlighted = false;
    }
}

void BoardTiles::UnhighlightAll() {
    for (CellRecord& record : records_) {
        record.highlighted = false;
    }
}

void BoardTiles::SetLocked(int position, bool locked) {
    if (position >= 0 && position < CellCount()) {
        CellRecord& record = records_[static_cast<std::size_t>(position)];
        record.locked = locked;
        record.highlighted = false;
    }
}

// Asks the function that also draws the tile, so a cleared or locked cell is not highlighted
// whatever its record says. The model's count is checked too, since records_ may be longer until
// the next Refresh.
bool BoardTiles::IsHighlighted(int position) const {
    if (model_ == nullptr || position < 0 || position >= CellCount() ||
        position >= model_->CellCount()) {
        return false;
    }
    const CellLook look =
        CellLooks::OnBoard(model_->GetCellByIndex(position),
                           records_[static_cast<std::size_t>(position)], Now(), palette_);
    return look.backgroundShown;
}

bool BoardTiles::IsInteractable(int position) const {
    if (model_ == nullptr || position < 0 || position >= CellCount() ||
        position >= model_->CellCount()) {
        return false;
    }
    return CellLooks::OnBoard(model_->GetCellByIndex(position),
                              records_[static_cast<std::size_t>(position)], Now(), palette_)
        .interactable;
}

// ---- Places ----------------------------------------------------------------------------------

engine::Vec2 BoardTiles::Origin() const {
    const engine::Transform& self = transform();
    return {-self.size.x * self.pivot.x + padding.left, -self.size.y * self.pivot.y + padding.top};
}

float BoardTiles::RowTop(int row) const {
    return Origin().y + static_cast<float>(row) * Step().y;
}

// Computed from the layout, so no tile is needed. A position past the last cell gets the place it
// would have, without a slide.
engine::Rect BoardTiles::CellWorldRect(int position) const {
    if (position < 0) {
        return {};
    }
    const int column = position % kColumns;
    float top = RowTop(position / kColumns);
    if (position < CellCount()) {
        top += CellLooks::SlideOffset(records_[static_cast<std::size_t>(position)], Now());
    }
    const engine::Transform& self = transform();
    const engine::Vec2 scale = self.lossyScale();
    const engine::Vec2 local{Origin().x + static_cast<float>(column) * Step().x, top};
    const engine::Vec2 corner = self.position() + local * scale;
    return {corner.x, corner.y, cellSize.x * scale.x, cellSize.y * scale.y};
}

CellView* BoardTiles::TileAt(int position) const {
    const int slot = position - boundFirst_;
    if (slot < 0 || slot >= static_cast<int>(bound_.size())) {
        return nullptr;
    }
    CellView* tile = bound_[static_cast<std::size_t>(slot)].Get();
    // RowRemoved renumbers tiles while they still sit in their old slots, so the tile's own Index
    // has to agree.
    return tile != nullptr && tile->Index() == position ? tile : nullptr;
}

std::size_t BoardTiles::BoundTileCount() const {
    std::size_t count = 0;
    for (const engine::Ref<CellView>& ref : bound_) {
        const CellView* tile = ref.Get();
        count += tile != nullptr && tile->StandsForCell() ? 1U : 0U;
    }
    return count;
}

std::size_t BoardTiles::TileObjectCount() const {
    std::size_t count = 0;
    const auto alive = [&count](const std::vector<engine::Ref<CellView>>& tiles) {
        for (const engine::Ref<CellView>& tile : tiles) {
            count += tile.IsGone() ? 0U : 1U;
        }
    };
    alive(bound_);
    alive(pool_);
    for (const FadingRow& row : fading_) {
        alive(row.tiles);
    }
    return count;
}

std::size_t BoardTiles::FadingTileCount() const {
    std::size_t count = 0;
    for (const FadingRow& row : fading_) {
        for (const engine::Ref<CellView>& tile : row.tiles) {
            count += tile.IsGone() ? 0U : 1U;
        }
    }
    return count;
}

int BoardTiles::WindowRows() const {
    const auto [viewTop, viewBottom] = VisibleRange();
    const float step = Step().y;
    if (!std::isfinite(viewTop) || step <= 0.0F) {
        return RowsFor(CellCount());
    }
    // A view of 800 with a step of 100 and a margin of 2 gives 8 + 4 + 2 = 14 rows; the last 2
    // make room for rows cut by the view's edges.
    return static_cast<int>(std::ceil((viewBottom - viewTop) / step)) + 2 * marginRows + 2;
}

std::size_t BoardTiles::TileBudget() const {
    const float step = Step().y;
    const int heldRows = step > 0.0F ? static_cast<int>(std::ceil(heldSlide_ / step)) : 0;
    return static_cast<std::size_t>(kColumns) *
           static_cast<std::size_t>(2 * WindowRows() + heldRows);
}

void BoardTiles::TrimPool() {
    // A slide held many rows in view for a moment; at rest the pool keeps one view's worth.
    const auto keep = static_cast<std::size_t>(kColumns * WindowRows());
    while (pool_.size() > keep) {
        if (CellView* tile = pool_.back().Get()) {
            gameObject().world().Destroy(tile->gameObject());
        }
        pool_.pop_back();
    }
}

std::pair<float, float> BoardTiles::VisibleRange() const {
    const engine::Transform& self = transform();
    const engine::ScrollRect* scroll = gameObject().GetComponentInParent<engine::ScrollRect>();
    const engine::Vec2 scale = self.lossyScale();
    // Infinite bounds make Refresh bind every row, and a zero scale is never divided by.
    if (scroll == nullptr || scale.y == 0.0F) {
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    }
    const engine::Rect view = scroll->viewport().WorldRect();
    const float origin = self.position().y;
    // Subtracts the board's position and divides by its scale: a view from 200 to 1000 over a
    // board at 100 with scale 2 gives 50 to 450.
    return {(view.y - origin) / scale.y, (view.y + view.height - origin) / scale.y};
}

engine::Vec2 BoardTiles::PreferredSize() const {
    const int rows = RowsFor(CellCount());
    const auto count = static_cast<float>(rows);
    return {transform().size.x,
            padding.vertical() + count * cellSize.y + std::max(0.0F, count - 1.0F) * spacing.y};
}

// Has to run before any place is computed, because the height feeds Origin when the pivot's y is
// not 0. Taking the larger height lets a board that grows during a hold still get its full size.
void BoardTiles::FitContent() {
    if (heldUntil_ <= Now()) {
        heldHeight_ = 0.0F;
        heldSlide_ = 0.0F;
        heldUntil_ = CellRecord::kNever;
    }
    transform().size.y = std::max(PreferredSize().y, heldHeight_);
}

void BoardTiles::Place(CellView& tile, float top, int column) const {
    engine::Transform& at = tile.transform();
    at.size = cellSize;
    // localPosition is where the tile's pivot goes: with its left edge at 200, a cell 100 wide
    // with pivot 0.5 is put at 250.
    at.localPosition =
        engine::Vec2{Origin().x + static_cast<float>(column) * Step().x, top} + cellSize * at.pivot;
}

// ---- The tiles -------------------------------------------------------------------------------

CellView& BoardTiles::Acquire() {
    while (!pool_.empty()) {
        CellView* tile = pool_.back().Get();
        pool_.pop_back();
        if (tile != nullptr) {
            tile->gameObject().SetActive(true);
            return *tile;
        }
    }
    engine::GameObject& object = gameObject().world().Instantiate(tileTemplate, &gameObject());
    CellView* tile = object.GetComponent<CellView>();
    if (tile == nullptr) {
        // A template without a tile component is a design fault; make the copy usable anyway.
        engine::Debug::LogError("The tile template has no CellView");
        tile = &object.AddComponent<CellView>();
    }
    // The palette comes from the first tile made, so BindCells and ShowFadingRows acquire a tile
    // before they compute its look.
    if (!paletteKnown_) {
        palette_ = tile->Palette();
        paletteKnown_ = true;
    }
    // Added only on creation, since a pooled tile comes back with its listener. The position is
    // read at the click, so binding the tile to another cell needs no new listener.
    tile->AddClickListener(*this, [this](CellView& clicked) {
        if (clicked.StandsForCell() && onCellClicked) {
            onCellClicked(clicked.Index());
        }
    });
    return *tile;
}

// The caller must drop its own reference afterwards, or the same tile would be in use and in the
// pool at once.
void BoardTiles::Release(CellView& tile) {
    tile.Unbind();
    tile.gameObject().SetActive(false);
    pool_.emplace_back(&tile);
}

void BoardTiles::ReleaseBound() {
    for (const engine::Ref<CellView>& ref : bound_) {
        if (CellView* tile = ref.Get()) {
            Release(*tile);
        }
    }
    bound_.clear();
    boundFirst_ = 0;
}

void BoardTiles::BindCells(int first, int last) {
    // first can lie beyond last: with 10 cells and a view past the end, firstRow_ is 2 and the
    // range is 18 to 10, which becomes an empty span.
    const auto span = static_cast<std::size_t>(std::max(0, last - first));
    rebound_.assign(span, engine::Ref<CellView>{});
    // Tiles stay on their cells where they can: a press in progress keeps its tile.
    for (const engine::Ref<CellView>& ref : bound_) {
        CellView* tile = ref.Get();
        if (tile == nullptr) {
            continue;
        }
        const int p = tile->Index();
        // With first 18, the tile of cell 20 takes slot 2. A second tile for the same cell finds
        // the slot taken and goes to the pool.
        if (p >= first && p < last && rebound_[static_cast<std::size_t>(p - first)].IsGone()) {
            rebound_[static_cast<std::size_t>(p - first)] = ref;
        } else {
            Release(*tile);
        }
    }
    bound_.swap(rebound_);
    boundFirst_ = first;
    const double now = Now();
    for (std::size_t k = 0; k < span; ++k) {
        const int p = first + static_cast<int>(k);
        CellView* tile = bound_[k].Get();
        if (tile == nullptr) {
            tile = &Acquire();
            tile->BindToCell(p);
            bound_[k] = engine::Ref<CellView>(tile);
        }
        const CellLook look = CellLooks::OnBoard(
            model_->GetCellByIndex(p), records_[static_cast<std::size_t>(p)], now, palette_);
        Place(*tile, RowTop(p / kColumns) + look.offsetY, p % kColumns);
        tile->Show(look);
    }
}

// A row whose time is up is erased. One that is only out of view gives its tiles back but stays
// listed; its age comes from startedAt, so scrolling back shows the fade at the right point.
void BoardTiles::ShowFadingRows(float viewTop, float viewBottom) {
    const double now = Now();
    const float rowHeight = cellSize.y;
    std::erase_if(fading_, [&](FadingRow& row) {
        const auto length = static_cast<int>(row.digits.size());
        const bool over = now - row.startedAt >= GridModel::RowFadeSeconds(length);
        const bool inView = row.top + rowHeight >= viewTop && row.top <= viewBottom;
        if (over || !inView) {
            for (const engine::Ref<CellView>& tile : row.tiles) {
                if (CellView* view = tile.Get()) {
                    Release(*view);
                }
            }
            row.tiles.clear();
            return over;
        }
        row.tiles.resize(row.digits.size());
        for (std::size_t k = 0; k < row.digits.size(); ++k) {
            CellView* tile = row.tiles[k].Get();
            if (tile == nullptr) {
                tile = &Acquire();
                row.tiles[k] = engine::Ref<CellView>(tile);
            }
            const auto column = static_cast<int>(k);
            Place(*tile, row.top, column);
            tile->Show(CellLooks::Fading(row.digits[k], column, now - row.startedAt, palette_));
        }
        return false;
    });
}

// SyncRecords goes first because BindCells reads a record for each cell it binds, and FitContent
// comes before the view and the row places are worked out.
void BoardTiles::Refresh() {
    if (model_ == nullptr) {
        ReleaseBound();
        firstRow_ = lastRow_ = 0;
        return;
    }
    SyncRecords();
    FitContent();
    const auto [viewTop, viewBottom] = VisibleRange();
    const float step = Step().y;
    const int rows = RowsFor(CellCount());
    const float top = Origin().y;
    int firstRow = 0;
    int lastRow = rows;
    if (std::isfinite(viewTop) && step > 0.0F) {
        // Cells held below their places by a slide are bound by where they are drawn.
        const float held = heldSlide_;
        // Only the top is widened, since a held cell is drawn below its place. With the view 1000
        // to 1800 below the top, 100 held, a step of 100 and a margin of 2, rows 7 up to but not
        // including 20 are bound; with nothing held they would start at 8.
        firstRow = static_cast<int>(std::floor((viewTop - top - held) / step)) - marginRows;
        lastRow = static_cast<int>(std::ceil((viewBottom - top) / step)) + marginRows;
    }
    firstRow_ = std::clamp(firstRow, 0, rows);
    lastRow_ = std::clamp(lastRow, firstRow_, rows);
    BindCells(firstRow_ * kColumns, std::min(CellCount(), lastRow_ * kColumns));
    ShowFadingRows(viewTop, viewBottom);
    // Trimming during a fade or slide would destroy tiles that the next frames may need again.
    if (heldSlide_ == 0.0F && fading_.empty()) {
        TrimPool();
    }
}

// Highlight, SetLocked and the like only change records; this pass brings the change to the tiles.
void BoardTiles::ApplyLayout() {
    Refresh();
}

// Later queries and a late Refresh then find no model instead of reading one that may be gone.
void BoardTiles::OnDestroy() {
    model_ = nullptr;
}

}  // namespace numbers
