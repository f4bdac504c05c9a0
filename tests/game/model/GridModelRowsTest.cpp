/*
 * Covers how a board grows by copying its live digits to the end and shrinks by losing emptied
 * rows. Boards are dealt from digit lists, nine cells to a row, where 0 makes a cleared cell;
 * position p therefore lies in row p / 9. Removal has a model side, run here through RemoveRows,
 * and a visual side, DestroyRowView, which reports its end through a callback.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/model/GridModel.h"
#include "support/Boards.h"
#include "support/RecordingBoardEffects.h"

namespace {

using numbers::GridModel;

GridModel Board(const std::vector<int>& digits) {
    return testing_support::BoardOf(digits);
}

TEST(GridModelRows, AddNewNumbersCopiesTheLiveDigitsToTheEnd) {
    engine::LogCapture log;
    GridModel grid = Board({1, 0, 9});
    const auto added = grid.AddNewNumbers();
    // The cleared cell is skipped, so 1 and 9 land at positions 3 and 4, and the five cells still
    // fit in one row.
    ASSERT_EQ(added.size(), 2U);
    EXPECT_EQ(added[0]->Value(), 1);
    EXPECT_EQ(added[0]->CurrentIndex(), 3);
    EXPECT_EQ(added[1]->Value(), 9);
    EXPECT_EQ(added[1]->CurrentIndex(), 4);
    EXPECT_EQ(grid.CellCount(), 5);
    EXPECT_EQ(grid.Rows, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GridCount after add new cell: 5"));

    // 27 live cells double to 54: the last index is 53 and 54 / 9 gives 6 rows.
    GridModel full = Board(std::vector<int>(27, 4));
    EXPECT_EQ(full.AddNewNumbers().size(), 27U);
    EXPECT_EQ(full.Grid.back().CurrentIndex(), 53);
    EXPECT_EQ(full.Rows, 6);

    GridModel cleared = Board({0, 0});
    EXPECT_TRUE(cleared.AddNewNumbers().empty());
    EXPECT_EQ(cleared.CellCount(), 2);
}

TEST(GridModelRows, LastRowLengthAndEmptiedRowsBottomFirst) {
    struct Case {
        int cells;
        int lastRow;
    };
    // 20 cells are two full rows and 2 more. A full last row counts as 9, not as the remainder 0.
    for (const Case c : {Case{20, 2}, Case{27, 9}, Case{9, 9}, Case{1, 1}}) {
        EXPECT_EQ(Board(std::vector<int>(static_cast<std::size_t>(c.cells), 3)).Ostatok(),
                  c.lastRow)
            << c.cells;
    }
    std::vector<int> digits(45, 3);
    for (int p = 9; p < 18; ++p) {
        digits[static_cast<std::size_t>(p)] = 0;  // row 1
    }
    for (int p = 27; p < 36; ++p) {
        digits[static_cast<std::size_t>(p)] = 0;  // row 3
    }
    digits[2] = 0;  // a cleared cell alone does not empty row 0
    EXPECT_EQ(Board(digits).FindEmptyRow(), (std::vector<int>{3, 1}));
}

// The model phase of removing rows, bottom first, as the board controller runs it.
void RemoveRows(GridModel& grid) {
    // The row list is worked out once, before the loop. Going bottom first keeps the numbers still
    // to come valid: taking row 1 first would turn row 3 into row 2.
    for (const int row : grid.FindEmptyRow()) {
        grid.ChangeIndexAfterRowDestroy(row);
        grid.RemoveBadIndex(row);
        // The two calls above leave Rows alone, so it is lowered here once per row; five rows less
        // two gives the 3 expected below.
        --grid.Rows;
    }
}

TEST(GridModelRows, RowsOneAndThreeOfFiveGoAndTheRestCloseUp) {
    std::vector<int> digits;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 9; ++col) {
            digits.push_back(row == 1 || row == 3 ? 0 : row + 1);  // rows 0, 2, 4 hold 1, 3, 5
        }
    }
    GridModel grid = Board(digits);
    RemoveRows(grid);
    ASSERT_EQ(grid.CellCount(), 27);
    EXPECT_EQ(grid.Rows, 3);
    for (int p = 0; p < 27; ++p) {
        EXPECT_EQ(grid.Grid[static_cast<std::size_t>(p)].CurrentIndex(), p);
        // Old rows 0, 2 and 4 are now rows 0, 1 and 2, so position 10 must hold 1 + 2 * 1 = 3.
        EXPECT_EQ(grid.Grid[static_cast<std::size_t>(p)].Value(), 1 + 2 * (p / 9)) << p;
    }
}

TEST(GridModelRows, ALastPartialRowAndTheFullRowAboveBothGo) {
    std::vector<int> digits(20, 4);
    for (int p = 9; p < 20; ++p) {
        digits[static_cast<std::size_t>(p)] = 0;
    }
    GridModel grid = Board(digits);
    RemoveRows(grid);  // row 2 (2 cells), then row 1 as the last row of a full board: 9 cells
    EXPECT_EQ(grid.CellCount(), 9);
    EXPECT_EQ(grid.Rows, 1);

    GridModel two = Board(std::vector<int>(20, 4));
    // Cells cleared in play must count like cells dealt as 0. Only the partial row 2 is empty, so
    // 20 - 2 = 18 cells stay.
    two.Grid[18].Remove();
    two.Grid[19].Remove();
    RemoveRows(two);
    EXPECT_EQ(two.CellCount(), 18);
    EXPECT_EQ(two.Rows, 2);
}

TEST(GridModelRows, ARowReportsOnceWhenItsLastCellHasFaded) {
    struct Case {
        int cells;
        float seconds;  // the last cell starts 0.05 s after the one before it, and fades 0.3 s
    };
    // Nine cells take 8 * 0.05 + 0.3 = 0.7 s, two take 0.05 + 0.3 = 0.35 s.
    for (const Case c : {Case{9, 0.7F}, Case{2, 0.35F}, Case{1, 0.3F}}) {
        SCOPED_TRACE(c.cells);
        auto effects = std::make_shared<testing_support::RecordingBoardEffects>();
        std::vector<int> digits(9, 4);
        digits.resize(9 + static_cast<std::size_t>(c.cells), 0);
        GridModel grid = Board(digits);
        grid.SetEffects(effects);
        int done = 0;
        grid.DestroyRowView(1, [&] { ++done; });
        // The whole row shares one wait, not one per cell, which is why the callback can run just
        // once.
        ASSERT_EQ(effects->pending.size(), 1U);
        EXPECT_FLOAT_EQ(effects->pending[0].first, c.seconds);
        EXPECT_EQ(done, 0) << "nothing ends before its wait";
        effects->RunPending();
        EXPECT_EQ(done, 1);
    }
}

TEST(GridModelRows, WithNoWorldARowGoesAtOnce) {
    GridModel grid = Board(std::vector<int>(9, 0));
    int done = 0;
    // No effects are set, so the callback has run by the time the call returns.
    grid.DestroyRowView(0, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
