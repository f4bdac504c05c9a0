#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/io/Json.h"
#include "game/model/CellModel.h"
#include "game/model/IBoardEffects.h"

namespace numbers {

// The board: cells in reading order over 9 columns, and the rules that decide whether two cells
// clear. A cell's _currentIndex always equals its place in Grid.
class GridModel {
  public:
    static constexpr int kColumns = 9;
    // A removed row fades cell by cell: each cell starts kFadeStagger after the one before it
    // and fades for kFadeSeconds.
    static constexpr float kFadeStagger = 0.05F;
    static constexpr float kFadeSeconds = 0.3F;
    static float RowFadeSeconds(int length) {
        return static_cast<float>(length > 0 ? length - 1 : 0) * kFadeStagger + kFadeSeconds;
    }

    GridModel() = default;
    // rows × cols cells: the given digits, or random ones when there are none. Rows and Cols
    // keep the values passed here until the next recount.
    GridModel(int rows, int cols, const std::vector<int>* cells = nullptr);

    std::vector<CellModel> Grid;
    int Cols = 0;
    int Rows = 0;

    // The world the rules act on; none (or null) taps nothing and runs delays at once.
    void SetEffects(std::shared_ptr<IBoardEffects> effects);
    const std::shared_ptr<IBoardEffects>& Effects() const { return effects_; }

    int Size() const { return Cols * Rows; }
    int CellCount() const { return static_cast<int>(Grid.size()); }

    void AddRows(int rows, int cols, const std::vector<int>* cells);
    void AddCell(const CellModel& cell);
    void AddCells(const std::vector<CellModel>& cells);
    // Appends a live cell after the last one and recounts.
    void AddCell(int value);
    void CalculateRowsCount();

    CellModel& GetCellByIndex(int index) { return Grid.at(static_cast<std::size_t>(index)); }
    const CellModel& GetCellByIndex(int index) const {
        return Grid.at(static_cast<std::size_t>(index));
    }
    std::vector<int> GetAllActiveCells() const;

    bool IsEqualsOrSum(const CellModel& first, const CellModel& second) const;
    bool IsCellsInCol(int minIndex, int maxIndex) const;
    bool CheckHorizontalCellsCanBeDestroyed(int minIndex, int maxIndex) const;
    bool CheckVerticalCellsCanBeDestroyed(int minIndex, int maxIndex) const;
    bool CheckFirstAndLastCanBeDestroyed(int indexCell1, int indexCell2) const;
    bool IsFirstAndLast(const CellModel& first, const CellModel& second) const;

    // The pair test: clears both cells and returns true, or gives one light haptic tap and
    // returns false with the board unchanged.
    bool Calculate(int cellView1Index, int cellView2Index);
    // The same rules without clearing or tapping (the hint's search).
    bool CalculateWithoutDelete(int cellView1Index, int cellView2Index) const;
    void Enable(CellModel& first, CellModel& second);

    // Copies every live digit, in order, to the end; returns the new cells, which stay valid
    // until the board next grows.
    std::vector<CellModel*> AddNewNumbers();
    int Ostatok() const;
    // Every row whose cells are all cleared, bottom row first.
    std::vector<int> FindEmptyRow() const;
    // Calls onComplete once the row's fade has run (at once with no world installed).
    void DestroyRowView(int row, std::function<void()> onComplete);
    void ChangeIndexAfterRowDestroy(int row);
    void RemoveBadIndex(int row);
    // Cells in a row: Ostatok for the last row, Cols otherwise.
    int RowLength(int row) const;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("Grid", &GridModel::Grid)};
    }

  private:
    std::shared_ptr<IBoardEffects> effects_ = ImmediateBoardEffects::Shared();

    bool InRange(int index) const { return index >= 0 && index < CellCount(); }
    // The rules on a valid pair of positions, smaller first.
    bool Holds(int minIndex, int maxIndex) const;
};

}  // namespace numbers
