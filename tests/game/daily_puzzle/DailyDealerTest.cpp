/*
 * Checks that a daily board depends on nothing but its date and can be cleared. The dealer turns
 * the date and a try number into a seed, deals digits from it and asks a predicate whether they
 * clear; a refusal leads to the next seed, and after the last try to a fallback board. Tests use
 * the screen's own predicate for real deals and a scripted one to force redeals or the fallback.
 * The draws and the date arithmetic beneath this are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/daily_puzzle/DailyDate.h"
#include "game/daily_puzzle/DailyDealer.h"
#include "game/daily_puzzle/DailyDraws.h"
#include "game/daily_puzzle/DailyPuzzlePlay.h"
#include "game/solver/Solver.h"
#include "scenes/DailyPuzzleScreen.h"

namespace {

using numbers::daily_puzzle::DailyDate;
using numbers::daily_puzzle::DailyDealer;
using numbers::daily_puzzle::DailyDraws;
using numbers::daily_puzzle::DailyPuzzlePlay;

// Built from the difficulty and the clearing check that the screen supplies, so the pinned board
// and the thousand days test the settings that the screen uses.
DailyDealer RealDealer() {
    return DailyDealer(scenes::DailyPuzzleScreen::Difficulty(),
                       scenes::DailyPuzzleScreen::Clearable());
}

TEST(DailyDealer, ADateAlwaysDealsTheSameBoardAndTheNextDateAnother) {
    const DailyDealer dealer = RealDealer();
    const auto today = dealer.Deal(20261225);
    EXPECT_EQ(dealer.Deal(20261225).digits, today.digits);
    EXPECT_EQ(RealDealer().Deal(20261225).digits, today.digits) << "a second dealer, as on "
                                                                   "another phone";
    EXPECT_NE(dealer.Deal(20261226).digits, today.digits);
    EXPECT_NE(dealer.Deal(20251225).digits, today.digits);
    // Pinned: a change to the draws or the generator that moves every player's board shows here.
    const std::vector<int> pinned = {3, 2, 3, 3, 5, 5, 7, 9, 2, 3, 1, 9, 6,
                                     1, 8, 9, 5, 8, 5, 8, 7, 4, 3, 2, 3, 9};
    EXPECT_EQ(today.digits, pinned);
}

TEST(DailyDealer, AThousandDaysEachDealABoardThatClearsWithoutAddingNumbers) {
    const DailyDealer dealer = RealDealer();
    const int first = *DailyDate::DayNumber(20260101);
    std::set<std::vector<int>> boards;
    int mostTries = 0;
    // Counts in day numbers because dates written as year, month and day have gaps: 20260131 + 1
    // is not a date. The set drops duplicates, so its final size proves that no two days share a
    // board.
    for (int day = first; day < first + 1000; ++day) {
        const int date = DailyDate::FromDayNumber(day);
        const auto deal = dealer.Deal(date);
        ASSERT_FALSE(deal.fallback) << date;
        ASSERT_EQ(deal.digits.size(), 26U) << date;
        // Checked again without the deal's bound on the search.
        const auto result = numbers::solver::Solve(numbers::solver::Board(deal.digits));
        ASSERT_EQ(result.outcome, numbers::solver::Outcome::Clears) << date;
        boards.insert(deal.digits);
        mostTries = std::max(mostTries, deal.tries);
    }
    EXPECT_EQ(boards.size(), 1000U) << "every day a board of its own";
    EXPECT_LT(mostTries, DailyDealer::kMaxTries);
}

TEST(DailyDealer, RedealsFromTheNextSeedUntilTheBoardClears) {
    int asked = 0;
    const DailyDealer dealer(scenes::DailyPuzzleScreen::Difficulty(),
                             [&asked](const std::vector<int>&) { return ++asked == 3; });
    const auto deal = dealer.Deal(20270310);
    EXPECT_EQ(deal.tries, 3);
    EXPECT_FALSE(deal.fallback);
    EXPECT_EQ(deal.digits, dealer.DealOne(DailyDealer::Seed(20270310, 2)));
    EXPECT_NE(deal.digits, dealer.DealOne(DailyDealer::Seed(20270310, 0)));
}

TEST(DailyDealer, WhenNoDealClearsTheFallbackBoardStillClearsPairByPair) {
    const DailyDealer dealer(scenes::DailyPuzzleScreen::Difficulty(),
                             [](const std::vector<int>&) { return false; });
    for (const int date : {20261225, 20300101, 99991231}) {
        const auto deal = dealer.Deal(date);
        EXPECT_TRUE(deal.fallback);
        EXPECT_EQ(deal.tries, DailyDealer::kMaxTries);
        ASSERT_EQ(deal.digits.size(), 26U);
        // Played as a player would, always the first two live cells.
        DailyPuzzlePlay play(deal.digits);
        while (!play.Cleared()) {
            const auto live = play.Model().GetAllActiveCells().size();
            int a = -1;
            int b = -1;
            // Finds the first two live cells and stops once b is set. The search starts afresh
            // each round because a cleared row can vanish and shift the indices. With no second
            // live cell, b stays -1, the tap is ignored and the assertion fails. Each round takes
            // two of the 26 cells, hence 13 moves.
            for (int p = 0; p < play.Model().CellCount() && b < 0; ++p) {
                if (play.Model().GetCellByIndex(p).IsLive()) {
                    (a < 0 ? a : b) = p;
                }
            }
            play.Tap(a);
            ASSERT_EQ(play.Tap(b).result, DailyPuzzlePlay::TapResult::Cleared) << date;
            ASSERT_EQ(play.Model().GetAllActiveCells().size(), live - 2);
        }
        EXPECT_EQ(play.Moves(), 13);
    }
}

// The whole-number range leaves out its upper end, so Range(1, 10) yields the nine digits, while
// the float range may touch its upper end. An empty range such as 5 to 5 returns its lower bound.
TEST(DailyDraws, WholeNumbersStayInRangeAndReachEveryValue) {
    DailyDraws draws(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int d = draws.Range(1, 10);
        ASSERT_GE(d, 1);
        ASSERT_LT(d, 10);
        seen.insert(d);
        const float f = draws.Range(0.0F, 2.5F);
        ASSERT_GE(f, 0.0F);
        ASSERT_LE(f, 2.5F);
    }
    EXPECT_EQ(seen.size(), 9U);
    EXPECT_EQ(draws.Range(5, 5), 5);
    EXPECT_EQ(DailyDraws(7).Next(), DailyDraws(7).Next());
}

// The refused numbers cover zero, a negative, month 13, 30 February, day 0 and nine digits. The
// accepted steps cross a year's end and reach a leap day, and a number that is no date has no next
// day.
TEST(DailyDate, NumbersThatAreNotDatesAreRefusedAndDaysFollowTheCalendar) {
    for (const int bad : {0, -20261225, 20261301, 20260230, 20261200, 100000000}) {
        EXPECT_FALSE(DailyDate::IsDate(bad)) << bad;
    }
    EXPECT_TRUE(DailyDate::IsNextDay(20261231, 20270101));
    EXPECT_TRUE(DailyDate::IsNextDay(20280228, 20280229));
    EXPECT_FALSE(DailyDate::IsNextDay(20261225, 20261227));
    EXPECT_FALSE(DailyDate::IsNextDay(0, 20261225));
    EXPECT_EQ(DailyDate::FromDayNumber(*DailyDate::DayNumber(20240229)), 20240229);
}

}  // namespace
