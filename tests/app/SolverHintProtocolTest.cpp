/*
 * Starts the headless program on a saved board, presses the hint and reads from the replies which
 * tiles are lit, how many hints are left and what message is shown. The solver, called directly in
 * the test, is the judge: it rates the board before the hint and again after the pair the hint
 * chose. The tests therefore fix the quality of the hint and not an exact pair, except with the
 * setting off, where the pair is known. Each run gets its own folder, so nothing saved by one run
 * reaches the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/solver/Solver.h"
#include "support/ProtocolScript.h"
#include "support/TempDir.h"

// The hint that looks ahead, switched on in the player's settings, played through the headless
// program on saved boards.

namespace {

using Json = nlohmann::json;
namespace protocol = testing_support::protocol;
namespace solver = numbers::solver;

// Plays the commands on `board` for a player who owns three hints, the number the later count
// checks start from. The checks inside are EXPECT because ASSERT cannot be used in a function that
// returns a value, so callers assert the number of replies before they index them.
std::vector<Json> RunWithHint(const testing_support::TempDir& dir, const std::vector<int>& board,
                              bool lookAhead, const std::vector<std::string>& commands,
                              const std::string& language = "enus") {
    const Json prefs = {{"Tutorial", 1},
                        {"LevelsReload", 2},
                        {"LastGrid", protocol::SavedBoard(board)},
                        {"BonusTip", 3},
                        {"SettingsSolverHint", lookAhead ? 1 : 0}};
    const auto run = protocol::RunScript(dir.path(), commands, prefs, "--lang " + language);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.replies.size(), commands.size());
    return run.replies;
}

// Cells are scanned in board order, so the result is ascending and can be compared directly with a
// pair such as {0, 9}.
std::vector<int> LitTiles(const Json& reply) {
    std::vector<int> lit;
    const Json& cells = reply["state"]["board"];
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (cells[p]["highlighted"] == true) {
            lit.push_back(static_cast<int>(p));
        }
    }
    return lit;
}

// The board in the reply as the solver reads it: cleared cells as 0.
std::vector<int> BoardDigits(const Json& reply) {
    std::vector<int> digits;
    for (const Json& cell : reply["state"]["board"]) {
        // A negative value in the report is raised to 0, the solver's mark for a cleared cell.
        digits.push_back(std::max(0, cell["value"].get<int>()));
    }
    return digits;
}

int TipCount(const Json& reply) {
    return reply["state"]["boosters"]["Tip"]["count"].get<int>();
}

// It clears, but the plain hint's pair, the 4s at 0 and 9, leaves it stuck.
const std::vector<int> kTrapBoard = {4, 3, 4, 7, 7, 5, 6, 5, 6,  //
                                     4, 3, 5, 6, 5, 3, 6, 4, 3};
// Pairs are left on it, but no line of pairs clears it.
const std::vector<int> kNoLineBoard = {8, 2, 7, 4, 6, 5, 2, 7, 6,  //
                                       2, 7, 7, 5, 8, 7, 3, 8, 6};

TEST(SolverHintProtocol, TheHintShowsAPairAfterWhichTheBoardStillClears) {
    // These two checks guard the test's own premise: if the board did not clear, or still cleared
    // after 0 and 9, a hint that avoids that pair would prove nothing.
    ASSERT_EQ(solver::Solve(solver::Board(kTrapBoard)).outcome, solver::Outcome::Clears);
    ASSERT_EQ(solver::Solve(solver::Board(kTrapBoard).After(0, 9)).outcome, solver::Outcome::Stuck);
    {
        testing_support::TempDir dir;
        // The replies match the commands one for one, so the state asked for last is in r[2],
        // after 0.3 seconds of game time for the hint to show.
        const auto r =
            RunWithHint(dir, kTrapBoard, false,
                        {protocol::Press("tip"), protocol::Advance(0.3), protocol::kState});
        ASSERT_EQ(r.size(), 3U);
        EXPECT_EQ(LitTiles(r[2]), (std::vector<int>{0, 9})) << "off: the earliest pair, as ever";
    }
    testing_support::TempDir dir;
    const std::vector<std::string> first{protocol::Press("tip"), protocol::Advance(0.3),
                                         protocol::kState};
    const auto shown = RunWithHint(dir, kTrapBoard, true, first);
    ASSERT_EQ(shown.size(), 3U);
    const std::vector<int> lit = LitTiles(shown[2]);
    ASSERT_EQ(lit.size(), 2U);
    EXPECT_NE(lit, (std::vector<int>{0, 9}));
    EXPECT_EQ(TipCount(shown[2]), 2) << "a hint shown is spent";

    // Played, the pair leaves a board the solver still clears.
    testing_support::TempDir again;
    // A second run from the same saved board, with no hint pressed: the tiles found above are
    // tapped as a player would tap them.
    const auto played = RunWithHint(
        again, kTrapBoard, true,
        {protocol::Tap(lit[0]), protocol::Tap(lit[1]), protocol::Advance(1.0), protocol::kState});
    ASSERT_EQ(played.size(), 4U);
    const std::vector<int> after = BoardDigits(played[3]);
    // The board starts without zeros, and one pair cannot empty a row of nine, so no row is taken
    // out and exactly two zeros remain.
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), 2) << "the pair cleared";
    EXPECT_EQ(solver::Solve(solver::Board(after)).outcome, solver::Outcome::Clears);
}

// A board of `cells` on which no two cells pair: every digit unlike the one before it, the one
// above it and the first.
std::vector<int> BoardWithoutPairs(int cells) {
    // Each cell takes the lowest digit that fits. The first row comes out as 1 2 3 2 3 2 3 2 3 and
    // the second as 2 3 2 3 2 3 2 3 2. At most three classes are barred for a cell, so the digit
    // does not pass 4.
    std::vector<int> digits;
    for (int p = 0; p < cells; ++p) {
        int d = 1;
        // `d` is captured by reference, so each turn of the loop tests the raised digit. A
        // negative q means there is no such neighbour.
        const auto clash = [&](int q) {
            return q >= 0 &&
                   solver::PairClass(digits[static_cast<std::size_t>(q)]) == solver::PairClass(d);
        };
        // The p > 0 guard keeps the first cell from being compared with itself while the list is
        // still empty. p - 1 also reaches across a row end: cell 9 is checked against cell 8.
        while (clash(p - 1) || clash(p - 9) || (p > 0 && clash(0))) {
            ++d;
        }
        digits.push_back(d);
    }
    return digits;
}

// Where no line of pairs clears the board (a dealt board never clears: it has 27 cells), the
// hint shows the first pair of the longest line there is, not a message while pairs are left.
TEST(SolverHintProtocol, OnABoardNoLineClearsTheHintLeadsToTheMostPairsBeforeAnAdd) {
    const std::vector<int> dealt = {4, 4, 2, 2, 7, 1, 1, 3, 8, 8, 5, 5, 6, 6,
                                    5, 5, 9, 9, 4, 4, 7, 8, 7, 8, 4, 2, 4};
    for (const std::vector<int>& board : {kNoLineBoard, dealt}) {
        const solver::Result before = solver::LongestLine(solver::Board(board));
        ASSERT_EQ(before.outcome, solver::Outcome::Stuck);
        // With more than one pair to play, the longest line after the hint is still at least one
        // pair long.
        ASSERT_GT(before.mostPairs, 1);
        testing_support::TempDir dir;
        const auto shown = RunWithHint(
            dir, board, true, {protocol::Press("tip"), protocol::Advance(0.3), protocol::kState});
        ASSERT_EQ(shown.size(), 3U);
        EXPECT_FALSE(shown[2]["state"]["alerts"]["message"]["shown"]);
        const std::vector<int> lit = LitTiles(shown[2]);
        ASSERT_EQ(lit.size(), 2U);
        EXPECT_EQ(TipCount(shown[2]), 2) << "a hint shown is spent";
        // After one pair the rest can be at most one shorter than the longest line, so equality
        // means the hint lost nothing. A poorer pair would leave a smaller number.
        const solver::Result after =
            solver::LongestLine(solver::Board(board).After(lit[0], lit[1]));
        EXPECT_EQ(after.mostPairs, before.mostPairs - 1)
            << "the pair shown keeps the longest line open";
    }
}

TEST(SolverHintProtocol, WithNoPairLeftTheMessageSaysWhetherToAddOrRestart) {
    const std::string add =
        "No pairs left. Tap + to copy the remaining digits to the end: that is the way on.";
    const std::string restart =
        "No pairs left, and the board is too long to add digits. Restart the level to go on.";
    // The first and last cases share one board and differ in the setting alone, which ties the
    // longer text to the look-ahead hint. The board of 3456 cells is 384 full rows, built the same
    // way, so length is what changes the advice from adding to restarting.
    const struct {
        const char* name;
        std::vector<int> board;
        bool lookAhead;
        std::string language;
        std::string text;
    } cases[] = {
        {"no pair at all", BoardWithoutPairs(18), true, "enus", add},
        {"no pair, too long to add", BoardWithoutPairs(3456), true, "enus", restart},
        {"in Russian", BoardWithoutPairs(18), true, "ruru",
         "Пар не осталось. Нажмите +, чтобы добавить оставшиеся цифры в конец: так игра "
         "продолжится."},
        {"off: the old message", BoardWithoutPairs(18), false, "enus",
         "No pairs left. Tap + to copy the remaining digits to the end."},
    };
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        const auto r = RunWithHint(
            dir, c.board, c.lookAhead,
            {protocol::Press("tip"), protocol::Advance(0.3), protocol::kState}, c.language);
        ASSERT_EQ(r.size(), 3U) << c.name;
        const Json& message = r[2]["state"]["alerts"]["message"];
        EXPECT_TRUE(message["shown"]) << c.name;
        EXPECT_EQ(message["text"], c.text) << c.name;
        EXPECT_TRUE(LitTiles(r[2]).empty()) << c.name;
        EXPECT_EQ(TipCount(r[2]), 3) << c.name << ": a hint that shows no pair is not spent";
    }
}

}  // namespace
