/*
 * Plays move, scale and shake tweens on transforms in a headless world and checks where the
 * objects are during and after them. Plain moves are compared in world or local space, some of
 * them under a scaled parent. Shakes draw on the global random source, which is seeded first so
 * that a run can be repeated, and are judged by how far they stray and by where they come to rest.
 * Objects are created in the world that the fixture's host owns.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Vec2;

class TransformTweensTest : public testing::Test {
  protected:
    backends::HeadlessEngine host;
    engine::World& world = host.world();
};

TEST_F(TransformTweensTest, MovesAndScalesLandOnTheirEndValues) {
    engine::GameObject& parent = world.CreateObject("Parent");
    parent.transform().localPosition = {100.0F, 100.0F};
    parent.transform().localScale = {2.0F, 2.0F};
    engine::GameObject& mover = world.CreateObject("Mover", &parent);
    engine::GameObject& local = world.CreateObject("Local", &parent);
    engine::GameObject& axis = world.CreateObject("Axis");
    axis.transform().localPosition = {1.0F, 2.0F};

    // The parent sits at 100 with scale 2, so this world target of (150, 120) is (25, 10) in the
    // mover's own space. DOLocalMove takes its target in that local space directly.
    engine::DOMove(mover.transform(), {150.0F, 120.0F}, 0.2F);
    engine::DOLocalMove(local.transform(), {-7.0F, 3.0F}, 0.2F);
    engine::DOScale(local.transform(), 1.5F, 0.2F);
    engine::DOLocalMoveX(axis.transform(), 40.0F, 0.2F);
    // The Y tween ends halfway through the X one. If X wrote the whole position from values it
    // took at the start, y would not stay at -40.
    engine::DOLocalMoveY(axis.transform(), -40.0F, 0.1F);  // both axes at once, independently
    engine::DOScale(axis.transform(), Vec2{0.5F, 3.0F}, 0.2F);
    host.Advance(0.1);
    // Halfway, the world move has covered OutQuad(0.5) of the way in world space.
    EXPECT_NEAR(mover.transform().position().x, 100.0F + 50.0F * 0.75F, 0.05F);
    host.Advance(0.1);

    EXPECT_EQ(mover.transform().position(), (Vec2{150.0F, 120.0F}));
    EXPECT_EQ(local.transform().localPosition, (Vec2{-7.0F, 3.0F}));
    EXPECT_EQ(local.transform().localScale, (Vec2{1.5F, 1.5F}));
    EXPECT_EQ(axis.transform().localPosition, (Vec2{40.0F, -40.0F}));
    EXPECT_EQ(axis.transform().localScale, (Vec2{0.5F, 3.0F}));
}

struct ShakeCase {
    float duration;
    float strength;
    int vibrato;
    bool fadeOut;
};

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthAndEndsExactlyWhereItStarted) {
    const std::vector<ShakeCase> cases = {
        {1.0F, 20.0F, 5, true},  // the bomb's screen shake
        {0.5F, 8.0F, 10, false},
        {0.3F, 4.0F, 1, true},  // fewer points than the minimum path
    };
    engine::RandomSource::Global().Seed(7);
    for (const ShakeCase& c : cases) {
        engine::GameObject& screen = world.CreateObject("Screen");
        const Vec2 start{30.0F, -40.0F};
        screen.transform().localPosition = start;
        int completions = 0;
        std::vector<float> distance;
        auto shake = engine::DOShakePosition(screen.transform(), c.duration, c.strength, c.vibrato,
                                             90.0F, c.fadeOut);
        // The callbacks hold distance and completions by reference and both end with this loop
        // pass, so the shake has to finish within it. The Advance below runs 0.1 s longer than the
        // shake for that reason.
        shake
            ->OnUpdate(
                [&] { distance.push_back((screen.transform().localPosition - start).Length()); })
            .OnComplete([&] { ++completions; });
        host.Advance(c.duration + 0.1);

        // A shake that did not complete ends the test here, before its samples are read.
        ASSERT_EQ(completions, 1) << c.vibrato;
        EXPECT_EQ(screen.transform().localPosition, start) << c.vibrato;
        const float widest = *std::max_element(distance.begin(), distance.end());
        EXPECT_LE(widest, c.strength + 1e-3F) << c.vibrato;
        // For a strength of 20 the widest sample must lie above 6 and at most at 20, so a shake
        // that barely moves fails too.
        EXPECT_GT(widest, c.strength * 0.3F) << c.vibrato;  // it did shake
        if (c.fadeOut) {
            // The first and last quarters are compared by their peaks, since single samples of a
            // shake may be near zero at any time. A 1 s shake gives about 120 samples, so each
            // quarter holds about 30.
            const auto quarter = static_cast<std::ptrdiff_t>(distance.size() / 4);
            const float early = *std::max_element(distance.begin(), distance.begin() + quarter);
            const float late = *std::max_element(distance.end() - quarter, distance.end());
            EXPECT_LT(late, early) << c.vibrato;
        }
    }
}

// Bombs in a row shake the screen again while it still shakes: however the shakes overlap, the
// screen comes to rest where it stood before the first one.
struct OverlapCase {
    const char* name;
    double secondAfter;   // when the second shake is made
    float secondDelay;    // its own delay
    double secondLength;  // its duration
};

// A second shake made during the first finds the screen off its rest position. If it took that
// place as its own centre, the screen would end there and drift a little with each overlap.
TEST_F(TransformTweensTest, OverlappingShakesComeToRestWhereTheFirstStarted) {
    const std::vector<OverlapCase> cases = {
        {"second starts mid-shake", 0.3, 0.0F, 1.0},
        {"second is shorter and ends first", 0.1, 0.0F, 0.2},
        {"second waits out a delay into the first", 0.0, 0.4F, 0.5},
        {"three in a row", 0.25, 0.0F, 1.0},
        {"second starts after the first ended", 1.2, 0.0F, 0.5},
    };
    engine::RandomSource::Global().Seed(11);
    const Vec2 rest{12.0F, -30.0F};
    for (const OverlapCase& c : cases) {
        // A new screen for each case keeps one case's shakes from affecting the next.
        engine::GameObject& screen = world.CreateObject("Screen");
        screen.transform().localPosition = rest;
        auto first = engine::DOShakePosition(screen.transform(), 1.0F, 20.0F, 10, 90.0F, true);
        host.Advance(c.secondAfter);
        auto second = engine::DOShakePosition(
            screen.transform(), static_cast<float>(c.secondLength), 20.0F, 10, 90.0F, true);
        // The delay is set before the next frame runs, so the second shake has not started yet.
        second->SetDelay(c.secondDelay);
        // The name selects the extra shake, so it must match the table entry exactly; after a
        // rename the case would run with two shakes and still pass. The string_view compares the
        // text, where two char pointers would compare addresses.
        if (std::string_view(c.name) == "three in a row") {
            host.Advance(0.2);
            EXPECT_NE(screen.transform().localPosition, rest) << c.name;  // it is shaking
            engine::DOShakePosition(screen.transform(), 0.5F, 20.0F, 10, 90.0F, true);
        }
        // The longest shake still to run needs 1.0 s from here, so 2.0 s sees them all end.
        host.Advance(2.0);

        EXPECT_EQ(screen.transform().localPosition, rest) << c.name;
        EXPECT_FALSE(first->IsActive()) << c.name;
        EXPECT_FALSE(second->IsActive()) << c.name;
    }
}

}  // namespace
