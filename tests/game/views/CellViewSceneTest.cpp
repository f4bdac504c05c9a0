/*
 * Launches the game scene and checks what a freshly dealt tile shows and how the score counter
 * catches up with the stored score.
 */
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
    // The digit's text must sit on the tile's third child, so reordering the children breaks this.
    EXPECT_EQ(tile->gameObject().GetChild(2).GetComponent<engine::Text>(), tile->weight);
}

TEST_F(CellViewScene, TheCounterRollsFromZeroToTheStoredScoreAfterLaunch) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"CurrentScore", 1234}});
    numbers::Score* score = numbers::Score::Instance();
    EXPECT_EQ(score->Shown(), 0);
    EXPECT_EQ(score->ScoreInt(), 1234);
    // The counter has not moved by 0.9 s and has arrived by 1.6 s, while ScoreInt gives the full
    // 1234 from the start.
    host->Advance(0.9);
    EXPECT_EQ(score->Shown(), 0);
    host->Advance(0.7);
    EXPECT_EQ(score->Shown(), 1234);
    EXPECT_EQ(score->GetComponent<engine::Text>()->text, "1234");
}

}  // namespace
