#include <gtest/gtest.h>

#include "game/score/Score.h"
#include "support/GameSceneFixture.h"

namespace {

using testing_support::GameSceneFixture;

class CellViewScene : public GameSceneFixture {};

TEST_F(CellViewScene, ANewTilePrintsItsDigitAtItsPositionLiveAndUnlit) {
    Launch();
    Deal({7, 2});
    numbers::CellView* tile = Tile(0);
    EXPECT_EQ(tile->weight->text, "7");
    EXPECT_EQ(tile->Index(), 0);
    EXPECT_TRUE(tile->IsActive());
    EXPECT_FALSE(tile->IsHighlighted());
    EXPECT_EQ(tile->gameObject().GetChild(2).GetComponent<engine::Text>(), tile->weight);
}

TEST_F(CellViewScene, ASecondSlideStopsTheFirstAndStartsWhereTheTileIs) {
    Launch();
    Deal({7, 2});
    numbers::CellView* tile = Tile(1);
    controller().SetLayoutEnabled(false);
    const engine::Vec2 start = tile->transform().localPosition;
    tile->DoMove(start + engine::Vec2{0, 200}, 1.0F);
    host->Advance(0.5);
    const engine::Vec2 midway = tile->transform().localPosition;
    EXPECT_GT(midway.y, start.y);
    tile->DoMove(start + engine::Vec2{100, 0}, 0.2F);
    host->Step();
    EXPECT_LT(tile->transform().localPosition.y, midway.y + 1) << "the first slide stopped";
    host->Advance(0.3);
    // The layout is on again once the slide lands, and puts the tile back in its cell.
    host->Step();
    EXPECT_EQ(tile->transform().localPosition, start);
}

TEST_F(CellViewScene, TheCounterRollsFromZeroToTheStoredScoreAfterLaunch) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"CurrentScore", 1234}});
    numbers::Score* score = numbers::Score::Instance();
    EXPECT_EQ(score->Shown(), 0);
    EXPECT_EQ(score->ScoreInt(), 1234);
    host->Advance(0.9);
    EXPECT_EQ(score->Shown(), 0);
    host->Advance(0.7);
    EXPECT_EQ(score->Shown(), 1234);
    EXPECT_EQ(score->GetComponent<engine::Text>()->text, "1234");
}

}  // namespace
