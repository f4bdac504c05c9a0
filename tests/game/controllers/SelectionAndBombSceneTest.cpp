/*
 * Plays a launched game scene through simulated taps, drags and time steps to check how tile
 * selection, boosters and dialogs share one board. A test deals the board as a list of digits,
 * with 0 for a cleared cell, arms a booster where it needs one, sends input and steps the host so
 * that the input takes effect. It then compares highlights, cell values, saved snapshots and the
 * scroll. The closing parameterized suite runs one aim through several endings.
 */
#include <gtest/gtest.h>

#include "game/views/BoardTiles.h"

#include <functional>
#include <string>

#include "engine/ui/ScrollRect.h"
#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/controllers/CellClickController.h"
#include "game/controllers/ClickController.h"
#include "game/score/Score.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class SelectionAndBomb : public GameSceneFixture {
  protected:
    numbers::Bonus& Booster(numbers::BonusName name) {
        return *numbers::BonusController::Instance()->At(name);
    }
    // Gives the booster a single use and switches it on through the controller, so a test that
    // fires one arms it again for the next shot. A failed assertion leaves this helper, not the
    // calling test.
    void Arm(numbers::BonusName name) {
        numbers::Bonus& bonus = Booster(name);
        bonus.SetCount(1);
        numbers::BonusController::Instance()->SetBonusActive(bonus);
        ASSERT_TRUE(bonus.Active);
    }
    engine::Vec2 At(int index) { return Tile(index)->transform().WorldRect().Center(); }
    // Indices come in rising order, so tests can compare with a sorted list. A tile that stands
    // for no cell is not looked at.
    std::vector<int> Highlighted() {
        std::vector<int> lit;
        for (int p = 0; p < board().CellCount(); ++p) {
            if (Tile(p)->IsHighlighted()) {
                lit.push_back(p);
            }
        }
        return lit;
    }
    numbers::ClickController& Selection() {
        return *controller().GetComponent<numbers::ClickController>();
    }
    engine::ScrollRect& Scroll() {
        return *controller().GridTransform->GetComponentInParent<engine::ScrollRect>();
    }
    std::size_t Snapshots() { return controller().savedGrids.StringListGrid.size(); }
    std::vector<int> Values() {
        std::vector<int> values;
        for (const auto& cell : board().Grid) {
            values.push_back(cell.Value());
        }
        return values;
    }
    void OpenMessage() {
        numbers::Alerts::AlertCall()->CallWithText("", nullptr, "message", "OK", false);
        host->Step();
        ASSERT_TRUE(numbers::Alerts::AlertCall()->IsBusy());
        host->Step();  // the board lets go in the frame after the dialog holds it
    }
    void CloseMessage() {
        numbers::Alerts::AlertCall()->buttonText->Click();
        host->Advance(0.3);
        ASSERT_FALSE(numbers::Alerts::AlertCall()->IsBusy());
    }
    // Three full rows of live cells. Over nine steps 5p mod 9 takes nine different values, so each
    // row reads 1 6 2 7 3 8 4 9 5: p = 4 gives 1 + 20 % 9 = 3, and so does p = 13.
    std::vector<int> Board27() {
        std::vector<int> v;
        for (int p = 0; p < 27; ++p) {
            v.push_back(1 + (p * 5) % 9);
        }
        return v;
    }
};

// Rows are nine cells wide, so index 10 is row 1, column 1; with it removed, the block around 9
// lists 0, 1, 9, 18, 19 without it. Around 17, in the last column, the reach must stop there and
// not run on to 18, which starts the next row.
TEST_F(SelectionAndBomb, TheBombReachCoversThreeColumnsOrTwoAtTheEdges) {
    numbers::GridModel grid;
    for (int p = 0; p < 27; ++p) {
        grid.AddCell(1);
    }
    grid.Grid[10].Remove();
    using numbers::CellClickController;
    EXPECT_EQ(CellClickController::Reach(grid, 9), (std::vector<int>{0, 1, 9, 18, 19}));
    EXPECT_EQ(CellClickController::Reach(grid, 17), (std::vector<int>{7, 8, 16, 17, 25, 26}));
    EXPECT_EQ(CellClickController::Reach(grid, 13),
              (std::vector<int>{3, 4, 5, 12, 13, 14, 21, 22, 23}));
    EXPECT_EQ(CellClickController::Reach(grid, 0), (std::vector<int>{0, 1, 9}));
    EXPECT_EQ(CellClickController::Reach(grid, 26), (std::vector<int>{16, 17, 25, 26}));
}

TEST_F(SelectionAndBomb, ArmedTheBombTapsSelectNothingAndADragAimsAndLiftingDetonates) {
    Launch();
    Deal(Board27());
    Arm(numbers::BonusName::Bomb);
    // Tile 4 is in the top row, so this blast covers columns 3 to 5 of rows 0 and 1. The second
    // aim uses columns 0 to 2, which are still whole.
    Tap(4);
    EXPECT_EQ(numbers::GridController::Instance()
                  ->GetComponent<numbers::ClickController>()
                  ->SelectionSize(),
              0U)
        << "an armed bomb lets no tap select";
    EXPECT_EQ(numbers::GridController::Instance()->savedGrids.StringListGrid.size(), 1U)
        << "the lift over the tile set the bomb off";
    host->Advance(0.3);  // its four taps are over

    // A fresh aim: down on column 0, slide over to the next tile, lift there.
    Arm(numbers::BonusName::Bomb);
    host->input().Down(0, At(9));
    host->Step();
    EXPECT_EQ(Highlighted(), (std::vector<int>{0, 1, 9, 10, 18, 19}));
    host->input().Move(0, At(10));
    host->Step();
    EXPECT_EQ(Highlighted(), (std::vector<int>{0, 1, 2, 9, 10, 11, 18, 19, 20}));
    auto* scroll = numbers::GridController::Instance()
                       ->GridTransform->GetComponentInParent<engine::ScrollRect>();
    EXPECT_FALSE(scroll->enabled()) << "the board must not scroll while aiming";
    // Emptied before the lift, so that the four taps counted below belong to the blast and not to
    // the aiming.
    host->haptics().Clear();
    host->input().Up(0);
    host->Step();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_TRUE(scroll->enabled());
    host->Advance(0.25);
    EXPECT_EQ(host->haptics().taps(),
              std::vector<engine::HapticStrength>(4, engine::HapticStrength::Medium));
}

// The centre of an aim has to be live: over a hole even the live neighbours stay dark, whereas a
// cleared neighbour merely drops out of the reach.
TEST_F(SelectionAndBomb, AimingOverAClearedTileLightsNothing) {
    Launch();
    std::vector<int> values = Board27();
    values[13] = 0;
    Deal(values);
    Arm(numbers::BonusName::Bomb);
    host->input().Down(0, At(13));
    host->Step();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_FALSE(Tile(13)->GetComponent<numbers::CellClickController>()->activate);
    host->input().Up(0);
    host->StepFrames(2);
}

// A pair begun before arming goes ahead of the bomb. 3 and 7 make ten and clear, while the two 1s
// keep the row in place, so indices 0 and 1 still name the cleared cells.
TEST_F(SelectionAndBomb, WithOneTileSelectedArmingTheBombStillLetsThePairThrough) {
    Launch();
    Deal({3, 7, 1, 1});
    Tap(0);
    Arm(numbers::BonusName::Bomb);
    Tap(1);
    EXPECT_EQ(board().GetCellByIndex(0).Value(), -1);
    EXPECT_EQ(board().GetCellByIndex(1).Value(), -1);
}

// The tap on one 4 removes all seventeen: nine in row 0 and eight around the 2 at index 12. The
// single snapshot shows that the whole removal is recorded as one step.
TEST_F(SelectionAndBomb, ArmedTheDigitRemoverATapUsesItAndRemovesEmptiedRowsWithoutPoints) {
    Launch();
    std::vector<int> values(18, 4);
    values[12] = 2;
    Deal(values);
    Arm(numbers::BonusName::Clear);
    const int target = numbers::Score::Instance()->ScoreInt();
    Tap(3);
    EXPECT_EQ(board().CellCount(), 9) << "row 0 emptied and went; row 1 keeps its 2";
    EXPECT_EQ(numbers::Score::Instance()->ScoreInt(), target) << "boosters earn nothing";
    EXPECT_EQ(numbers::GridController::Instance()->savedGrids.StringListGrid.size(), 1U);
}

// The delayed switch-off left by the rejected pair must not darken a tile that was selected again
// meanwhile. Waiting 0.6 seconds goes past the half second, so tile 1 is dark while tile 0 stays
// lit.
TEST_F(SelectionAndBomb, ATileSelectedAgainWithinTheHoldOfARejectedPairKeepsItsHighlight) {
    Launch();
    Deal({3, 4, 5, 6});
    Tap(0);
    Tap(1);  // 3 and 4 do not clear: both highlights go in half a second
    ASSERT_EQ(board().GetCellByIndex(0).Value(), 3);
    Tap(0);
    host->Advance(0.6);
    EXPECT_TRUE(Tile(0)->IsHighlighted()) << "the selected tile shows it is selected";
    EXPECT_FALSE(Tile(1)->IsHighlighted());
    EXPECT_EQ(Selection().SelectionSize(), 1U);
}

TEST_F(SelectionAndBomb, TheBombCannotAimThroughATileOfAFadingRow) {
    Launch();
    // Row 1 holds one pair and cleared cells; clearing the pair removes the row, which fades
    // where it was on tiles that stand for no cell, while the rows below wait.
    std::vector<int> values = Board27();
    for (int p = 9; p < 18; ++p) {
        values[static_cast<std::size_t>(p)] = 0;
    }
    values[9] = 5;
    values[10] = 5;
    Deal(values);
    // Taken before the row goes, because afterwards index 13 names the cell that was 22 and no
    // longer the fading place.
    const engine::Vec2 fadingPlace = Tile(13)->transform().WorldRect().Center();
    Tap(9);
    Tap(10);
    ASSERT_EQ(board().CellCount(), 18) << "row 1 is going";
    ASSERT_GT(controller().Tiles()->FadingTileCount(), 0U) << "and still fading";
    const std::size_t snapshots = Snapshots();
    const std::vector<int> before = Values();

    Arm(numbers::BonusName::Bomb);
    host->input().Down(0, fadingPlace);
    host->Step();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_TRUE(Scroll().enabled());
    host->input().Up(0);
    host->StepFrames(2);
    EXPECT_EQ(Values(), before) << "nothing went off";
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_TRUE(Booster(numbers::BonusName::Bomb).Active) << "the bomb still waits";
}

TEST_F(SelectionAndBomb, UnderADialogTheBoardTakesNoTapAndAHalfPairIsDropped) {
    Launch();
    Deal({3, 7, 1, 1});
    Tap(0);
    ASSERT_EQ(Selection().SelectionSize(), 1U);
    OpenMessage();
    EXPECT_EQ(Selection().SelectionSize(), 0U) << "no half-pair waits under a dialog";
    EXPECT_FALSE(Tile(0)->IsHighlighted());
    // A tap that reaches a tile (the shade does not cover every moment a dialog holds the board)
    // selects nothing.
    Tile(1)->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Selection().SelectionSize(), 0U);
    EXPECT_FALSE(Tile(1)->IsHighlighted());
    CloseMessage();

    // Had the 3 stayed selected, this tap would have cleared it with the 7 and left -1, -1, 1, 1.
    Tap(1);
    EXPECT_EQ(Values(), (std::vector<int>{3, 7, 1, 1})) << "3 was dropped, so 7 pairs with nothing";
    EXPECT_EQ(Selection().SelectionSize(), 1U);
}

// Every way an aim can end short of the lift over a live tile gives the board its scroll back
// and sets nothing off.
enum class AimEnd { LiftOverAClearedTile, BombDisarmed, AnotherBoosterArmed, ADialogOpens };

std::string NameOf(AimEnd end) {
    switch (end) {
        case AimEnd::LiftOverAClearedTile:
            return "LiftOverAClearedTile";
        case AimEnd::BombDisarmed:
            return "BombDisarmed";
        case AimEnd::AnotherBoosterArmed:
            return "AnotherBoosterArmed";
        case AimEnd::ADialogOpens:
            return "ADialogOpens";
    }
    return "Unknown";
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// AimEnd for failures to show the case by name.
void PrintTo(AimEnd end, std::ostream* out) {
    *out << NameOf(end);
}

class BombAimEnds : public SelectionAndBomb, public testing::WithParamInterface<AimEnd> {
  protected:
    // Expects an aim held on tile 12 with tile 13 already cleared, as the test sets up. The first
    // case lifts the finger itself; the other three end the aim with the finger still down, and
    // the test lifts it afterwards.
    void EndTheAim() {
        switch (GetParam()) {
            case AimEnd::LiftOverAClearedTile:
                host->input().Move(0, At(13));
                host->Step();
                host->input().Up(0);
                host->Step();
                break;
            case AimEnd::BombDisarmed:
                Booster(numbers::BonusName::Bomb).SetActive(false);
                host->Step();
                break;
            case AimEnd::AnotherBoosterArmed:
                // The hint: the digit remover would rightly take the lift as its tap.
                Arm(numbers::BonusName::Tip);
                host->Step();
                break;
            case AimEnd::ADialogOpens:
                OpenMessage();
                break;
        }
    }
};

TEST_P(BombAimEnds, TheBoardScrollsAgainAndNothingGoesOff) {
    Launch();
    std::vector<int> values = Board27();
    values[13] = 0;
    Deal(values);
    const std::vector<int> before = Values();
    const std::size_t snapshots = Snapshots();
    Arm(numbers::BonusName::Bomb);
    host->input().Down(0, At(12));
    host->Step();
    ASSERT_FALSE(Scroll().enabled()) << "aiming";
    ASSERT_FALSE(Highlighted().empty());

    EndTheAim();
    EXPECT_TRUE(Scroll().enabled());
    EXPECT_TRUE(Highlighted().empty());
    // Where the finger is still down, this lift must not count as a shot. Two more frames give a
    // late reaction time to show.
    host->input().Up(0);
    host->StepFrames(2);
    EXPECT_TRUE(Scroll().enabled());
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(Snapshots(), snapshots);
}

// The generated names must be unique and free of spaces, which NameOf provides. A new AimEnd value
// needs an entry here as well as in NameOf and EndTheAim.
INSTANTIATE_TEST_SUITE_P(Bomb, BombAimEnds,
                         testing::Values(AimEnd::LiftOverAClearedTile, AimEnd::BombDisarmed,
                                         AimEnd::AnotherBoosterArmed, AimEnd::ADialogOpens),
                         [](const auto& param) { return NameOf(param.param); });

}  // namespace
