#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/bonus/TipSearch.h"
#include "game/model/GridModel.h"
#include "support/Boards.h"
#include "support/LiteralTipSearch.h"

namespace {

using numbers::CellModel;
using numbers::GridModel;
using numbers::TipPair;
using testing_support::LiteralTipSearch;

std::string Describe(const std::optional<TipPair>& pair) {
    return pair ? std::to_string(pair->first) + "," + std::to_string(pair->second) : "none";
}

struct HintCase {
    const char* name;
    std::vector<int> board;  // 0 is a cleared cell
    std::optional<TipPair> expected;
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

// Three rows in which nothing pairs: the cases below each change a few cells.
std::vector<int> ThreeRowsWithNoPair() {
    return {1, 2, 1, 2, 1, 2, 1, 2, 1,  //
            3, 4, 3, 4, 3, 4, 3, 4, 3,  //
            1, 2, 1, 2, 1, 2, 1, 2, 4};
}

std::vector<int> With(std::vector<int> board, std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& [position, digit] : cells) {
        board[static_cast<std::size_t>(position)] = digit;
    }
    return board;
}

class HintPair : public testing::TestWithParam<HintCase> {};

TEST_P(HintPair, IsTheEarliestFirstCellWithItsEarliestPartner) {
    const HintCase& c = GetParam();
    const GridModel grid = testing_support::BoardOf(c.board);
    ASSERT_EQ(Describe(LiteralTipSearch(grid)), Describe(c.expected)) << "the case itself is wrong";
    EXPECT_EQ(Describe(numbers::FindTipPair(grid)), Describe(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HintPair,
    testing::Values(
        HintCase{"EmptyBoard", {}, std::nullopt},
        HintCase{"OneLiveCellAmongCleared", {0, 0, 5, 0}, std::nullopt},
        HintCase{"NoNeighbourPairs", ThreeRowsWithNoPair(), std::nullopt},
        HintCase{"FourAndFiveNeverPair", {4, 5, 4, 5, 4, 5, 4, 5, 4, 5}, std::nullopt},
        HintCase{"MatchBehindALiveCellIsNoPair", {3, 4, 3, 1}, std::nullopt},
        HintCase{"SameDigitsAtTheEndsPairAsFirstAndLast", {3, 4, 3}, TipPair{0, 2}},
        HintCase{"FirstAndLastLiveCellsBehindClearedEnds",
                 With(ThreeRowsWithNoPair(), {{0, 0}, {1, 0}, {26, 0}, {2, 5}, {25, 5}}),
                 TipPair{2, 25}},
        HintCase{"AcrossClearedCellsAndARowEnd",
                 {1, 2, 3, 4, 1, 2, 3, 6, 7, 0, 0, 0, 3, 2},
                 TipPair{8, 12}},
        HintCase{"ColumnOverClearedCells", With(ThreeRowsWithNoPair(), {{13, 0}, {22, 9}}),
                 TipPair{4, 22}},
        HintCase{"ColumnBlockedByALiveCell", With(ThreeRowsWithNoPair(), {{22, 9}}), std::nullopt},
        // The first cell's column partner comes before a later cell's neighbour.
        HintCase{"EarliestFirstCellBeatsAnAdjacentPair",
                 With(ThreeRowsWithNoPair(), {{9, 9}, {5, 1}}), TipPair{0, 9}},
        // For the first live cell the column partner lies before the last cell.
        HintCase{"ColumnPartnerBeforeTheLastCell", With(ThreeRowsWithNoPair(), {{9, 9}, {26, 1}}),
                 TipPair{0, 9}},
        HintCase{"NeighbourBeforeTheColumnPartner", With(ThreeRowsWithNoPair(), {{1, 1}, {9, 9}}),
                 TipPair{0, 1}},
        // Cell 1 pairs with cell 2 first in reading order, but cell 0 pairs with the last cell.
        HintCase{"FirstAndLastBeatsAnEarlierSecondCell",
                 With(ThreeRowsWithNoPair(), {{2, 8}, {26, 9}}), TipPair{0, 26}},
        // Everything between cleared: the next cell and the one below are the same cell.
        HintCase{"NeighbourThatIsAlsoBelow", {6, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2}, TipPair{0, 9}}),
    [](const testing::TestParamInfo<HintCase>& p) { return p.param.name; });

// A board built straight from values (−1 cleared, anything else as given) over `cols` columns.
GridModel RawBoard(const std::vector<int>& values, int cols) {
    GridModel grid;
    for (std::size_t i = 0; i < values.size(); ++i) {
        CellModel cell(values[i], static_cast<int>(i));
        cell.SetWeight(values[i] > 0 ? values[i] : 5);
        grid.AddCell(cell);
    }
    grid.CalculateRowsCount();
    grid.Cols = cols;  // a board made with other columns keeps them until a recount
    return grid;
}

bool Matches(int a, int b) {
    return a == b || a + b == 10;
}

// Random digits pair almost at once, which would only ever try the first few cells. So most
// boards are built to have no pair (each live digit differs in kind from the cell before it in
// reading order and in its column, and the last from the first) and then get a few digits
// rewritten at random, which puts the earliest pair anywhere, or nowhere.
std::vector<int> RandomBoard(std::mt19937& random, int size, double clearedShare, int cols,
                             bool pairsRare, bool foreignValues) {
    std::bernoulli_distribution cleared(clearedShare);
    std::uniform_int_distribution<int> digit(1, 9);
    std::uniform_int_distribution<int> position(0, size > 0 ? size - 1 : 0);
    std::vector<int> values(static_cast<std::size_t>(size), -1);
    auto at = [&values](int p) -> int& { return values[static_cast<std::size_t>(p)]; };
    auto before = [&](int p, int step) {
        for (int q = p - step; step > 0 && q >= 0; q -= step) {
            if (at(q) >= 0) {
                return at(q);
            }
        }
        return -1;
    };
    int first = -1;
    for (int p = 0; p < size; ++p) {
        if (cleared(random)) {
            continue;
        }
        int d = digit(random);
        if (pairsRare) {
            while (Matches(d, before(p, 1)) || Matches(d, before(p, cols)) ||
                   (first >= 0 && Matches(d, at(first)))) {
                d = d % 9 + 1;
            }
        }
        at(p) = d;
        if (first < 0) {
            first = p;
        }
    }
    if (pairsRare && size > 0) {
        for (int k = std::uniform_int_distribution<int>(0, 3)(random); k > 0; --k) {
            int& cell = at(position(random));
            if (cell > 0) {
                cell = digit(random);
            }
        }
        // Now and then the ends pair too, whatever lies between them.
        if (first >= 0 && std::bernoulli_distribution(0.25)(random)) {
            int last = size - 1;
            while (at(last) <= 0) {
                --last;
            }
            at(last) = at(first);
        }
    }
    if (foreignValues && size > 0) {
        // A value the game never makes: not live, yet in the way of every scan.
        at(position(random)) = 0;
    }
    return values;
}

std::string Text(const std::vector<int>& values) {
    std::string text;
    for (const int v : values) {
        text += std::to_string(v) + ' ';
    }
    return text;
}

TEST(HintSearch, AgreesWithTheLiteralSearchOnRandomBoards) {
    const std::vector<double> shares = {0.0, 0.05, 0.2, 0.4, 0.6, 0.8, 0.9, 0.95};
    const std::vector<int> bigSizes = {512, 1000, 2048, 3456};
    // Boards made with other column counts, 0 among them (read from text, not yet recounted).
    constexpr int kOtherColumns[] = {0, 1, 4, 13};
    std::vector<int> sizes;
    for (int size = 0; size <= 300; ++size) {
        sizes.push_back(size);
    }
    sizes.insert(sizes.end(), bigSizes.begin(), bigSizes.end());

    std::mt19937 random(20261223);
    int boards = 0;
    int withoutPair = 0;
    int byColumnOrEnds = 0;
    int deep = 0;
    for (const int size : sizes) {
        for (int round = 0; round < 6; ++round) {
            const double share = shares[static_cast<std::size_t>(boards) % shares.size()];
            const int cols = round == 5 ? kOtherColumns[static_cast<std::size_t>(size) % 4] : 9;
            const bool pairsRare = round != 0;
            const bool foreign = round == 4;
            const std::vector<int> values =
                RandomBoard(random, size, share, cols, pairsRare, foreign);
            const GridModel grid = RawBoard(values, cols);
            const std::optional<TipPair> literal = LiteralTipSearch(grid);
            ASSERT_EQ(Describe(numbers::FindTipPair(grid)), Describe(literal))
                << "size " << size << ", cleared " << share << ", columns " << cols
                << ", board: " << Text(values);
            ++boards;
            if (!literal) {
                ++withoutPair;
            } else {
                byColumnOrEnds +=
                    !grid.CheckHorizontalCellsCanBeDestroyed(literal->first, literal->second);
                deep += literal->first > size / 2;
            }
        }
    }
    // The boards reach what the search has to get right: no pair at all, pairs found by the
    // column or the ends, and first cells far into the board.
    EXPECT_GT(withoutPair, boards / 10);
    EXPECT_GT(byColumnOrEnds, boards / 20);
    EXPECT_GT(deep, boards / 40);
}

}  // namespace
