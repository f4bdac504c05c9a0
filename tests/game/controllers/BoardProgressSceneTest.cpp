/*
 * Plays whole moves in a headless game scene and compares three records of progress: the live
 * model, the tiles that show it, and the key-value store that outlives the process. Most cases
 * launch with chosen stored values, deal a hand-made board, tap two cells and read the results
 * before or after the fade has run. The model and the score change with the tap while tiles and
 * dialogs follow with time, so where a test advances the clock is part of what it checks. Several
 * cases put a pause, a dialog or a quit between those steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/alerts/Alerts.h"
#include "game/bonus/BonusController.h"
#include "game/data/PrefsController.h"
#include "game/score/Score.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

// What the board keeps across interleaved moves, dialogs, pauses and quits.
class BoardProgressScene : public GameSceneFixture {
  protected:
    // The score as already counted, so a test can read it right after a tap without waiting for
    // the counter on screen.
    int Target() { return numbers::Score::Instance()->ScoreInt(); }
    // Counts come in ListBonus order, so comparing with a vector of four ones checks the number of
    // boosters as well as each count.
    std::vector<int> Boosters() {
        std::vector<int> counts;
        for (const engine::Ref<numbers::Bonus>& bonus :
             numbers::BonusController::Instance()->ListBonus) {
            counts.push_back(bonus->Count());
        }
        return counts;
    }
    // Matches on the id alone and ignores the event's value; a result of one shows that a win was
    // reported and not repeated.
    std::size_t Events(const std::string& id) {
        const auto& events = host->analytics().events();
        return static_cast<std::size_t>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.id == id; }));
    }
    engine::Animator& WonDialog() { return *numbers::Alerts::AlertCall()->DefaultAlert; }
    // The fallback makes a missing key show up as "?" in a failed comparison.
    std::string StoredBoard() { return host->engine().store().GetString("LastGrid", "?"); }
};

// Row 0 holds 7 and 3, row 1 holds 6 and 4, and both pairs sum to 10. The second removal starts
// while the first still animates, so two fades end on an empty board, yet the count may rise only
// from 4 to 5.
TEST_F(BoardProgressScene, AnEmptiedBoardIsOneWonLevelWhenTwoRemovalsEndOnIt) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"LevelsComplete", 4}});
    std::vector<int> values(18, 0);
    values[0] = 7;
    values[1] = 3;
    values[9] = 6;
    values[10] = 4;
    Deal(values);
    Tap(0);
    Tap(1);
    host->Advance(0.1);  // the first row still fades when the second pair empties the board
    // The same two positions now hold 6 and 4: the model dropped the first row with the earlier
    // tap, which moved cells 9 and 10 to 0 and 1.
    Tap(0);
    Tap(1);
    ASSERT_EQ(board().CellCount(), 0);
    host->Advance(1.5);
    EXPECT_EQ(numbers::PrefsController::LevelsComplete(), 5);
    EXPECT_EQ(Events("LevelComplete"), 1U);
    EXPECT_EQ(host->engine().store().GetInt("LevelSettingsCurrentLevel"), 1);
    ASSERT_TRUE(WonDialog().IsInState("Shown"));

    // Each removal earns 30 for the pair and 50 for the row, and the win adds 500 once: 160 + 500
    // = 660. A win paid per removal would give 1160.
    EXPECT_EQ(Target(), 2 * (30 + 50) + 500);
    TapButton(*numbers::Alerts::AlertCall()->buttonText);
    host->Advance(1.0);
    EXPECT_TRUE(WonDialog().IsInState("Hidden")) << "the dialog does not come back";
    EXPECT_EQ(Target(), 2 * (30 + 50) + 500);
    EXPECT_EQ(Boosters(), std::vector<int>(4, 1));
    EXPECT_EQ(board().CellCount(), 27);
}

// Fading tiles and live tiles share positions for a while, because the lower row's cells move from
// 18..26 to 9..17 as soon as the pair goes. A lookup by position has to return the live tile.
TEST_F(BoardProgressScene, ATileThatFadesAwayNeverTakesALiveTilesPlace) {
    Launch();
    std::vector<int> values(27, 0);
    for (int p = 0; p < 9; ++p) {
        values[static_cast<std::size_t>(p)] = 1 + (p % 2) * 4;  // 1 5 1 5 ...: no pair
        values[static_cast<std::size_t>(p + 18)] = 1 + (p % 2) * 4;
    }
    values[9] = 7;
    values[10] = 3;  // the middle row goes; while it fades its tiles carry the lower row's places
    Deal(values);
    Tap(9);
    Tap(10);
    host->Advance(1.5);
    ASSERT_EQ(board().CellCount(), 18);
    EXPECT_EQ(controller().CellViewCount(), 18U);
    for (int p = 0; p < 18; ++p) {
        ASSERT_NE(controller().TileAt(p), nullptr) << p;
        // Two lookups must agree on the tile, and the next check makes sure the tile itself knows
        // the same position.
        EXPECT_EQ(controller().TileAt(p), Tile(p)) << p;
        EXPECT_EQ(controller().TileAt(p)->Index(), p);
    }
    // Counts the objects in the world, not the controller's list, so a faded tile that was only
    // dropped from the list would still be found.
    EXPECT_EQ(host->world().FindObjectsOfType<numbers::CellView>().size(), 18U);
}

TEST_F(BoardProgressScene, EveryFlushDuringPlayStoresTheBoardOfThatMoment) {
    Launch();
    const auto [a, b] = FindPair();
    Tap(a);
    Tap(b);
    // Save is called directly, with no pause or quit, so the match below shows that a flush itself
    // brings the current board into the store.
    numbers::PrefsController::Save();
    EXPECT_EQ(StoredBoard(), numbers::BoardText::Write(board()));
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
    numbers::BonusController::Instance()->ListBonus[1]->SetCount(3);
    numbers::PrefsController::Save();
    EXPECT_EQ(host->engine().store().GetInt("BonusBomb"), 3) << "and the boosters with it";
}

// Adding numbers and restarting change the board without changing the score, so these moves need a
// flush that does not depend on points being earned.
TEST_F(BoardProgressScene, MovesThatEarnNoPointsAreStoredAtOnce) {
    Launch();
    controller().addNewNumbers->Click();
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
    EXPECT_EQ(numbers::BoardText::Read(StoredBoard())->CellCount(), 54);

    controller().restart->Click();
    host->Step();
    TapButton(*numbers::DownloadPopUp::Instance()->YesBut);
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
    EXPECT_EQ(StoredBoard(), numbers::BoardText::Write(board()));
    EXPECT_EQ(board().CellCount(), 27);
}

// The pair 7 and 3 clears the last live cells of row 0, leaving the nine twos of row 1. Board and
// points must reach the store together: 18 cells become 9 and the score becomes 30 + 50 = 80.
TEST_F(BoardProgressScene, APairThatEmptiesARowIsStoredWithoutTheRowAndWithItsPoints) {
    Launch();
    std::vector<int> values(18, 2);
    values[0] = 7;
    values[1] = 3;
    for (int p = 2; p < 9; ++p) {
        values[static_cast<std::size_t>(p)] = 0;
    }
    Deal(values);
    Tap(0);
    std::vector<std::pair<int, int>> flushes;  // (cells, score) at each flush of the move
    // Set between the two taps, so only flushes caused by the second one are recorded. The hook
    // writes the board and boosters itself before noting the state, which lets the checks below
    // read the stored board.
    numbers::PrefsController::SetBeforeSave([&] {
        controller().WriteBoardAndBoosters();
        flushes.emplace_back(board().CellCount(), numbers::PrefsController::CurrentScore());
    });
    Tap(1);
    // Comparing the whole list also fixes the number of flushes; an earlier one with 18 cells or
    // 30 points would add an entry and fail.
    EXPECT_EQ(flushes, (std::vector<std::pair<int, int>>{{9, 80}}))
        << "one flush for the whole move: never the pair's points with the row still there";
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
    const auto stored = numbers::BoardText::Read(StoredBoard());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->CellCount(), 9);
    EXPECT_EQ(numbers::PrefsController::CurrentScore(), 80);
}

// Opening the dialog empties the history, and the first pause then records the board still in
// play. After Yes that entry is out of date, and the second pause must store the new board
// instead.
TEST_F(BoardProgressScene, APauseOverTheRestartDialogDoesNotBringTheOldBoardBack) {
    Launch();
    const auto [a, b] = FindPair();
    Tap(a);
    Tap(b);
    const std::string oldBoard = numbers::BoardText::Write(board());
    controller().restart->Click();
    host->Step();
    host->engine().SetPause(true);  // the history was emptied: the pause records the old board
    host->engine().SetPause(false);
    TapButton(*numbers::DownloadPopUp::Instance()->YesBut);
    // Without this guard the last comparison could pass even if the old board had been stored,
    // since both texts would be the same.
    ASSERT_NE(numbers::BoardText::Write(board()), oldBoard);
    host->engine().SetPause(true);
    EXPECT_EQ(StoredBoard(), numbers::BoardText::Write(board()));
}

// Same steps as the test above, but it looks at the undo history: the entry added by the pause has
// to go when Yes deals the new board.
TEST_F(BoardProgressScene, APauseOverTheRestartDialogLeavesNoOldBoardInTheUndoHistory) {
    Launch();
    const auto [a, b] = FindPair();
    Tap(a);
    Tap(b);
    controller().restart->Click();
    host->Step();
    host->engine().SetPause(true);
    host->engine().SetPause(false);
    TapButton(*numbers::DownloadPopUp::Instance()->YesBut);
    EXPECT_TRUE(controller().savedGrids.StringListGrid.empty())
        << "the restarted level's history starts empty";
    host->Advance(1.0);  // the dialog has gone
    const auto [c, d] = FindPair();
    Tap(c);
    Tap(d);
    ASSERT_EQ(controller().savedGrids.StringListGrid.size(), 1U);
    // The snapshot is taken after the move, so the newest entry equals the board in play. An undo
    // needs an older entry below it, and with a single entry there is none.
    EXPECT_EQ(controller().savedGrids.StringListGrid.back(), numbers::BoardText::Write(board()));
    EXPECT_FALSE(controller().savedGrids.UndoGridModel().has_value())
        << "no undo reaches back past the restart";
}

// The pair 6 and 4 meets across two cleared cells and empties the board, so one tap brings the
// pair, row and win points (580), the level count and one of each booster. All are read from the
// store before the clock moves on.
TEST_F(BoardProgressScene, AWonLevelIsPaidAndStoredWithTheMoveThatEmptiedTheBoard) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"LevelsComplete", 2}});
    Deal({6, 0, 0, 4});
    Tap(0);
    Tap(3);
    // Before its last row has faded: a kill from here on loses nothing of the win.
    EXPECT_FALSE(host->engine().store().HasUnsavedChanges());
    EXPECT_EQ(host->engine().store().GetInt("LevelsComplete"), 3);
    EXPECT_EQ(host->engine().store().GetInt("CurrentScore"), 30 + 50 + 500);
    for (const char* key : {"BonusTip", "BonusBomb", "BonusClear", "BonusUndo"}) {
        EXPECT_EQ(host->engine().store().GetInt(key), 1) << key;
    }
    EXPECT_EQ(StoredBoard(), "");
    EXPECT_EQ(Events("LevelComplete"), 1U);

    host->Advance(1.0);
    ASSERT_TRUE(WonDialog().IsInState("Shown"));
    host->engine().SetPause(true);  // a quit over the dialog has nothing more to pay
    host->engine().SetPause(false);
    TapButton(*numbers::Alerts::AlertCall()->buttonText);
    EXPECT_EQ(board().CellCount(), 27);
    // Neither the pause over the dialog nor its button may add to the 580 points, the boosters or
    // the level count.
    EXPECT_EQ(Target(), 30 + 50 + 500);
    EXPECT_EQ(Boosters(), std::vector<int>(4, 1));
    EXPECT_EQ(numbers::PrefsController::LevelsComplete(), 3);
}

// The level is won at the tap, but its dialog waits for the fade. A restart click and a pause fall
// in between, and neither may cancel the dialog or count the win again.
TEST_F(BoardProgressScene, APauseDuringTheLastFadeShowsTheWonDialogOnceOnReturn) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"LevelsComplete", 2}});
    Deal({6, 0, 0, 4});
    Tap(0);
    Tap(3);
    controller().restart->Click();  // nothing to restart on an emptied board
    host->Step();
    EXPECT_TRUE(numbers::Alerts::AlertCall()->DownloadAlert->IsInState("Hidden"));
    host->engine().SetPause(true);
    host->engine().SetPause(false);
    host->Advance(1.0);  // the fade ends on a level already won
    EXPECT_EQ(numbers::PrefsController::LevelsComplete(), 3);
    EXPECT_EQ(Events("LevelComplete"), 1U);
    EXPECT_EQ(Target(), 30 + 50 + 500);
    EXPECT_TRUE(WonDialog().IsInState("Shown"));
}

// Builds its own host instead of using the fixture, because it must quit after loading the scene
// without stepping a frame. The model is still empty then, and writing it out would replace the
// saved board.
TEST(BoardProgressBeforeTheFirstFrame, AQuitBeforeAnyBoardIsDealtKeepsTheStoredBoard) {
    const std::string saved = numbers::BoardText::Write(testing_support::BoardOf({7, 3, 5}));
    engine::EngineConfig config;
    config.assetsDir = NUMBERS_ASSETS_DIR;
    backends::HeadlessEngine host(config);
    host.engine().store().SetInt("Tutorial", 1);
    host.engine().store().SetString("LastGrid", saved);
    host.engine().scenes().Register(scenes::GameScene::kBuildIndex, "Game",
                                    scenes::GameScene::Build);
    host.engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
    host.engine().Quit();  // before the first frame: no Start has dealt a board yet
    EXPECT_EQ(host.engine().store().GetString("LastGrid", ""), saved);
    EXPECT_EQ(numbers::PrefsController::LevelsComplete(), 0) << "an empty model is no win";
}

// Both counters would overflow int: two deals on kMax - 1 would end at kMax + 1, and a pair's 30
// points on kMax - 7 would overshoot by 23. They have to stop at kMax.
TEST_F(BoardProgressScene, CountersAtTheirLimitStayThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Launch({{"Tutorial", 1}, {"LevelsReload", kMax - 1}, {"CurrentScore", kMax - 7}});
    EXPECT_EQ(numbers::PrefsController::LevelsReload(), kMax) << "two deals at launch";
    const auto [a, b] = FindPair();
    Tap(a);
    Tap(b);
    EXPECT_EQ(Target(), kMax);
    EXPECT_EQ(numbers::PrefsController::CurrentScore(), kMax);
}

// Only the middle row has live cells. Loading drops rows 0 and 2, so 27 cells become 9 and the 7
// moves from position 9 to 0.
TEST_F(BoardProgressScene, ARestoredBoardLosesTheEmptiedRowsAnOlderStoreMayHold) {
    std::vector<int> values(27, 0);
    values[9] = 7;
    values[10] = 3;
    Launch({{"Tutorial", 1},
            {"LevelsReload", 3},
            {"LastGrid", numbers::BoardText::Write(testing_support::BoardOf(values))}});
    ASSERT_EQ(board().CellCount(), 9) << "the two emptied rows went";
    EXPECT_EQ(board().GetCellByIndex(0).Value(), 7);
    host->Advance(1.0);
    EXPECT_EQ(host->world().FindObjectsOfType<numbers::CellView>().size(), 9U);
}

// Dropping the emptied row leaves no cells at all. With no move to trigger the win, loading has to
// lead to it, or the player would face a board with nothing to tap.
TEST_F(BoardProgressScene, ARestoredBoardOfNothingButClearedCellsIsAWonLevel) {
    Launch({{"Tutorial", 1},
            {"LevelsReload", 3},
            {"LevelsComplete", 4},
            {"LastGrid",
             numbers::BoardText::Write(testing_support::BoardOf(std::vector<int>(9, 0)))}});
    host->Advance(1.0);
    EXPECT_EQ(numbers::PrefsController::LevelsComplete(), 5);
    EXPECT_TRUE(WonDialog().IsInState("Shown"));
    TapButton(*numbers::Alerts::AlertCall()->buttonText);
    EXPECT_EQ(board().CellCount(), 27);
}

// The button's state has to follow from the size of the loaded board, as no click on it has taken
// place in this session.
TEST_F(BoardProgressScene, ARestoredBoardAtTheCapKeepsAddingNumbersOff) {
    const numbers::GridModel big = testing_support::BoardOf(std::vector<int>(3456, 3));
    Launch({{"Tutorial", 1}, {"LevelsReload", 3}, {"LastGrid", numbers::BoardText::Write(big)}});
    ASSERT_EQ(board().CellCount(), 3456);
    EXPECT_FALSE(controller().addNewNumbers->interactable());
}

}  // namespace
