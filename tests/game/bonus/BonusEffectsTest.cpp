/*
 * Applies the bomb and the clear-digit bonus straight to a GridModel, with no scene, and compares
 * the positions that are no longer live afterwards. Boards are written as digit lists in rows of
 * nine, where 0 stands for a cell already cleared, so such cells also appear in the expected
 * results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bonus/BonusRemoveAllDigits.h"
#include "game/bonus/BonusRemoveNineCell.h"
#include "game/model/GridModel.h"
#include "support/Boards.h"

namespace {

using testing_support::BoardOf;

// Positions come out in ascending order, so expected lists must be written in that order to
// compare equal.
std::vector<int> ClearedPositions(const numbers::GridModel& grid) {
    std::vector<int> cleared;
    for (int p = 0; p < grid.CellCount(); ++p) {
        if (!grid.GetCellByIndex(p).IsLive()) {
            cleared.push_back(p);
        }
    }
    return cleared;
}

// The name becomes part of the generated test's name, so it must be unique and hold no spaces;
// tapped is a board position, not a digit.
struct BombCase {
    std::string name;
    int cells;
    int tapped;
    std::vector<int> cleared;
};

class BombBlock : public testing::TestWithParam<BombCase> {};

TEST_P(BombBlock, ClearsTheBlockAroundTheCellAndNothingPastTheBoard) {
    const BombCase& c = GetParam();
    numbers::GridModel grid = BoardOf(std::vector<int>(static_cast<std::size_t>(c.cells), 3));
    numbers::BonusRemoveNineCell().Activate(&grid, c.tapped, nullptr, nullptr);
    EXPECT_EQ(ClearedPositions(grid), c.cleared);
    EXPECT_EQ(grid.CellCount(), c.cells) << "the bomb clears cells; rows go afterwards";
}

// Cell 13 is row 1, column 4, so its block covers rows 0 to 2 and columns 3 to 5. Cell 8 ends row
// 0, so 9, the next index, is cleared only if it lies in the block by column, which it does not.
INSTANTIATE_TEST_SUITE_P(
    Bomb, BombBlock,
    testing::Values(BombCase{"FirstCell", 27, 0, {0, 1, 9, 10}},
                    BombCase{"LastColumnOfTheFirstRow", 27, 8, {7, 8, 16, 17}},
                    BombCase{"Middle", 27, 13, {3, 4, 5, 12, 13, 14, 21, 22, 23}},
                    BombCase{"FirstColumnInside", 27, 9, {0, 1, 9, 10, 18, 19}},
                    // Row 2 holds cells 18 to 21: nothing past 21 is touched or made.
                    BombCase{"MiddleOfAShortLastRow", 22, 20, {10, 11, 12, 19, 20, 21}},
                    BombCase{"BoardOfOneCell", 1, 0, {0}}),
    [](const testing::TestParamInfo<BombCase>& param) { return param.param.name; });

TEST(BombBlock, ClearsWhateverTheDigitsAndLeavesClearedCellsCleared) {
    numbers::GridModel grid = BoardOf({1, 0, 9, 4, 5, 6, 7, 8, 2, 3, 1, 0});
    numbers::BonusRemoveNineCell().Activate(&grid, 10, nullptr, nullptr);
    EXPECT_EQ(ClearedPositions(grid), (std::vector<int>{0, 1, 2, 9, 10, 11}));
    EXPECT_EQ(grid.GetCellByIndex(1).Weight(), 5) << "a printed digit stays printed";
}

// The 5 passed to Activate is a position that happens to hold the digit 5. Positions 0, 2, 5 and 7
// hold that digit, and 3 was cleared from the start.
TEST(ClearDigit, ClearsEveryCellOfTheTappedDigitAndNoOther) {
    numbers::GridModel grid = BoardOf({5, 1, 5, 0, 2, 5, 9, 5, 3, 4});
    numbers::BonusRemoveAllDigits().Activate(&grid, 5, nullptr, nullptr);
    EXPECT_EQ(ClearedPositions(grid), (std::vector<int>{0, 2, 3, 5, 7}));
    EXPECT_EQ(grid.GetCellByIndex(6).Value(), 9);
}

TEST(ClearDigit, ATapPastTheBoardOrOnAClearedCellClearsNothing) {
    // The ten cells have indices 0 to 9, so -1 and 10 fall just outside at either end, and 3 is
    // the cleared cell.
    for (const int tapped : {-1, 3, 10}) {
        numbers::GridModel grid = BoardOf({5, 1, 5, 0, 2, 5, 9, 5, 3, 4});
        numbers::BonusRemoveAllDigits().Activate(&grid, tapped, nullptr, nullptr);
        EXPECT_EQ(ClearedPositions(grid), (std::vector<int>{3})) << tapped;
    }
}

}  // namespace
