/*
 * Checks how the stored complexity level turns into the weights that shape a generated grid.
 * LevelSettings keeps the level in the store, moves it on the event bus's complete and reload
 * events, and writes the matching weights into ViewSimpleLevel when a grid is asked for.
 * LevelDesign supplies the curves behind this, so the tests cover both the machinery and the
 * chosen difficulty. A test therefore sets a level, calls GetGrid, and only then reads the view.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "game/level/LevelSettings.h"
#include "game/level/ViewSimpleLevel.h"
#include "game/scriptables/EventBusSO.h"
#include "scenes/LevelDesign.h"

namespace {

using numbers::LevelSettings;
using numbers::OrientationCell;
using numbers::ViewSimpleLevel;
using scenes::LevelDesign;

class LevelSettingsTest : public testing::Test {
  protected:
    LevelSettingsTest() {
        // As a scene build does: Awake runs once the design fields are set.
        engine::World::BuildScope build(host.world());
        engine::GameObject& o = host.world().CreateObject("LevelSettings");
        view = &o.AddComponent<ViewSimpleLevel>();
        settings = &o.AddComponent<LevelSettings>();
        // The bus is set inside the build scope, so it is in place by the time Awake runs.
        settings->eventBusSo = bus;
        LevelDesign::Apply(*settings, *view);
    }

    float DownWeight() const { return view->weightOrientations[3].Weight; }

    // Declared ahead of the host, so the fixture's bus outlives the world and its components.
    std::shared_ptr<numbers::EventBusSO> bus = std::make_shared<numbers::EventBusSO>();
    backends::HeadlessEngine host;
    ViewSimpleLevel* view = nullptr;
    LevelSettings* settings = nullptr;
};

TEST_F(LevelSettingsTest, TheDesignStartsGentleAndHardensWithoutAZeroWeight) {
    // Starts below zero, so the comparison at level 0 passes for a value of zero or more.
    float previous = -1.0F;
    for (int level = 0; level <= 200; ++level) {
        settings->SetCurrentComplexityLevel(level);
        // A grid is three rows of nine cells, and making it is also what refreshes the weights
        // read below.
        ASSERT_EQ(settings->GetGrid().size(), 27U);
        // Halving turns the weight back into the difficulty value: a weight of 1 stands for 0.5.
        // It may stay level from one step to the next but may not fall.
        const float v = view->weightPair.weightOpposite / 2.0F;
        EXPECT_GE(v, previous) << level;
        previous = v;
        EXPECT_GT(DownWeight(), 0.0F) << level;
        EXPECT_GT(view->weightOffset.weightOffsetZero, 0.0F) << level;
        EXPECT_GT(view->weightOffset.weightOffsetOne, 0.0F) << level;
        EXPECT_GT(view->weightOffset.weightOffsetTwo, 0.0F) << level;
        EXPECT_GT(view->weightPair.weightClone, 0.0F) << level;
        // Noise is exactly zero through level 14 and must differ from zero from 15 on.
        EXPECT_EQ(view->random == 0.0F, level < 15) << level;
        EXPECT_LE(view->random, 0.12F) << level;
    }
    settings->SetCurrentComplexityLevel(0);
    settings->GetGrid();
    EXPECT_GT(view->weightPair.weightClone, 4 * view->weightPair.weightOpposite)
        << "mostly equal partners";
    EXPECT_GT(view->weightOffset.weightOffsetZero, 5 * view->weightOffset.weightOffsetOne)
        << "mostly right next to each other";
    EXPECT_GT(view->weightOrientations[1].Weight, 5 * DownWeight()) << "mostly along the row";
}

TEST_F(LevelSettingsTest, NoiseStartsAtLevelFifteenOnItsOwnCurve) {
    struct Case {
        int level;
        float noise;
    };
    // 14 and 15 are the two sides of the threshold. The noise curve is read from its own start at
    // level 15 and reaches position 1 at level 30.
    for (const Case c :
         {Case{0, 0.0F}, Case{14, 0.0F}, Case{15, LevelDesign::CurveRandom().Evaluate(0)},
          Case{30, LevelDesign::CurveRandom().Evaluate(1)}}) {
        settings->SetCurrentComplexityLevel(c.level);
        settings->GetGrid();
        EXPECT_FLOAT_EQ(view->random, c.noise) << c.level;
    }
}

TEST_F(LevelSettingsTest, WinsRaiseAndReloadsLowerTheStoredLevelNeverBelowZero) {
    EXPECT_EQ(settings->CurrentComplexityLevel(), 0);
    // A reload at level 0 has nothing to take away and leaves 0.
    bus->OnReload.Raise();
    EXPECT_EQ(settings->CurrentComplexityLevel(), 0);
    bus->OnComplete.Raise();
    bus->OnComplete.Raise();
    EXPECT_EQ(host.engine().store().GetInt(LevelSettings::kKey), 2);
    bus->OnReload.Raise();
    EXPECT_EQ(settings->CurrentComplexityLevel(), 1);
    // A negative level set directly is stored as 0, the same floor that reloads have.
    settings->SetCurrentComplexityLevel(-4);
    EXPECT_EQ(host.engine().store().GetInt(LevelSettings::kKey), 0);
}

TEST_F(LevelSettingsTest, HandlersOfADestroyedComponentDoNothing) {
    host.world().Destroy(settings->gameObject());
    // The step lets the destruction finish. After it the settings pointer must not be used, so the
    // check reads the store instead.
    host.Step();
    bus->OnComplete.Raise();
    EXPECT_EQ(host.engine().store().GetInt(LevelSettings::kKey), 0);
}

TEST(ViewSimpleLevel, SetComplexityAlwaysLeavesFourDirectionsAndPairWeightsFromTheValue) {
    backends::HeadlessEngine host;
    auto& view = host.world().CreateObject("v").AddComponent<ViewSimpleLevel>();
    // Repeated calls must replace the four directions: appending would leave 12 entries after
    // three rounds.
    for (int i = 0; i < 3; ++i) {
        view.SetComplexity(0.5F, 1.0F, 0.1F);
    }
    ASSERT_EQ(view.weightOrientations.size(), 4U);
    EXPECT_EQ(view.weightOrientations[0].orientationCell, OrientationCell::Left);
    EXPECT_EQ(view.weightOrientations[3].orientationCell, OrientationCell::Down);
    EXPECT_FLOAT_EQ(view.weightOrientations[2].Weight, 0.6F);
    EXPECT_FLOAT_EQ(view.weightPair.weightClone, 1.0F);
    EXPECT_FLOAT_EQ(view.weightPair.weightOpposite, 1.0F);
    EXPECT_FLOAT_EQ(view.random, 0.1F);
    // The value is not held to 1: at 1.2 the clone weight drops below zero. The design's curves
    // must therefore stay low enough, which the sweep over levels 0 to 200 checks.
    view.SetComplexity(1.2F, 0, 0);
    EXPECT_LT(view.weightPair.weightClone, 0.0F);
}

}  // namespace
