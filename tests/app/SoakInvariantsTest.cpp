/*
 * Tests the rules the bot checks after its moves, first on hand-made observations and then on the
 * real game. HealthyBoard builds an Observation whose parts all agree; tests change one part and
 * expect Check to return a reason, or nullopt when nothing is wrong. The flag given to Check says
 * whether the board is at rest, since some rules wait for that. A checker also remembers the score
 * between calls, so sharing one or making a new one changes what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/bot/Invariants.h"
#include "game/data/BoardText.h"
#include "support/Boards.h"
#include "support/GameSceneFixture.h"

namespace {

using app::bot::InvariantChecker;
using app::bot::Observation;

// Two rows at rest, one cell cleared, its history and stored board in step with it.
Observation HealthyBoard() {
    const numbers::GridModel grid =
        testing_support::BoardOf({1, 2, 3, 4, 0, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    Observation seen;
    for (const numbers::CellModel& cell : grid.Grid) {
        app::bot::CellFacts facts;
        facts.currentIndex = cell.CurrentIndex();
        facts.value = cell.Value();
        facts.weight = cell.Weight();
        facts.tileIndex = cell.CurrentIndex();
        // Each tile gets its own id, 100 to 117 by position, so the shared-tile rule stays quiet
        // until a case copies one.
        facts.tileId = 100 + cell.CurrentIndex();
        facts.tileDigit = cell.Weight();
        seen.cells.push_back(facts);
    }
    // A view of one row and its margin: the second row has no tile.
    for (std::size_t p = 9; p < seen.cells.size(); ++p) {
        // Positions 9 to 17 are marked out of view as well as losing their tile; a cell in view
        // without one is a fault.
        seen.cells[p].inView = false;
        seen.cells[p].tileIndex.reset();
    }
    seen.recordCount = seen.cells.size();
    // The counts must agree with the cells above: 9 tiles for the 9 in view, and 12 alive with the
    // pooled ones, well under the budget of 36.
    seen.tileCount = 9;
    seen.tilesInWorld = 12;  // three pooled
    seen.tileBudget = 36;
    seen.snapshotCount = 3;
    seen.newestSnapshot = numbers::BoardText::Write(grid);
    seen.score = 120;
    seen.boosterCounts = {1, 0, 2, 3};
    seen.storedBoosters = {1, 0, 2, 3};
    // History and stored board hold the same text as the grid, so a case that changes a cell
    // without rewriting them puts them out of step.
    seen.storedBoard = seen.newestSnapshot;
    return seen;
}

TEST(SoakInvariants, AHealthyBoardKeepsEveryRuleBothInMotionAndAtRest) {
    InvariantChecker checker;
    EXPECT_EQ(checker.Check(HealthyBoard(), false), std::nullopt);
    // The same checker sees a score of 120 twice, which shows that an unchanged score is no fall.
    EXPECT_EQ(checker.Check(HealthyBoard(), true), std::nullopt);
    Observation fresh = HealthyBoard();
    fresh.snapshotCount = 0;  // a restart empties the history: nothing to compare
    fresh.newestSnapshot.clear();
    fresh.storedBoard.clear();  // a won level stores no board
    EXPECT_EQ(checker.Check(fresh, true), std::nullopt);
}

TEST(SoakInvariants, EachPlantedFaultIsCaughtWithItsReason) {
    struct Case {
        const char* name;
        std::function<void(Observation&)> plant;
        // Marks faults that are normal while something moves; those cases are also checked in
        // motion, where they must pass.
        bool onlyAtRest;
        std::string says;
    };
    const Case cases[] = {
        {"cell index", [](Observation& o) { o.cells[4].currentIndex = 5; }, false,
         "position 4: the cell's _currentIndex is 5"},
        {"tile index", [](Observation& o) { o.cells[7].tileIndex = 8; }, false,
         "position 7: the tile's Index is 8"},
        {"no tile in view", [](Observation& o) { o.cells[2].tileIndex.reset(); }, false,
         "position 2 has no tile"},
        {"wrong digit shown", [](Observation& o) { o.cells[3].tileDigit = 9; }, false,
         "position 3 shows 9 for the digit 4"},
        {"records behind the board", [](Observation& o) { o.recordCount = 17; }, false,
         "17 records for 18 cells"},
        {"stray tile", [](Observation& o) { o.tileCount = 10; }, false,
         "10 tiles for 9 cells in view"},
        {"pool leaks", [](Observation& o) { o.tilesInWorld = 37; }, false,
         "37 tiles alive, more than the view's 36"},
        {"shared tile", [](Observation& o) { o.cells[6].tileId = o.cells[5].tileId; }, false,
         "position 6 shares its tile"},
        {"fade left behind", [](Observation& o) { o.fadingTiles = 9; }, true,
         "9 tiles still fading"},
        {"history too long", [](Observation& o) { o.snapshotCount = 22; }, false, "22 snapshots"},
        {"won board in the history", [](Observation& o) { o.emptySnapshots = 1; }, false,
         "1 snapshots of an emptied board"},
        {"negative badge", [](Observation& o) { o.boosterCounts[1] = -1; }, false,
         "booster 1 counts -1"},
        {"negative stored count", [](Observation& o) { o.storedBoosters[3] = -2; }, false,
         "booster 3 counts -2"},
        {"stored board", [](Observation& o) { o.storedBoard = R"({"Grid":[{"_weight":)"; }, false,
         "the stored board does not parse"},
        {"emptied row left",
         [](Observation& o) {
             // Clearing the row also makes the board differ from its snapshot. The expected text
             // names the row, so that rule has to be the one reported.
             for (int p = 9; p < 18; ++p) {
                 o.cells[static_cast<std::size_t>(p)].value = -1;
             }
         },
         true, "row 1 is all cleared"},
        {"snapshot behind the board", [](Observation& o) { o.cells[0].value = -1; }, true,
         "the newest snapshot differs from the board at position 0"},
        {"snapshot of another size",
         [](Observation& o) {
             o.cells.pop_back();
             // The record count follows the shorter board; otherwise 18 records for 17 cells would
             // be a fault of its own. The dropped cell was out of view, so the tile count still
             // fits.
             o.recordCount = o.cells.size();
         },
         true, "the newest snapshot has 18 cells, the board 17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Observation broken = HealthyBoard();
        c.plant(broken);
        if (c.onlyAtRest) {
            // Mid-animation these are legal: a removal still fading, say.
            EXPECT_EQ(InvariantChecker().Check(broken, false), std::nullopt);
        }
        // A new checker for each call keeps one case's remembered score out of the next.
        const auto found = InvariantChecker().Check(broken, true);
        ASSERT_TRUE(found.has_value());
        EXPECT_NE(found->find(c.says), std::string::npos) << *found;
    }
}

TEST(SoakInvariants, TheScoreMayNeverFallBetweenChecks) {
    InvariantChecker checker;
    Observation seen = HealthyBoard();
    ASSERT_EQ(checker.Check(seen, false), std::nullopt);
    seen.score = 150;
    ASSERT_EQ(checker.Check(seen, false), std::nullopt);
    // One point below the last check is enough to be caught, although 149 is still above the first
    // score of 120.
    seen.score = 149;
    const auto found = checker.Check(seen, false);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, "the score fell from 150 to 149");
}

class SoakObservation : public testing_support::GameSceneFixture {};

// The checks read the real game: a board the scene keeps right passes, and one cell moved out
// of its place on the live board is caught.
TEST_F(SoakObservation, ReadsTheLiveBoardAndCatchesACellOutOfPlace) {
    Launch();
    host->Advance(1.0);
    const Observation healthy = app::bot::ObserveGame();
    // Asserted before the rules run, because an observation with no cells could pass them without
    // checking anything.
    ASSERT_EQ(healthy.cells.size(), static_cast<std::size_t>(board().CellCount()));
    ASSERT_FALSE(healthy.cells.empty());
    InvariantChecker checker;
    EXPECT_EQ(checker.Check(healthy, true), std::nullopt);

    // Cell 3 now claims position 4 while it still sits in slot 3 of the live board. The check that
    // follows passes false, so this rule must hold in motion too.
    board().GetCellByIndex(3).SetCurrentIndex(4);
    const auto found = checker.Check(app::bot::ObserveGame(), false);
    ASSERT_TRUE(found.has_value());
    EXPECT_NE(found->find("position 3"), std::string::npos) << *found;
}

}  // namespace
