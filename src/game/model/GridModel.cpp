/*
 * Keeps the board as a flat list of cells in reading order, decides which pairs may go and removes
 * emptied rows. Calculate marks an accepted pair as cleared but leaves both cells in the list, so
 * positions hold until a row is erased. Removing a row takes several calls: FindEmptyRow names the
 * rows, ChangeIndexAfterRowDestroy renumbers and RemoveBadIndex erases. These depend on Rows and
 * Cols, which the last two do not recount.
 */
#include "game/model/GridModel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace numbers {

GridModel::GridModel(int rows, int cols, const std::vector<int>* cells) : Cols(cols), Rows(rows) {
    AddRows(rows, cols, cells);
}

void GridModel::AddRows(int rows, int cols, const std::vector<int>* cells) {
    std::string line;
    auto append = [&](int value) {
        // The count is read before the cell goes in, so the stored index equals the cell's place
        // in the list, starting at 0 on an empty board.
        Grid.emplace_back(value, CellCount());
        line += std::to_string(value);
        line += ' ';
    };
    // A supplied list is taken at its full length, whatever rows and cols say; they set the number
    // of cells only for random digits.
    if (cells != nullptr) {
        for (const int value : *cells) {
            append(value);
        }
    } else {
        for (int i = 0; i < rows * cols; ++i) {
            append(engine::Random::Range(1, 10));
        }
    }
    if (!line.empty()) {
        engine::Debug::Log(line);
    }
}

void GridModel::SetEffects(std::shared_ptr<IBoardEffects> effects) {
    // Null falls back to the shared immediate effects, which is why later calls use effects_
    // without a test.
    effects_ = effects ? std::move(effects) : ImmediateBoardEffects::Shared();
}

// The cell keeps the index it comes with and Rows is not recounted; the same goes for AddCells.
// AddCell(int) takes care of both.
void GridModel::AddCell(const CellModel& cell) {
    Grid.push_back(cell);
}

void GridModel::AddCells(const std::vector<CellModel>& cells) {
    Grid.insert(Grid.end(), cells.begin(), cells.end());
}

void GridModel::AddCell(int value) {
    const int index = Grid.empty() ? 0 : Grid.back().CurrentIndex() + 1;
    Grid.emplace_back(value, index);
    CalculateRowsCount();
}

void GridModel::CalculateRowsCount() {
    Cols = kColumns;
    // Rounds up so that a partly filled last row counts: at a width of 9, 20 cells give (20 + 8) /
    // 9 = 3 rows.
    Rows = (CellCount() + Cols - 1) / Cols;
}

std::vector<int> GridModel::GetAllActiveCells() const {
    std::vector<int> values;
    for (const CellModel& cell : Grid) {
        if (cell.IsLive()) {
            values.push_back(cell.Value());
        }
    }
    return values;
}

bool GridModel::IsEqualsOrSum(const CellModel& first, const CellModel& second) const {
    // Two cleared cells also compare equal here, as −1 and −1. The horizontal and vertical walks
    // turn such a pair down because they stop only at an uncleared cell.
    return first.Value() == second.Value() || first.Value() + second.Value() == 10;
}

bool GridModel::IsCellsInCol(int minIndex, int maxIndex) const {
    // A board read from text has no columns until a recount: no column rule applies then.
    if (maxIndex < 0 || Cols <= 0) {
        return false;
    }
    const int distance = maxIndex - minIndex;
    // With 9 columns, 4 and 22 are 18 apart and share a column, while 4 and 12 do not. A distance
    // of 0 passes too, but the vertical walk starts a row higher and so never accepts a cell
    // paired with itself.
    return distance >= 0 && distance % Cols == 0;
}

bool GridModel::CheckHorizontalCellsCanBeDestroyed(int minIndex, int maxIndex) const {
    const CellModel& a = GetCellByIndex(minIndex);
    const CellModel& b = GetCellByIndex(maxIndex);
    if (!IsEqualsOrSum(a, b) || a.CurrentIndex() == b.CurrentIndex()) {
        return false;
    }
    // The first uncleared cell after minIndex has to be the second of the pair. Row ends do not
    // interrupt the walk: with 9 columns, cells 8 and 9 are neighbours.
    for (int p = minIndex + 1; p <= maxIndex; ++p) {
        const CellModel& cell = Grid[static_cast<std::size_t>(p)];
        if (cell.Value() >= 0) {
            return cell.CurrentIndex() == b.CurrentIndex();
        }
    }
    return false;
}

bool GridModel::CheckVerticalCellsCanBeDestroyed(int minIndex, int maxIndex) const {
    const CellModel& a = GetCellByIndex(minIndex);
    if (!IsEqualsOrSum(a, GetCellByIndex(maxIndex)) || !IsCellsInCol(minIndex, maxIndex)) {
        return false;
    }
    // Climbs the column from the lower cell; the first uncleared cell met has to be the upper one.
    // For 4 and 22 with 9 columns, cell 13 must be cleared before 4 is reached.
    for (int p = maxIndex - Cols; p >= 0; p -= Cols) {
        const CellModel& cell = Grid[static_cast<std::size_t>(p)];
        if (cell.Value() >= 0) {
            return cell.CurrentIndex() == a.CurrentIndex();
        }
    }
    return false;
}

// The order of the arguments counts: first is compared with the earliest live cell, second with
// the latest.
bool GridModel::IsFirstAndLast(const CellModel& first, const CellModel& second) const {
    const auto firstLive =
        std::find_if(Grid.begin(), Grid.end(), [](const CellModel& c) { return c.Value() > 0; });
    if (firstLive == Grid.end()) {
        return false;
    }
    // At least one live cell exists by now, so the reverse search finds one and lastLive can be
    // dereferenced.
    const auto lastLive =
        std::find_if(Grid.rbegin(), Grid.rend(), [](const CellModel& c) { return c.Value() > 0; });
    return first.CurrentIndex() == firstLive->CurrentIndex() &&
           second.Value() == lastLive->Value() &&
           second.CurrentIndex() == lastLive->CurrentIndex() && IsEqualsOrSum(first, second);
}

bool GridModel::CheckFirstAndLastCanBeDestroyed(int indexCell1, int indexCell2) const {
    return IsFirstAndLast(GetCellByIndex(indexCell1), GetCellByIndex(indexCell2));
}

// Expects both positions on the board and the smaller one first, as CalculateWithoutDelete
// arranges; any one of the three rules is enough.
bool GridModel::Holds(int minIndex, int maxIndex) const {
    return CheckHorizontalCellsCanBeDestroyed(minIndex, maxIndex) ||
           CheckVerticalCellsCanBeDestroyed(minIndex, maxIndex) ||
           CheckFirstAndLastCanBeDestroyed(minIndex, maxIndex);
}

bool GridModel::CalculateWithoutDelete(int cellView1Index, int cellView2Index) const {
    const int minIndex = std::min(cellView1Index, cellView2Index);
    const int maxIndex = std::max(cellView1Index, cellView2Index);
    // Positions come from tiles; one that lags a removal must not read past the board.
    if (!InRange(minIndex) || !InRange(maxIndex)) {
        return false;
    }
    return Holds(minIndex, maxIndex);
}

bool GridModel::Calculate(int cellView1Index, int cellView2Index) {
    if (CalculateWithoutDelete(cellView1Index, cellView2Index)) {
        Enable(GetCellByIndex(std::min(cellView1Index, cellView2Index)),
               GetCellByIndex(std::max(cellView1Index, cellView2Index)));
        return true;
    }
    // The tap answers a refused pair, including one with a position off the board.
    effects_->LightTap();
    return false;
}

void GridModel::Enable(CellModel& first, CellModel& second) {
    first.Remove();
    second.Remove();
}

// ---- Adding numbers and clearing rows --------------------------------------------------------

std::vector<CellModel*> GridModel::AddNewNumbers() {
    // The live digits are copied out before the list grows, so new cells are not themselves
    // repeated. A board of 27 cells with 20 live ones gains 20 more, at positions 27 to 46.
    const std::vector<int> values = GetAllActiveCells();
    const int start = CellCount();
    Grid.reserve(Grid.size() + values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        Grid.emplace_back(values[k], start + static_cast<int>(k));
    }
    CalculateRowsCount();
    engine::Debug::Log("GridCount after add new cell: " + std::to_string(CellCount()));
    // Pointers are gathered once the list has stopped growing. They point into Grid's own storage,
    // so a later growth or erase can invalidate them.
    std::vector<CellModel*> added;
    added.reserve(values.size());
    for (std::size_t i = static_cast<std::size_t>(start); i < Grid.size(); ++i) {
        added.push_back(&Grid[i]);
    }
    return added;
}

// The length of the last row: 20 cells with Cols 9 and Rows 3 give 9 + 20 − 27 = 2. It is right
// only while Rows matches the list.
int GridModel::Ostatok() const {
    const int n = CellCount();
    if (n == Cols * Rows) {
        return kColumns;
    }
    return Cols + n - Cols * Rows;
}

int GridModel::RowLength(int row) const {
    return row + 1 == Rows ? Ostatok() : Cols;
}

std::vector<int> GridModel::FindEmptyRow() const {
    std::vector<int> rows;
    for (int row = 0; row < Rows; ++row) {
        const int first = row * Cols;
        const int length = RowLength(row);
        // A row with no cells in the list (counts that lag the list) is never "empty".
        if (length <= 0 || !InRange(first) || !InRange(first + length - 1)) {
            continue;
        }
        bool empty = true;
        for (int p = first; p < first + length && empty; ++p) {
            empty = Grid[static_cast<std::size_t>(p)].Value() == CellModel::kCleared;
        }
        if (empty) {
            rows.push_back(row);
        }
    }
    // Bottom rows come first, so removing them in this order leaves the others in place: with rows
    // 1 and 3 empty, erasing 3 does not move row 1.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void GridModel::DestroyRowView(int row, std::function<void()> onComplete) {
    const int first = row * Cols;
    // Limits the length to the cells really left from first on. The inner max keeps the upper
    // bound from falling below 0 for a row past the end, which std::clamp does not allow.
    const int length = std::clamp(RowLength(row), 0, std::max(0, CellCount() - first));
    if (length <= 0 || !InRange(first)) {
        // The callback runs even when there is nothing to fade, so a caller waiting for it can go
        // on.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Only schedules the callback; the cells and counts are left as they are.
    effects_->After(RowFadeSeconds(length), std::move(onComplete));
}

void GridModel::ChangeIndexAfterRowDestroy(int row) {
    const int length = RowLength(row);
    // Starts at the removed row itself, whose new numbers no longer matter once it is erased.
    // Removing row 1 of 9 columns turns index 18 into 9.
    for (int p = std::max(0, row * Cols); p < CellCount(); ++p) {
        CellModel& cell = Grid[static_cast<std::size_t>(p)];
        cell.SetCurrentIndex(cell.CurrentIndex() - length);
    }
}

void GridModel::RemoveBadIndex(int row) {
    // Both ends are held within the list, so a row past the end gives an empty range and erases
    // nothing.
    const int first = std::clamp(row * Cols, 0, CellCount());
    const int last = std::clamp(first + RowLength(row), first, CellCount());
    Grid.erase(Grid.begin() + first, Grid.begin() + last);
}

}  // namespace numbers
