#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "game/model/GridModel.h"
#include "game/solver/Solver.h"
#include "support/Boards.h"

namespace {

namespace solver = numbers::solver;
using numbers::GridModel;
using Pair = std::pair<int, int>;

// The game's own board together with the starting place of each of its cells, played the way
// the board controller plays it: a pair, then every emptied row taken out, bottom first.
struct PlayedBoard {
    GridModel grid;
    std::vector<int> origin;

    explicit PlayedBoard(const std::vector<int>& digits)
        : grid(testing_support::BoardOf(digits)), origin(digits.size()) {
        for (std::size_t i = 0; i < origin.size(); ++i) {
            origin[i] = static_cast<int>(i);
        }
    }

    bool Play(int a, int b) {
        if (!grid.Calculate(a, b)) {
            return false;
        }
        for (const int row : grid.FindEmptyRow()) {
            const int first = row * grid.Cols;
            const int length = grid.RowLength(row);
            grid.ChangeIndexAfterRowDestroy(row);
            grid.RemoveBadIndex(row);
            origin.erase(origin.begin() + first, origin.begin() + first + length);
            --grid.Rows;
        }
        return true;
    }

    // The starting board's digits with every cell this one has cleared or taken out as 0.
    std::vector<int> LiveDigits(const std::vector<int>& start) const {
        std::vector<int> digits(start.size(), 0);
        for (std::size_t p = 0; p < origin.size(); ++p) {
            if (grid.Grid[p].IsLive()) {
                digits[static_cast<std::size_t>(origin[p])] = grid.Grid[p].Value();
            }
        }
        return digits;
    }

    // Every pair the game's rules clear now, as starting places.
    std::set<Pair> GamePairs() const {
        std::set<Pair> pairs;
        for (int p = 0; p < grid.CellCount(); ++p) {
            for (int q = p + 1; q < grid.CellCount(); ++q) {
                if (grid.Grid[static_cast<std::size_t>(p)].IsLive() &&
                    grid.Grid[static_cast<std::size_t>(q)].IsLive() &&
                    grid.CalculateWithoutDelete(p, q)) {
                    pairs.emplace(origin[static_cast<std::size_t>(p)],
                                  origin[static_cast<std::size_t>(q)]);
                }
            }
        }
        return pairs;
    }
};

std::vector<int> RandomDigits(std::mt19937& random, int cells, int digitsFrom, int digitsTo) {
    std::uniform_int_distribution<int> digit(digitsFrom, digitsTo);
    std::vector<int> digits(static_cast<std::size_t>(cells));
    for (int& d : digits) {
        d = digit(random);
    }
    return digits;
}

// Plays random pairs the game allows until none is left, checking at every step that the
// solver's board (the live set over starting places) has exactly the game's pairs, and that
// every cell has kept its column through the rows taken out.
TEST(SolverLiveSet, PairsDependOnlyOnWhichCellsAreLive) {
    std::mt19937 random(2112);
    int rowsTakenOut = 0;
    for (int round = 0; round < 300; ++round) {
        const int cells = std::uniform_int_distribution<int>(2, 60)(random);
        // Few distinct digits make many pairs and so many emptied rows.
        const std::vector<int> start = RandomDigits(random, cells, 1, round % 2 == 0 ? 3 : 9);
        PlayedBoard played(start);
        for (;;) {
            for (std::size_t p = 0; p < played.origin.size(); ++p) {
                ASSERT_EQ(static_cast<int>(p) % 9, played.origin[p] % 9) << "round " << round;
            }
            const solver::Board board(played.LiveDigits(start));
            const std::set<Pair> game = played.GamePairs();
            const std::vector<Pair> moves = board.Moves();
            ASSERT_EQ(std::set<Pair>(moves.begin(), moves.end()), game) << "round " << round;
            ASSERT_EQ(moves.size(), game.size()) << "a pair listed twice, round " << round;
            if (game.empty()) {
                break;
            }
            const auto pick = std::next(
                game.begin(),
                std::uniform_int_distribution<long>(0, static_cast<long>(game.size()) - 1)(random));
            const auto at = [&](int place) {
                return static_cast<int>(
                    std::find(played.origin.begin(), played.origin.end(), place) -
                    played.origin.begin());
            };
            const int rowsBefore = played.grid.CellCount();
            ASSERT_TRUE(played.Play(at(pick->first), at(pick->second)));
            rowsTakenOut += played.grid.CellCount() < rowsBefore ? 1 : 0;
        }
    }
    EXPECT_GT(rowsTakenOut, 100) << "the boards must exercise rows taken out";
}

// The most pairs the game's board allows in a row, trying every pair the game allows.
int BruteForceMostPairs(const PlayedBoard& played) {
    int most = 0;
    const int count = played.grid.CellCount();
    for (int p = 0; p < count; ++p) {
        for (int q = p + 1; q < count; ++q) {
            if (played.grid.Grid[static_cast<std::size_t>(p)].IsLive() &&
                played.grid.CalculateWithoutDelete(p, q)) {
                PlayedBoard next = played;
                next.Play(p, q);
                most = std::max(most, 1 + BruteForceMostPairs(next));
            }
        }
    }
    return most;
}

// Whether the game's board clears by pairs alone, trying every pair the game allows.
bool BruteForceClears(const PlayedBoard& played) {
    if (played.grid.GetAllActiveCells().empty()) {
        return true;
    }
    const int count = played.grid.CellCount();
    for (int p = 0; p < count; ++p) {
        for (int q = p + 1; q < count; ++q) {
            if (!played.grid.Grid[static_cast<std::size_t>(p)].IsLive() ||
                !played.grid.CalculateWithoutDelete(p, q)) {
                continue;
            }
            PlayedBoard next = played;
            next.Play(p, q);
            if (BruteForceClears(next)) {
                return true;
            }
        }
    }
    return false;
}

// Plays the solver's line on the game's own board; true when every pair clears and the board
// ends empty.
bool LineClearsTheGame(const std::vector<int>& start, const std::vector<Pair>& line) {
    PlayedBoard played(start);
    for (const auto& [a, b] : solver::PositionsInPlay(solver::Board(start), line)) {
        if (!played.Play(a, b)) {
            return false;
        }
    }
    // A board with nothing live has no pair to play, and the game takes out rows after a pair.
    return line.empty() ? played.grid.GetAllActiveCells().empty() : played.grid.Grid.empty();
}

TEST(SolverSearch, AgreesWithABruteForceOnSmallBoards) {
    std::mt19937 random(77);
    int clears = 0;
    int stuckWithEvenClasses = 0;
    for (int round = 0; round < 400; ++round) {
        // Up to twelve live cells among up to twelve cleared ones (so whole rows too).
        const int live = std::uniform_int_distribution<int>(1, 12)(random);
        std::vector<int> start = RandomDigits(random, live, 1, round % 3 == 0 ? 9 : 4);
        // Half the boards are dealt in pairs, so that every class is even and more clear.
        if (round % 2 == 1) {
            for (std::size_t i = 0; i + 1 < start.size(); i += 2) {
                start[i + 1] = std::uniform_int_distribution<int>(0, 1)(random) == 0
                                   ? start[i]
                                   : 10 - start[i];
            }
        }
        start.resize(start.size() + static_cast<std::size_t>(
                                        std::uniform_int_distribution<int>(0, 12)(random)),
                     0);
        std::shuffle(start.begin(), start.end(), random);
        const bool expected = BruteForceClears(PlayedBoard(start));
        const solver::Board board(start);
        const solver::Result result = solver::Solve(board);
        const solver::Result plain = solver::SolvePlain(board);
        ASSERT_NE(result.outcome, solver::Outcome::Unknown);
        ASSERT_EQ(result.outcome == solver::Outcome::Clears, expected) << "round " << round;
        ASSERT_EQ(plain.outcome, result.outcome) << "round " << round;
        if (round % 4 == 0) {
            const solver::Result longest = solver::LongestLine(board);
            EXPECT_EQ(longest.outcome, result.outcome) << "round " << round;
            EXPECT_EQ(longest.mostPairs, BruteForceMostPairs(PlayedBoard(start)))
                << "round " << round << " " << testing::PrintToString(start);
            // The line it gives is that long and plays, pair after pair.
            EXPECT_EQ(static_cast<int>(longest.line.size()), longest.mostPairs)
                << "round " << round;
            solver::Board played = board;
            for (const auto& [a, b] : longest.line) {
                ASSERT_TRUE(played.Pairs(a, b)) << "round " << round;
                played = played.After(a, b);
            }
        }
        if (expected) {
            ++clears;
            EXPECT_TRUE(LineClearsTheGame(start, result.line))
                << "round " << round << " " << testing::PrintToString(start);
            EXPECT_TRUE(LineClearsTheGame(start, plain.line)) << "round " << round;
        } else {
            std::array<int, 6> classes{};
            for (const int d : start) {
                classes[static_cast<std::size_t>(d > 0 ? solver::PairClass(d) : 0)] += 1;
            }
            const bool even =
                std::all_of(classes.begin() + 1, classes.end(), [](int n) { return n % 2 == 0; });
            stuckWithEvenClasses += even ? 1 : 0;
        }
    }
    // Both kinds of answer are exercised, and not every stuck board is told by the counts.
    EXPECT_GT(clears, 50);
    EXPECT_GT(stuckWithEvenClasses, 10);
}

// Boards too large for the brute force: the remembered sets and the deadlock test must not
// change an answer the plain search gives.
TEST(SolverSearch, AgreesWithThePlainSearchOnLargerBoards) {
    std::mt19937 random(4242);
    int clears = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<int> start = RandomDigits(random, 18, 1, 9);
        for (std::size_t i = 0; i + 1 < start.size(); i += 2) {
            start[i + 1] = random() % 2 == 0 ? start[i] : 10 - start[i];
        }
        std::shuffle(start.begin(), start.end(), random);
        const solver::Board board(start);
        const solver::Result result = solver::Solve(board);
        const solver::Result plain = solver::SolvePlain(board);
        ASSERT_EQ(result.outcome, plain.outcome) << testing::PrintToString(start);
        clears += result.outcome == solver::Outcome::Clears ? 1 : 0;
    }
    EXPECT_GT(clears, 20);
    EXPECT_LT(clears, 130);
}

TEST(SolverSearch, ClassCountsThatCanNeverPair) {
    const struct {
        std::vector<int> digits;
        solver::Outcome outcome;
    } cases[] = {
        {{5, 5, 5}, solver::Outcome::Stuck},            // an odd number of 5s
        {{1, 9, 9, 5, 5}, solver::Outcome::Stuck},      // 1s and 9s together odd
        {{1, 9, 2, 8, 5, 5}, solver::Outcome::Clears},  // each class even
        {{1, 2, 1, 2}, solver::Outcome::Stuck},         // even, yet nothing ever meets
        {{}, solver::Outcome::Clears},
        {{0, 0, 0}, solver::Outcome::Clears},
        {{7}, solver::Outcome::Stuck},  // a lone cell is never its own pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(solver::Solve(solver::Board(c.digits)).outcome, c.outcome)
            << testing::PrintToString(c.digits);
    }
    std::mt19937 random(1);
    EXPECT_FALSE(solver::ClearsWithoutAdding(RandomDigits(random, 27, 1, 9)))
        << "27 live cells leave one over";
}

TEST(SolverSearch, ColumnPairsReachAcrossClearedCells) {
    // 1 2 pair only down their columns once the row between them is cleared.
    // clang-format off
    const std::vector<int> digits{
        1, 2, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 2, 0, 0, 0, 0, 0, 0, 0};
    // clang-format on
    const solver::Result result = solver::Solve(solver::Board(digits));
    ASSERT_EQ(result.outcome, solver::Outcome::Clears);
    EXPECT_TRUE(LineClearsTheGame(digits, result.line));
}

// The two 5s can only meet along the row once the 1 between them is gone, and that 1 can only
// go down its column, which runs through the column of one of the 5s: past that 5's far side
// the column is open, so both boards clear (a deadlock test that shut the whole column would
// call them stuck).
TEST(SolverSearch, AColumnPastTheFarSideOfALastPairStillReachesIn) {
    // clang-format off
    const std::vector<int> belowTheLater{
        5, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 5, 0, 0, 0, 0, 0, 0, 0,
        1};
    const std::vector<int> aboveTheEarlier{
        0, 1, 0, 0, 0, 0, 0, 0, 0,
        5, 1, 0, 0, 0, 0, 0, 0, 0,
        0, 5};
    // clang-format on
    for (const std::vector<int>& digits : {belowTheLater, aboveTheEarlier}) {
        const solver::Result result = solver::Solve(solver::Board(digits));
        ASSERT_EQ(result.outcome, solver::Outcome::Clears) << testing::PrintToString(digits);
        EXPECT_TRUE(LineClearsTheGame(digits, result.line));
    }
}

// Even classes but no way through: the search must look at thousands of sets to be sure.
const std::vector<int> kHardStuck{7, 1, 9, 1, 3, 3, 3, 6, 7, 2, 7, 8, 1,
                                  5, 6, 5, 9, 7, 8, 6, 2, 1, 1, 6, 7, 9};

TEST(SolverSearch, LimitsEndTheSearchAsUnknown) {
    const solver::Board board(kHardStuck);
    const solver::Result full = solver::Solve(board);
    ASSERT_EQ(full.outcome, solver::Outcome::Stuck);
    ASSERT_GT(full.statesSearched, 2000U);
    const solver::Result cut = solver::Solve(board, solver::Limits{{}, 1000});
    EXPECT_EQ(cut.outcome, solver::Outcome::Unknown);
    EXPECT_LE(cut.statesSearched, 1000U);
    EXPECT_TRUE(cut.line.empty());
    // With no room to remember failed sets the search is slower but gives the same answer.
    solver::Limits noRoom;
    noRoom.maxMemoBytes = 1;
    const solver::Result forgetful = solver::Solve(board, noRoom);
    EXPECT_EQ(forgetful.outcome, solver::Outcome::Stuck);
    EXPECT_GT(forgetful.statesSearched, full.statesSearched);
    // A search cut short must not leave sets it had not finished marked as failed.
    EXPECT_EQ(solver::Solve(board, solver::Limits{{}, 0}).statesSearched, full.statesSearched);
}

TEST(SolverBoard, RejectsDigitsAboveNineAndReadsTheGamesBoard) {
    EXPECT_THROW(solver::Board(std::vector<int>{1, 10}), std::invalid_argument);
    GridModel grid = testing_support::BoardOf({3, 7, 0, 4});
    const std::optional<solver::Board> board = solver::Board::FromGrid(grid);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Digits(), (std::vector<int>{3, 7, 0, 4}));
    EXPECT_EQ(board->LiveCount(), 3);
    grid.Grid[1].SetValue(0);  // a value the game never deals
    EXPECT_FALSE(solver::Board::FromGrid(grid));
}

}  // namespace
