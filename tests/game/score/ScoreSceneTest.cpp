/*
 * Plays scoring moves in the full game scene and checks three figures against each other: the
 * score's own total, the number on the counter, and the values kept in the preferences store.
 * Total and stored values must agree at once, while the counter needs time to roll up. Most tests
 * seed preferences through the fixture's launch; one uses a store on disk so that a second engine
 * can read what the first left.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/data/PrefsController.h"
#include "game/score/Score.h"
#include "support/GameSceneFixture.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameSceneFixture;

class ScoreScene : public GameSceneFixture {
  protected:
    numbers::Score& score() { return *numbers::Score::Instance(); }
    const std::string& CounterText() { return score().GetComponent<engine::Text>()->text; }

    // A board with one pair (3 and 7 side by side) and a row that stays.
    void ScorePair() {
        // 3 and 7 add up to ten and clear, while 1 and 2 stay live and keep the row on the board,
        // so index 0 can still be read as a cleared cell. A failed assertion in this helper leaves
        // only the helper; the calling test runs on.
        Deal({3, 7, 1, 2});
        Tap(0);
        Tap(1);
        ASSERT_EQ(board().GetCellByIndex(0).Value(), -1) << "the pair cleared";
    }

    // As Launch, with the store kept in a file, so a second launch reads what the first left.
    void LaunchStoredAt(const std::filesystem::path& store, const Prefs& prefs) {
        engine::RandomSource::Global().Seed(7);
        engine::EngineConfig config;
        config.assetsDir = NUMBERS_ASSETS_DIR;
        config.storePath = store;
        host = std::make_unique<backends::HeadlessEngine>(config);
        // Preferences must be in the store before the scene loads. Only int values work here: any
        // other alternative makes std::get throw. An empty list writes nothing, so the file's own
        // values stand.
        for (const auto& [key, value] : prefs) {
            host->engine().store().SetInt(key, std::get<int>(value));
        }
        host->engine().scenes().Register(scenes::GameScene::kBuildIndex, "Game",
                                         scenes::GameScene::Build);
        host->engine().scenes().LoadScene(scenes::GameScene::kBuildIndex);
        host->StepFrames(2);
    }

    void Press(const std::string& button) {
        engine::GameObject* object = host->world().Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(ScoreScene, APairIsStoredWithTheBestScoreTheMomentItScores) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"CurrentScore", 100}, {"Record", 110}});
    ScorePair();
    EXPECT_EQ(score().ScoreInt(), 130);
    EXPECT_EQ(numbers::PrefsController::CurrentScore(), 130) << "not a second later";
    EXPECT_EQ(numbers::PrefsController::Record(), 130);
}

TEST_F(ScoreScene, LeavingTheGameScreenDuringTheCountUpHoldsNothingBack) {
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"CurrentScore", 100}});
    // Lets the first count-up reach 100, so the later roll to 130 is known to start from a settled
    // counter.
    host->Advance(1.6);
    ASSERT_EQ(score().Shown(), 100);
    ScorePair();
    Press("ToAchievements");
    host->Advance(2.0);
    EXPECT_EQ(numbers::PrefsController::CurrentScore(), 130);
    EXPECT_EQ(numbers::PrefsController::Record(), 130);

    // Back again: the counter rolls on to the total.
    Press("ToGame");
    host->Advance(0.6);
    EXPECT_EQ(score().Shown(), 130);
    EXPECT_EQ(CounterText(), "130");
}

TEST_F(ScoreScene, QuittingRightAfterAPairKeepsItsPointsForTheNextLaunch) {
    const testing_support::TempDir dir;
    const std::filesystem::path store = dir.path() / "prefs.db";
    LaunchStoredAt(store, {{"Tutorial", 1}, {"LevelsReload", 1}, {"CurrentScore", 100}});
    ScorePair();
    host->engine().Quit();
    // The first engine must be gone before the next launch, because make_unique would build the
    // second one on the same file while the old one still lived.
    host.reset();

    LaunchStoredAt(store, {});
    EXPECT_EQ(board().GetCellByIndex(0).Value(), -1) << "the board came back with the pair";
    EXPECT_EQ(score().ScoreInt(), 130) << "and so did its points";
    EXPECT_EQ(numbers::PrefsController::Record(), 130);
}

TEST_F(ScoreScene, AScoreAtTheIntLimitStaysThereAndTheCounterShowsItExactly) {
    constexpr int kNearLimit = 2'147'483'640;
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"CurrentScore", kNearLimit}});
    // 2147483640 + 30 would pass the int maximum by 23, so the total stops at 2147483647. A
    // counter going through float would show 2147483648, as float cannot hold the exact value.
    score().Add(30);
    EXPECT_EQ(score().ScoreInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(numbers::PrefsController::CurrentScore(), std::numeric_limits<int>::max());
    EXPECT_EQ(numbers::PrefsController::Record(), std::numeric_limits<int>::max());
    host->Advance(1.6);
    EXPECT_EQ(CounterText(), "2147483647");
}

}  // namespace
