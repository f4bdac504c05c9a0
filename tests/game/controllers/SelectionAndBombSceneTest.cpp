#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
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
    void Arm(numbers::BonusName name) {
        numbers::Bonus& bonus = Booster(name);
        bonus.SetCount(1);
        numbers::BonusController::Instance()->SetBonusActive(bonus);
        ASSERT_TRUE(bonus.Active);
    }
    engine::Vec2 At(int index) { return Tile(index)->transform().WorldRect().Center(); }
    std::vector<int> Highlighted() {
        std::vector<int> lit;
        for (int p = 0; p < board().CellCount(); ++p) {
            if (Tile(p)->IsHighlighted()) {
                lit.push_back(p);
            }
        }
        return lit;
    }
    std::vector<int> Board27() {
        std::vector<int> v;
        for (int p = 0; p < 27; ++p) {
            v.push_back(1 + (p * 5) % 9);
        }
        return v;
    }
};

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
    host->haptics().Clear();
    host->input().Up(0);
    host->Step();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_TRUE(scroll->enabled());
    host->Advance(0.25);
    EXPECT_EQ(host->haptics().taps(),
              std::vector<engine::HapticStrength>(4, engine::HapticStrength::Medium));
}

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

TEST_F(SelectionAndBomb, WithOneTileSelectedArmingTheBombStillLetsThePairThrough) {
    Launch();
    Deal({3, 7, 1, 1});
    Tap(0);
    Arm(numbers::BonusName::Bomb);
    Tap(1);
    EXPECT_EQ(board().GetCellByIndex(0).Value(), -1);
    EXPECT_EQ(board().GetCellByIndex(1).Value(), -1);
}

TEST_F(SelectionAndBomb, ArmedTheDigitRemoverATapUsesItAndRemovesEmptiedRowsWithoutPoints) {
    Launch();
    std::vector<int> values(18, 4);
    values[12] = 2;
    Deal(values);
    Arm(numbers::BonusName::Clear);
    // The booster's own effect arrives with the boosters; here a stand-in clears the digit.
    Booster(numbers::BonusName::Clear)
        .SetDo([](numbers::GridModel* model, int i, numbers::GridModel*, numbers::GridController*,
                  numbers::CellView*) {
            const int digit = model->GetCellByIndex(i).Value();
            for (auto& cell : model->Grid) {
                if (cell.Value() == digit) {
                    cell.Remove();
                }
            }
        });
    const int target = numbers::Score::Instance()->ScoreInt();
    Tap(3);
    EXPECT_EQ(board().CellCount(), 9) << "row 0 emptied and went; row 1 keeps its 2";
    EXPECT_EQ(numbers::Score::Instance()->ScoreInt(), target) << "boosters earn nothing";
    EXPECT_EQ(numbers::GridController::Instance()->savedGrids.StringListGrid.size(), 1U);
}

}  // namespace
