/*
 * Plays small boards tap by tap and checks the result of a tap, the selection, the move count and
 * the board's stored form. In that form a live cell is its digit and a cleared one the digit
 * negated, so a board can be put back later. A pair is two equal digits or two that make ten, and
 * clearing one is what counts as a move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/daily_puzzle/DailyPuzzlePlay.h"

namespace {

using numbers::daily_puzzle::DailyPuzzlePlay;
using Result = DailyPuzzlePlay::TapResult;

TEST(DailyPuzzlePlay, TapsSelectLetGoSwitchAndClearPairs) {
    DailyPuzzlePlay play({1, 2, 8, 4});
    EXPECT_EQ(play.Tap(0).result, Result::Selected);
    EXPECT_EQ(play.Tap(0).result, Result::Deselected);
    EXPECT_FALSE(play.Selected());
    play.Tap(0);
    const auto miss = play.Tap(1);  // 1 and 2 do not pair
    EXPECT_EQ(miss.result, Result::Mismatch);
    EXPECT_EQ(play.Selected(), 1) << "the second cell becomes the selection";
    EXPECT_EQ(play.Moves(), 0);
    const auto hit = play.Tap(2);  // 2 and 8 make ten
    EXPECT_EQ(hit.result, Result::Cleared);
    EXPECT_EQ(play.Moves(), 1);
    EXPECT_FALSE(play.Selected());
    EXPECT_EQ(play.Tap(1).result, Result::Ignored) << "a cleared cell takes no tap";
    EXPECT_EQ(play.Tap(9).result, Result::Ignored);
    EXPECT_EQ(play.Tap(-1).result, Result::Ignored);
    EXPECT_EQ(play.Board(), (std::vector<int>{1, -2, -8, 4}));
}

TEST(DailyPuzzlePlay, AnEmptiedRowVanishesAndTheCellsBelowMoveUp) {
    // Row 0 holds one pair left after its other cells went; row 1 follows.
    std::vector<int> board = {-1, -1, -2, -2, 3, 3, -4, -4, 5};
    board.insert(board.end(), {5, 6, 4});
    DailyPuzzlePlay play(board);
    // The first two taps clear the 3s, which leaves the 5 at index 8 as the last live cell of row
    // 0. Pairing it with the 5 at index 9 empties the row. Old indices 9 to 11 become 0 to 2, so
    // the taps on 1 and 2 below hit the 6 and the 4.
    play.Tap(4);
    play.Tap(5);
    play.Tap(8);
    const auto outcome = play.Tap(9);  // across the row's end, next in reading order
    ASSERT_EQ(outcome.result, Result::Cleared);
    ASSERT_EQ(outcome.rows.size(), 1U);
    EXPECT_EQ(outcome.rows[0].first, 0);
    EXPECT_EQ(outcome.rows[0].digits, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5}));
    EXPECT_EQ(play.Board(), (std::vector<int>{-5, 6, 4}));
    play.Tap(1);
    play.Tap(2);
    EXPECT_TRUE(play.Cleared()) << "the last row went with the last pair";
    EXPECT_EQ(play.Moves(), 3);
}

TEST(DailyPuzzlePlay, ABoardPutBackKeepsItsClearedCellsAndMoves) {
    DailyPuzzlePlay first({7, 3, 9, 9, 1});
    first.Tap(0);
    first.Tap(1);
    // The stored board says nothing about moves, so the count has to be handed over beside it.
    const DailyPuzzlePlay again(first.Board(), first.Moves());
    EXPECT_EQ(again.Board(), first.Board());
    EXPECT_EQ(again.Moves(), 1);
    EXPECT_EQ(again.Model().GetCellByIndex(0).Weight(), 7)
        << "a cleared cell still shows its digit";
    EXPECT_FALSE(again.Model().GetCellByIndex(0).IsLive());
    // A stored board whose rows were all emptied is an emptied board.
    EXPECT_TRUE(DailyPuzzlePlay({-1, -1}).Cleared());
}

}  // namespace
