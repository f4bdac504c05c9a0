/*
 * Drives the main scene through taps, buttons and pauses, and checks what each does to the model,
 * tiles, score, sounds, haptics and undo history. A matching pair changes the model and score at
 * the second tap, while labels, fades, slides and the rolling counter follow on the scene clock.
 * Tests therefore read the model at once and advance time to just before and just after an
 * animation's end. Hand-dealt boards use 0 for a cleared cell, which the model reports as -1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"
#include "game/score/DynamicScore.h"
#include "game/score/Score.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class GridControllerScene : public GameSceneFixture {
  protected:
    // Searches the world each time, so the list shrinks when a label's life ends; hold no pointer
    // from it across an advance.
    std::vector<numbers::DynamicScore*> Labels() {
        return host->world().FindObjectsOfType<numbers::DynamicScore>();
    }
    // The number on the counter, which lags behind Target until its roll has finished.
    int Shown() { return numbers::Score::Instance()->Shown(); }
    int Target() { return numbers::Score::Instance()->ScoreInt(); }
};

TEST_F(GridControllerScene, TheRoadOfOneMove) {
    Launch();
    ASSERT_EQ(board().CellCount(), 27);
    EXPECT_EQ(controller().CellViewCount(), 27U);
    const auto [a, b] = FindPair();
    ASSERT_GE(a, 0) << "a generated board always hides a pair";

    Tap(a);
    EXPECT_TRUE(Tile(a)->IsHighlighted());
    EXPECT_EQ(Count("TapNumber"), 1U);
    // Read before the second tap, so whatever time the tap itself takes is included in the offsets
    // used below.
    const double pairAt = host->world().time().time();
    Tap(b);  // the pair goes at the second tap's lift
    EXPECT_EQ(board().GetCellByIndex(a).Value(), -1);
    EXPECT_EQ(board().GetCellByIndex(b).Value(), -1);
    EXPECT_FALSE(Tile(a)->IsActive());
    EXPECT_FLOAT_EQ(Tile(b)->weight->color.a, numbers::CellView::kClearedAlpha);
    // Clearing sets the value to -1 but leaves the weight, so a dimmed tile can still show its
    // digit.
    EXPECT_EQ(board().GetCellByIndex(a).Weight(), Tile(a)->Weight()) << "the digit stays";
    EXPECT_EQ(Count("CollectPair"), 1U);
    EXPECT_EQ(controller().savedGrids.StringListGrid.size(), 1U);
    EXPECT_EQ(Target(), 30);
    ASSERT_EQ(Labels().size(), 1U);
    EXPECT_EQ(Labels()[0]->GetComponent<engine::Text>()->text, "+ 30");
    // A matching pair gives no haptic tap; a rejected one gives a light tap, as the next test
    // shows.
    EXPECT_TRUE(host->haptics().taps().empty());

    // Cleared tiles drop their highlight as they dim; the counter waits a second, then rolls
    // for half a second; the label lives 1.1 seconds.
    EXPECT_FALSE(Tile(a)->IsHighlighted());
    EXPECT_FALSE(Tile(b)->IsHighlighted());
    // Takes a time since the pair, not a step length: it advances by what is left up to that
    // moment, so frame rounding in one call does not add up over the next.
    auto advanceTo = [&](double t) { host->Advance(pairAt + t - host->world().time().time()); };
    advanceTo(0.95);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Labels().size(), 1U);
    // Past the label's 1.1 s and 0.15 s into the counter's roll, so the label is gone while the
    // number is still on its way to 30.
    advanceTo(1.15);
    EXPECT_TRUE(Labels().empty());
    EXPECT_GT(Shown(), 0);
    // The stored score is the full 30 although the counter is still rolling.
    EXPECT_EQ(host->engine().store().GetInt("CurrentScore"), 30);
    advanceTo(1.55);
    EXPECT_EQ(Shown(), 30);
}

// 4 and 5 neither match nor sum to 10, so the pair is rejected. The checks at 0.45 s and 0.55 s
// lie on either side of the half second for which both tiles stay lit.
TEST_F(GridControllerScene, AFailedPairTapsOnceAndTheSameTileTwiceDeselects) {
    Launch();
    Deal({4, 5, 6, 7});
    Tap(0);
    Tap(1);
    EXPECT_EQ(board().GetCellByIndex(0).Value(), 4);
    EXPECT_EQ(host->haptics().taps(),
              std::vector<engine::HapticStrength>{engine::HapticStrength::Light});
    host->Advance(0.45);
    EXPECT_TRUE(Tile(0)->IsHighlighted()) << "a rejected pair stays lit for half a second";
    EXPECT_TRUE(Tile(1)->IsHighlighted());
    host->Advance(0.1);
    EXPECT_FALSE(Tile(0)->IsHighlighted());
    EXPECT_FALSE(Tile(1)->IsHighlighted());
    Tap(2);
    Tap(2);
    EXPECT_FALSE(Tile(2)->IsHighlighted()) << "deselected at once";
    Tap(3);
    EXPECT_TRUE(Tile(3)->IsHighlighted()) << "a fresh selection, not a pair with 2";
    // Neither the rejected pair nor the deselection changed the board, so there is nothing for an
    // undo to return to.
    EXPECT_EQ(controller().savedGrids.StringListGrid.size(), 0U);
}

TEST_F(GridControllerScene, APairThatEmptiesItsRowEarnsThirtyAndFiftyAndTheBoardSlidesUp) {
    Launch();
    std::vector<int> values(27, 0);
    values[3] = 7;
    values[8] = 3;  // row 0: only 7 and 3 left, with cleared cells between
    // Fills the lower rows with 2 3 4 1 and so on. Neighbours differ and sum to at most 7, so the
    // pair in row 0 is the one being tested.
    for (int p = 9; p < 27; ++p) {
        values[static_cast<std::size_t>(p)] = 1 + p % 4;
    }
    Deal(values);
    // Taken before the first tap, so both taps have to fit into the 0.05 s between the row's end
    // at 0.7 s and the check at 0.75 s.
    const auto pairAt = host->world().time().time();
    Tap(3);
    Tap(8);
    EXPECT_EQ(board().CellCount(), 18) << "the model drops the row at once";
    EXPECT_EQ(Target(), 80);
    // One label for the pair's 30 points and one for the row's 50.
    EXPECT_EQ(Labels().size(), 2U);
    EXPECT_EQ(Count("DeleteLine"), 0U);
    // Nine cells fade 0.05 s apart for 0.3 s each: the row is gone after 0.7 s, then the board
    // slides for 0.2 s.
    host->Advance(pairAt + 0.65 - host->world().time().time());
    EXPECT_EQ(Count("DeleteLine"), 0U);
    host->Advance(0.1);
    EXPECT_EQ(Count("DeleteLine"), 1U);
    host->Advance(0.3);
    for (int p = 0; p < 18; ++p) {
        EXPECT_EQ(Tile(p)->Index(), p);
    }
    const float firstY = Tile(0)->transform().position().y;
    // The y coordinate grows downwards here, so the upper row has the smaller value.
    EXPECT_LT(firstY, Tile(9)->transform().position().y);
    EXPECT_EQ(controller().CellViewCount(), 18U);
    host->Advance(1.5);
    EXPECT_EQ(Shown(), 80);
}

// The second row is removed while the first is still fading. Each removal must finish its own fade
// and slide, and the surviving row, moved up twice, must end in one line at positions 0 to 8.
TEST_F(GridControllerScene, TwoRemovalsOverlapAndEachEndsWithItsOwnSlide) {
    Launch();
    std::vector<int> values(27, 0);
    values[0] = 7;
    values[1] = 3;
    values[9] = 6;
    values[10] = 4;
    for (int p = 18; p < 27; ++p) {
        values[static_cast<std::size_t>(p)] = 1 + (p % 2) * 4;  // 1 5 1 5 ...: no pair
    }
    Deal(values);
    Tap(0);
    Tap(1);
    host->Advance(0.1);  // the first row is still fading
    ASSERT_EQ(board().GetCellByIndex(0).Value(), 6) << "the model moved up at once";
    // Positions 0 and 1 now hold the 6 and 4 dealt at 9 and 10.
    Tap(0);
    Tap(1);
    EXPECT_EQ(board().CellCount(), 9);
    host->Advance(1.5);
    // One sound per removal: overlapping fades are not merged into one.
    EXPECT_EQ(Count("DeleteLine"), 2U);
    EXPECT_EQ(controller().CellViewCount(), 9U);
    EXPECT_EQ(host->world().FindObjectsOfType<numbers::CellView>().size(), 9U);
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(Tile(p)->Index(), p);
        // All nine tiles must share a height; a slide lost or applied to part of the row would
        // leave some of them a row apart.
        EXPECT_NEAR(Tile(p)->transform().position().y, Tile(0)->transform().position().y, 0.01);
    }
    EXPECT_EQ(Shown(), 160);
}

// Follows a win from the emptying tap, through the fade and the dialog, to the next deal. The
// points are paid at the tap, so the button only deals: the score stays at 580 and each booster at
// one.
TEST_F(GridControllerScene, ClearingTheLastPairWinsTheLevelAndTheButtonDealsTheNext) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"LevelsComplete", 2}});
    numbers::BonusController* bonuses = numbers::BonusController::Instance();
    ASSERT_NE(bonuses, nullptr);
    ASSERT_EQ(bonuses->ListBonus.size(), 4U);
    Deal({6, 0, 0, 4});
    Tap(0);
    Tap(3);
    EXPECT_EQ(board().CellCount(), 0);
    host->Advance(1.0);  // the fade-out ends; no slide, no row sound
    EXPECT_EQ(Count("DeleteLine"), 0U);
    EXPECT_EQ(numbers::PrefsController::LevelsComplete(), 3);
    EXPECT_EQ(numbers::PrefsController::LastGrid(), "");
    EXPECT_TRUE(controller().savedGrids.StringListGrid.empty());
    EXPECT_EQ(host->engine().store().GetInt("LevelSettingsCurrentLevel"), 1);
    const auto& events = host->analytics().events();
    // The event carries the new level count as its value: 2 stored at launch plus this win gives
    // 3.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) {
        return e.id == "LevelComplete" && e.value == 3.0F;
    }));
    host->Advance(0.5);
    EXPECT_EQ(Count("Win"), 1U) << "confetti and its sound";

    EXPECT_EQ(Target(), 30 + 50 + 500) << "the win pays with the move that empties the board";
    TapButton(*numbers::Alerts::AlertCall()->buttonText);
    EXPECT_EQ(board().CellCount(), 27);
    EXPECT_EQ(Target(), 30 + 50 + 500) << "and the button does not pay again";
    for (const engine::Ref<numbers::Bonus>& bonus : bonuses->ListBonus) {
        EXPECT_EQ(bonus->Count(), 1);
    }
    // The next level's history already holds one entry, although no move has been made on the new
    // board.
    EXPECT_EQ(controller().savedGrids.StringListGrid.size(), 1U);
    EXPECT_EQ(host->engine().store().GetInt("TutorialFirstAds"), 1);
    host->Advance(0.5);
    // Exactly one tile per cell, so none of the won level's faded tiles is left in the world.
    EXPECT_EQ(host->world().FindObjectsOfType<numbers::CellView>().size(), 27U);
}

// The history is emptied when the restart button is clicked, before any answer. No therefore keeps
// the board but does not bring the earlier undo steps back.
TEST_F(GridControllerScene, RestartThenNoKeepsTheBoardButEmptiesTheHistory) {
    Launch();
    const auto [a, b] = FindPair();
    Tap(a);
    Tap(b);
    ASSERT_EQ(controller().savedGrids.StringListGrid.size(), 1U);
    const std::string boardBefore = numbers::BoardText::Write(board());
    controller().restart->Click();
    host->Step();
    EXPECT_TRUE(controller().savedGrids.StringListGrid.empty());
    TapButton(*numbers::DownloadPopUp::Instance()->NoBut);
    EXPECT_EQ(numbers::BoardText::Write(board()), boardBefore);
    EXPECT_TRUE(controller().savedGrids.StringListGrid.empty());
    EXPECT_FALSE(controller().savedGrids.UndoGridModel().has_value());
}

// Yes takes the stored level from 3 down to 2, and the deal count runs from 4 over two deals at
// launch to 7.
TEST_F(GridControllerScene, RestartThenYesDealsALowerLevel) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 4}, {"LevelSettingsCurrentLevel", 3}});
    controller().restart->Click();
    host->Step();
    TapButton(*numbers::DownloadPopUp::Instance()->YesBut);
    EXPECT_EQ(host->engine().store().GetInt("LevelSettingsCurrentLevel"), 2);
    EXPECT_EQ(numbers::PrefsController::LevelsReload(), 7)
        << "the controller's start, the application start's second deal, and the restart";
    EXPECT_EQ(board().CellCount(), 27);
}

TEST_F(GridControllerScene, AddingNumbersAppendsTilesAndSwitchesTheButtonAtTheLimits) {
    Launch();
    controller().addNewNumbers->Click();
    EXPECT_EQ(board().CellCount(), 54);
    EXPECT_EQ(controller().savedGrids.StringListGrid.size(), 1U);
    host->StepFrames(2);
    EXPECT_EQ(host->world().FindObjectsOfType<numbers::CellView>().size(), 54U);
    // The first click took 27 cells to 54. Doubling on from there passes 1728 and reaches 3456,
    // where the loop ends and the button goes off.
    while (board().CellCount() < numbers::GridController::kAddNumbersOffAt) {
        controller().addNewNumbers->Click();
    }
    EXPECT_FALSE(controller().addNewNumbers->interactable());
    EXPECT_EQ(board().CellCount(), 3456);
    // Back on only after a pair attempt on a board of 1728 cells or fewer.
    Deal(std::vector<int>(1728, 0));
    Deal({4, 5});
    // Dealing a small board does not switch the button back on by itself. The attempt below does,
    // even though 4 and 5 are rejected.
    EXPECT_FALSE(controller().addNewNumbers->interactable());
    Tap(0);
    Tap(1);
    EXPECT_TRUE(controller().addNewNumbers->interactable());
}

TEST_F(GridControllerScene, UndoAfterARemovedRowBringsTheRowBack) {
    Launch();
    std::vector<int> values(18, 2);
    values[0] = 7;
    values[1] = 3;
    for (int p = 2; p < 9; ++p) {
        values[static_cast<std::size_t>(p)] = 0;
    }
    Deal(values);
    // The hand-dealt board has to be put into the history explicitly; without it the move's own
    // snapshot would have no older entry beneath it to undo to.
    controller().RecordSnapshot();
    Tap(0);
    Tap(1);
    host->Advance(1.2);
    ASSERT_EQ(board().CellCount(), 9);
    auto previous = controller().savedGrids.UndoGridModel();
    ASSERT_TRUE(previous.has_value());
    // UndoGridModel only hands back the earlier board; this call applies it to the board in play
    // and its tiles.
    controller().DifferenceBetweenGrid(&*previous);
    host->StepFrames(2);
    ASSERT_EQ(board().CellCount(), 18);
    EXPECT_EQ(board().GetCellByIndex(0).Value(), 7);
    EXPECT_EQ(board().GetCellByIndex(1).Value(), 3);
    // The row returns as it was before the move: 7 and 3 live again, the other seven cells still
    // cleared with inactive tiles.
    EXPECT_EQ(board().GetCellByIndex(4).Value(), -1);
    EXPECT_FALSE(Tile(4)->IsActive());
    EXPECT_TRUE(Tile(0)->IsActive());
    EXPECT_EQ(Tile(17)->Index(), 17);
    EXPECT_EQ(host->world().FindObjectsOfType<numbers::CellView>().size(), 18U);
}

// The pause alone has to write and flush everything, as the process may end without another call.
// Booster 2 is stored under BonusClear.
TEST_F(GridControllerScene, PausingSavesTheNewestBoardAndTheBoosters) {
    Launch();
    numbers::BonusController::Instance()->ListBonus[2]->SetCount(4);
    host->engine().SetPause(true);
    const auto saved = numbers::BoardText::Read(numbers::PrefsController::LastGrid());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CellCount(), 27);
    EXPECT_EQ(host->engine().store().GetInt("BonusClear"), 4);
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
}

// An empty store means a first run, which deals a fixed board. Its first two cells are equal, so
// tapping them makes the first lesson's pair.
TEST_F(GridControllerScene, TheFirstRunPlaysTheTutorialBoard) {
    Launch({});
    ASSERT_EQ(board().CellCount(), 27);
    const int expected[] = {2, 2, 1, 9, 4, 5, 5, 1, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(board().GetCellByIndex(i).Value(), expected[i]);
    }
    EXPECT_EQ(numbers::PrefsController::LevelsReload(), 0) << "the tutorial is no level";
    // Switched off by hand so that the last check can notice a change: outside the tutorial, a
    // pair attempt on a board this small would switch it on.
    controller().addNewNumbers->set_interactable(false);
    numbers::Alerts::AlertCall()->buttonText->Click();  // the first lesson's dialog
    host->Advance(0.3);
    Tap(0);
    Tap(1);
    EXPECT_EQ(board().GetCellByIndex(0).Value(), -1);
    EXPECT_FALSE(controller().addNewNumbers->interactable())
        << "during the tutorial a pair never switches adding numbers on";
}

// The tutorial is marked done but no deal count is stored, so the count starts from zero and the
// two deals at launch bring it to 2. The greeting must still be in place after the second deal.
TEST_F(GridControllerScene, TheFirstLevelAfterTheTutorialGreetsOnce) {
    Launch({{"Tutorial", 1}});
    EXPECT_EQ(numbers::Alerts::AlertCall()->text->text,
              numbers::Languages::Entry(numbers::Res::lang().Tutorial, 7));
    EXPECT_EQ(numbers::PrefsController::LevelsReload(), 2) << "both deals at launch count";
}

}  // namespace
