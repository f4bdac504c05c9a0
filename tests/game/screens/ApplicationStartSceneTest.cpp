/*
 * Launches the game scene with different stored preferences and checks what stands on the board
 * and on screen afterwards: the tutorial board or a saved one, and the number of tiles. The later
 * tests drive the running scene through the event bus, the engine's focus switch and button
 * clicks, then look at the world for the effect on screens, effects and music.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/ui/ParticleSystem.h"
#include "game/data/PrefsController.h"
#include "game/screens/GameManager.h"
#include "game/screens/Screen.h"
#include "game/scriptables/StaticData.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class ApplicationStart : public GameSceneFixture {
  protected:
    // Builds a saved board as text, with every third cell cleared but each cell given a weight.
    // Cell 4 gets value 5 and weight 5; cell 9 gets value -1 and weight 1. No full row is wholly
    // cleared.
    static std::string SavedBoard(int cells) {
        numbers::GridModel saved;
        for (int i = 0; i < cells; ++i) {
            numbers::CellModel cell(i % 3 == 0 ? -1 : 1 + i % 9, i);
            cell.SetWeight(1 + i % 9);
            saved.AddCell(cell);
        }
        return numbers::BoardText::Write(saved);
    }
    std::size_t TileCount() { return host->world().FindObjectsOfType<numbers::CellView>().size(); }
};

TEST_F(ApplicationStart, AFirstLaunchDealsTheTutorialBoardTwiceAndKeepsTheSecond) {
    Launch({});
    // The first number is counted in the world and the second by the controller. Tiles left over
    // from the first of the two deals would raise the world's count to 54.
    EXPECT_EQ(TileCount(), 27U);
    EXPECT_EQ(controller().CellViewCount(), 27U);
    EXPECT_EQ(board().GetCellByIndex(3).Value(), 9);
    EXPECT_EQ(engine::Application::Get().targetFrameRate, 120);
    EXPECT_EQ(Count("Music"), 1U);
}

TEST_F(ApplicationStart, ASavedBoardIsIgnoredWhileTheTutorialIsNotDone) {
    Launch({{"LastGrid", SavedBoard(40)}});
    EXPECT_EQ(board().CellCount(), 27);
    // The saved board has -1 in this place, so a 2 can't have come from it.
    EXPECT_EQ(board().GetCellByIndex(0).Value(), 2) << "the tutorial board";
}

TEST_F(ApplicationStart, ASavedFortyCellBoardComesBackDimmedWhereClearedWithOneSnapshot) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 3}, {"LastGrid", SavedBoard(40)}});
    ASSERT_EQ(board().CellCount(), 40);
    EXPECT_EQ(TileCount(), 40U);
    // Forty cells in rows of nine make four full rows and one of four cells.
    EXPECT_EQ(board().Rows, 5);
    for (int i = 0; i < 40; ++i) {
        numbers::CellView* tile = Tile(i);
        EXPECT_EQ(tile->Weight(), 1 + i % 9) << i;
        EXPECT_EQ(tile->IsActive(), i % 3 != 0) << i;
        EXPECT_FLOAT_EQ(tile->weight->color.a,
                        i % 3 == 0 ? numbers::CellView::kClearedAlpha : 1.0F);
    }
    EXPECT_EQ(controller().savedGrids.StringListGrid.size(), 1U);
    EXPECT_EQ(numbers::PrefsController::LevelsReload(), 4) << "only the controller's deal";
}

TEST_F(ApplicationStart, OnlyTheBombShakesTheScreensAndExplodes) {
    Launch();
    engine::GameObject* screen = host->world().Find("GameScreen");
    engine::GameObject* effects = host->world().Find("Effects");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(effects, nullptr);
    const engine::Vec2 rest = screen->transform().localPosition;
    const auto bus = numbers::StaticData::GetEvents();
    for (const auto bonus :
         {numbers::BonusName::Tip, numbers::BonusName::Undo, numbers::BonusName::Clear}) {
        bus->onBonusUsing.Raise(bonus, Tile(4));
    }
    // Ten frames give a wrongly started shake time to move the screen; the same wait after the
    // bomb does show movement.
    host->StepFrames(10);
    EXPECT_EQ(screen->transform().localPosition, rest);
    EXPECT_EQ(effects->childCount(), 0U);

    bus->onBonusUsing.Raise(numbers::BonusName::Bomb, Tile(4));
    // No frame runs between the event and this check, so the explosion has to be created while the
    // event is being raised.
    ASSERT_EQ(effects->childCount(), 1U);
    EXPECT_EQ(effects->GetChild(0).transform().position(), Tile(4)->transform().position());
    host->StepFrames(10);
    EXPECT_NE(screen->transform().localPosition, rest);
    host->Advance(1.1);
    EXPECT_EQ(screen->transform().localPosition, rest) << "a shake ends where it began";
}

TEST_F(ApplicationStart, LosingFocusPausesTheMusicAndRegainingItPlaysItAgain) {
    Launch();
    host->engine().SetFocus(false);
    const auto* music = host->world().Find("Music")->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(music->isPaused());
    host->engine().SetFocus(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Count("Music"), 2U);
}

TEST_F(ApplicationStart, TheScreenButtonsSwitchBetweenTheGameAndTheCards) {
    Launch();
    // The pointer is taken while the game screen is showing and kept, so the hidden screen can be
    // checked without another search.
    engine::GameObject* game = host->world().Find("GameScreen");
    host->world().Find("ToAchievements")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(game->activeInHierarchy());
    engine::GameObject* cards = host->world().Find("AchievementsScreen");
    ASSERT_NE(cards, nullptr);
    cards->FindChild("ToGame")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(game->activeInHierarchy());
    EXPECT_FALSE(cards->activeInHierarchy());
}

}  // namespace
