/*
 * Pins down which two cells may be cleared together and what clearing does to them. The core is a
 * table of small boards, each put first to CalculateWithoutDelete, which only answers, and then to
 * Calculate, which also sets both values of a matching pair to -1. Boards are digit lists, nine to
 * a row, with 0 for a cleared cell. The other tests cover what the pair rules rest on: cell
 * indices, row counts, the column test and the sorting of positions by where they lie on the
 * board.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "game/model/GridModel.h"
#include "game/model/ProcessorGrid.h"
#include "support/Boards.h"
#include "support/RecordingBoardEffects.h"

namespace {

using numbers::GridModel;

GridModel Board(const std::vector<int>& digits) {
    return testing_support::BoardOf(digits);
}

std::vector<int> Values(const GridModel& grid) {
    std::vector<int> v;
    for (const auto& c : grid.Grid) {
        v.push_back(c.Value());
    }
    return v;
}

// first and second are positions on the board, not digits; clears is the answer expected whichever
// of the two is given first.
struct PairCase {
    const char* name;
    std::vector<int> board;
    int first;
    int second;
    bool clears;
};

// The case's name is what test lists show for its parameter; the default would print its bytes,
// which change from build to build.
void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

class PairRules : public testing::TestWithParam<PairCase> {};

TEST_P(PairRules, DecideWhetherThePairClears) {
    const PairCase& c = GetParam();
    // Both orders of the pair must give the same answer. Each gets a newly dealt board, because
    // Calculate changes the one it runs on.
    for (const bool swapped : {false, true}) {
        GridModel grid = Board(c.board);
        const auto before = Values(grid);
        const int a = swapped ? c.second : c.first;
        const int b = swapped ? c.first : c.second;
        EXPECT_EQ(grid.CalculateWithoutDelete(a, b), c.clears);
        EXPECT_EQ(Values(grid), before) << "the test alone changes nothing";
        EXPECT_EQ(grid.Calculate(a, b), c.clears);
        auto expected = before;
        if (c.clears) {
            expected[static_cast<std::size_t>(a)] = -1;
            expected[static_cast<std::size_t>(b)] = -1;
        }
        EXPECT_EQ(Values(grid), expected);
        // A cleared cell stays in the grid, so the positions of the cells after it do not shift.
        EXPECT_EQ(grid.GetCellByIndex(a).CurrentIndex(), a);
    }
}

// Both ends are included: from 3 to 20 clears 18 cells. The board is taken by value, so the
// caller's copy is untouched.
std::vector<int> Cleared(std::vector<int> board, int from, int to) {
    for (int i = from; i <= to; ++i) {
        board[static_cast<std::size_t>(i)] = 0;
    }
    return board;
}

const std::vector<int> kRows3 = {2, 8, 4, 5, 7, 3, 6, 1, 9,  //
                                 5, 2, 6, 1, 7, 4, 8, 3, 2,  //
                                 9, 4, 1, 6, 3, 8, 2, 5, 4};

// Digits match when they are equal or add up to ten, so 4 and 5 never do. Positions 8 and 9 lie in
// different rows but are neighbours in reading order, and there 6 and 4 clear. The last argument
// names each test after its case, so case names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Board, PairRules,
    testing::Values(
        PairCase{"EqualNeighbours", {7, 7, 1}, 0, 1, true},
        PairCase{"SumToTen", {3, 7}, 0, 1, true}, PairCase{"FiveAndFive", {5, 5}, 0, 1, true},
        PairCase{"FourAndFiveNever", {4, 5}, 0, 1, false},
        PairCase{"AcrossTheRowEndMismatch", kRows3, 8, 9, false},  // 9 and 5
        PairCase{
            "AcrossTheRowEnd", {1, 1, 1, 1, 1, 1, 1, 1, 6, 4, 2, 2, 2, 2, 2, 2, 2, 2}, 8, 9, true},
        PairCase{"OneLiveCellBreaksTheRow",
                 [] {
                     auto b = Cleared(std::vector<int>(27, 1), 3, 20);
                     b[2] = 6;
                     b[21] = 4;
                     // Position 11 lies between 2 and 21 in reading order, and one live cell there
                     // is enough to block the pair. The column rule cannot help, as 21 - 2 = 19 is
                     // not a multiple of 9.
                     b[11] = 4;  // live, and would match too
                     return b;
                 }(),
                 2, 21, false},
        PairCase{"AllClearedBetweenAcrossRows",
                 [] {
                     // The same board without the live cell at 11: positions 3 to 20 are all
                     // cleared, so 6 and 4 meet across the rows.
                     auto b = Cleared(std::vector<int>(27, 1), 3, 20);
                     b[2] = 6;
                     b[21] = 4;
                     return b;
                 }(),
                 2, 21, true},
        PairCase{"ColumnOverACleared",
                 [] {
                     auto b = std::vector<int>(27, 2);
                     b[4] = 3;
                     // Positions 4, 13 and 22 are column 4 of the three rows. With 13 cleared, 3
                     // and 7 see each other down the column.
                     b[13] = 0;
                     b[22] = 7;
                     b[12] = 1;  // keep the row rule out of it
                     b[14] = 1;
                     b[21] = 1;
                     return b;
                 }(),
                 4, 22, true},
        PairCase{"ColumnBlockedByALiveCell",
                 [] {
                     auto b = std::vector<int>(27, 2);
                     b[4] = 3;
                     // 3 and 7 would make ten, but the live 5 stands between them in the column.
                     b[13] = 5;
                     b[22] = 7;
                     return b;
                 }(),
                 4, 22, false},
        PairCase{"FirstAndLast",
                 [] {
                     auto b = kRows3;
                     // All cells between are live and 26 is not a multiple of 9, so only the rule
                     // joining the board's first and last cells can clear this pair.
                     b[0] = 6;
                     b[26] = 4;
                     return b;
                 }(),
                 0, 26, true},
        PairCase{"FirstAndLastLiveOnly",
                 [] {
                     auto b = kRows3;
                     // The ends are counted among live cells: with 0 and 26 cleared, positions 1
                     // and 25 become the first and last.
                     b[0] = 0;
                     b[1] = 6;
                     b[25] = 4;
                     b[26] = 0;
                     return b;
                 }(),
                 1, 25, true},
        PairCase{"ClearedNeverPairs",
                 [] {
                     // The two cleared cells are neighbours and alike, yet a cleared cell matches
                     // nothing.
                     auto b = std::vector<int>{5, 0, 0, 5};
                     return b;
                 }(),
                 1, 2, false},
        PairCase{"ClearedWithLive", {5, 0, 5}, 0, 1, false}),
    [](const testing::TestParamInfo<PairCase>& p) { return p.param.name; });

TEST(GridModel, AFailedPairTapsOnceLightlyAndASuccessDoesNot) {
    auto effects = std::make_shared<testing_support::RecordingBoardEffects>();
    GridModel grid = Board({4, 5, 5});
    grid.SetEffects(effects);
    EXPECT_FALSE(grid.Calculate(0, 1));
    EXPECT_TRUE(grid.Calculate(1, 2));
    // One tap for the refused 4 and 5, none for the cleared 5 and 5.
    EXPECT_EQ(effects->lightTaps, 1);
    GridModel alone = Board({4, 5});
    EXPECT_FALSE(alone.Calculate(0, 1)) << "a board with no world refuses the pair all the same";
}

TEST(GridModel, ClearedCellsKeepTheirPrintedDigitAndPlace) {
    GridModel grid = Board({7, 7});
    // The weight is kept apart from the value: after clearing, the value is -1 while the weight is
    // still 7.
    grid.Grid[0].SetWeight(7);
    grid.Grid[1].SetWeight(7);
    ASSERT_TRUE(grid.Calculate(1, 0));
    EXPECT_EQ(grid.Grid[0].Weight(), 7);
    EXPECT_EQ(grid.Grid[1].CurrentIndex(), 1);
    EXPECT_EQ(grid.Grid[1].Value(), -1);
}

TEST(GridModel, AddCellCountsIndicesAndRows) {
    GridModel grid(0, 0);
    grid.AddCell(3);
    EXPECT_EQ(grid.Grid[0].CurrentIndex(), 0);
    EXPECT_EQ(grid.Cols, 9);
    EXPECT_EQ(grid.Rows, 1);
    // Nine more cells make ten, so the last one has index 9 and opens a second row.
    for (int i = 0; i < 9; ++i) {
        grid.AddCell(4);
    }
    EXPECT_EQ(grid.Grid[9].CurrentIndex(), 9);
    EXPECT_EQ(grid.Rows, 2);
    GridModel empty(0, 0);
    empty.CalculateRowsCount();
    EXPECT_EQ(empty.Rows, 0);
}

TEST(GridModel, ActiveCellsAreTheLiveDigitsInOrder) {
    EXPECT_EQ(Board({1, 0, 9}).GetAllActiveCells(), (std::vector<int>{1, 9}));
}

TEST(GridModel, ColumnTestNeedsAMultipleOfTheColumnCount) {
    GridModel grid = Board(std::vector<int>(27, 1));
    // A distance of 0 counts as a multiple of nine, so a cell is in its own column.
    EXPECT_TRUE(grid.IsCellsInCol(4, 4));
    EXPECT_TRUE(grid.IsCellsInCol(4, 22));
    EXPECT_FALSE(grid.IsCellsInCol(4, 21));
    // The smaller position has to come first: 4 - 22 is a multiple of nine but negative, and is
    // refused. Calculate still accepts a column pair in either order, as the swapped runs above
    // show.
    EXPECT_FALSE(grid.IsCellsInCol(22, 4));
    EXPECT_FALSE(grid.IsCellsInCol(0, -9));
    GridModel unread;  // no columns before a recount
    EXPECT_FALSE(unread.IsCellsInCol(0, 9));
}

TEST(GridModel, PositionsOffTheBoardNeverPair) {
    GridModel grid = Board({5, 5});
    // Two cells have positions 0 and 1, so 2 is just past the end and -1 just before the start.
    EXPECT_FALSE(grid.CalculateWithoutDelete(0, 2));
    EXPECT_FALSE(grid.CalculateWithoutDelete(-1, 1));
}

TEST(ProcessorGrid, ClassifiesPositionsByRowAndColumn) {
    const GridModel grid = Board(std::vector<int>(27, 1));
    // The kinds run like a three by three table: 0, 3 or 6 for the first, a middle or the last
    // row, plus 0, 1 or 2 for the left edge, the inside or the right edge. Position 22 is in the
    // last row, column 4, so 6 + 1 = 7.
    const std::pair<int, int> cases[] = {{0, 0},  {4, 1},  {8, 2},  {9, 3}, {13, 4},
                                         {17, 5}, {18, 6}, {22, 7}, {26, 8}};
    engine::LogCapture log;
    for (const auto& [position, kind] : cases) {
        EXPECT_EQ(numbers::ProcessorGrid::GetTypeCellInGrid(grid, position), kind) << position;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "22 isLastRow"));
    const GridModel oneRow = Board(std::vector<int>(9, 1));
    // A single row is both first and last; it counts as first, giving 1 rather than 7.
    EXPECT_EQ(numbers::ProcessorGrid::GetTypeCellInGrid(oneRow, 4), 1);
}

}  // namespace
