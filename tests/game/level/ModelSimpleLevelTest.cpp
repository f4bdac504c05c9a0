/*
 * Generates boards of 27 cells, three rows of nine, from fixed seeds and checks the rules of the
 * generator over many of them. Generate seeds the global random source, sets the weights and runs
 * Init; the tests then compare the finished grid with Placements, the record of which cell was
 * filled in each pass and which partner it received. Further tests cover the weighted pick behind
 * such choices and the uniform pick of ListUtils.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/level/ModelSimpleLevel.h"
#include "game/utils/ListUtils.h"

namespace {

using numbers::DataWeightOrientation;
using numbers::ModelSimpleLevel;
using numbers::OrientationCell;

// Inputs for one generation. The defaults include no noise, so a test changes only the field it is
// about.
struct Weights {
    std::vector<DataWeightOrientation> orientations{{OrientationCell::Left, 0.8F},
                                                    {OrientationCell::Right, 0.8F},
                                                    {OrientationCell::Up, 0.6F},
                                                    {OrientationCell::Down, 0.6F}};
    numbers::DataWeightPair pair;
    numbers::DataWeightOffset offset;
    float random = 0.0F;
};

ModelSimpleLevel Generate(const Weights& w, std::uint64_t seed) {
    // Seeding must come before Init, which draws from this shared source. The same seed and
    // weights then give the same board, so a seed printed by a failure can be replayed.
    engine::RandomSource::Global().Seed(seed);
    ModelSimpleLevel level;
    level.SetWeights(w.orientations, w.pair, w.offset, w.random);
    level.Init();
    return level;
}

// The matching rule of the game: equal digits, or digits that sum to 10, such as 3 and 7.
bool Clears(int a, int b) {
    return a == b || a + b == 10;
}

constexpr int kSeeds = 400;

TEST(ModelSimpleLevel, WithoutNoiseEveryPairHidesItsMatchBehindLaterCells) {
    const Weights w;
    std::set<int> firstDigits;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const ModelSimpleLevel level = Generate(w, seed);
        const auto grid = level.GridReadOnly();
        ASSERT_EQ(grid.size(), 27U);
        // Replays the placements in order. Zero means still empty, so each check sees only the
        // cells that were filled before that pass, not the finished grid.
        std::vector<int> placed(27, 0);  // the board as it grew, pass by pass
        int expectedFirst = 0;
        for (const auto& p : level.Placements()) {
            // Filling always starts at the first empty cell.
            while (expectedFirst < 27 && placed[static_cast<std::size_t>(expectedFirst)] != 0) {
                ++expectedFirst;
            }
            ASSERT_EQ(p.first, expectedFirst) << seed;
            const int a = grid[static_cast<std::size_t>(p.first)];
            ASSERT_GE(a, 1);
            ASSERT_LE(a, 9);
            // Neighbours are taken by index, so the end of one row touches the start of the next:
            // for cell 9 the index before is 8, in the row above. Only the ends of the board are
            // cut off.
            for (const int n : {p.first + 1, p.first - 1, p.first - 9, p.first + 9}) {
                if (n >= 0 && n < 27 && placed[static_cast<std::size_t>(n)] != 0) {
                    EXPECT_FALSE(Clears(a, placed[static_cast<std::size_t>(n)]))
                        << "seed " << seed << " cell " << p.first << " next to " << n;
                }
            }
            // Stored after the neighbour check and before the partner is looked at, in the order
            // in which the board was filled.
            placed[static_cast<std::size_t>(p.first)] = a;
            // A negative partner marks a cell placed alone, which has nothing more to check.
            if (p.partner < 0) {
                continue;
            }
            // Only Right and Down ever occur: 1 to 3 cells on, or 1 or 2 rows down (or a jump
            // to the next empty cell, which also lies later).
            EXPECT_GT(p.partner, p.first) << seed;
            const int distance = p.partner - p.first;
            const bool near = distance <= 3 || distance == 9 || distance == 18;
            // A jump is valid only if every cell between the two was already filled. From cell 2
            // to cell 7 the distance is 5, so cells 3 to 6 must all be non-zero.
            const bool jump = std::all_of(placed.begin() + p.first + 1, placed.begin() + p.partner,
                                          [](int v) { return v != 0; });
            EXPECT_TRUE(near || jump) << "seed " << seed << " distance " << distance;
            EXPECT_TRUE(Clears(a, grid[static_cast<std::size_t>(p.partner)])) << seed;
            placed[static_cast<std::size_t>(p.partner)] = grid[static_cast<std::size_t>(p.partner)];
        }
        // Every cell must appear in some placement; a zero left here is a cell that the record
        // never mentioned.
        EXPECT_EQ(std::count(placed.begin(), placed.end(), 0), 0) << seed;
        firstDigits.insert(grid[0]);
    }
    EXPECT_EQ(firstDigits.size(), 9U) << "the first cell has no neighbour to avoid";
}

TEST(ModelSimpleLevel, PairWeightsChooseEqualOrOppositePartners) {
    struct Case {
        float clone;
        float opposite;
        bool equal;  // every partner equals its first digit (otherwise it sums to 10)
    };
    // The last two cases show that a weight below zero acts like zero: with -0.4 against 2.4 no
    // partner is a clone, and with 2.0 against -0.2 each one is.
    for (const Case c : {Case{1.0F, 0.0F, true}, Case{0.0F, 1.0F, false}, Case{-0.4F, 2.4F, false},
                         Case{2.0F, -0.2F, true}}) {
        Weights w;
        w.pair.weightClone = c.clone;
        w.pair.weightOpposite = c.opposite;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            const ModelSimpleLevel level = Generate(w, seed);
            const auto grid = level.GridReadOnly();
            for (const auto& p : level.Placements()) {
                if (p.partner < 0) {
                    continue;
                }
                const int a = grid[static_cast<std::size_t>(p.first)];
                const int b = grid[static_cast<std::size_t>(p.partner)];
                // Five is its own opposite, 10 - 5 = 5, so both kinds of partner give the same
                // digit and the case cannot be told from the result.
                if (a == 5) {
                    EXPECT_EQ(b, 5);
                } else {
                    EXPECT_EQ(b == a, c.equal) << a << " " << b << " seed " << seed;
                    EXPECT_EQ(b == 10 - a, !c.equal) << a << " " << b << " seed " << seed;
                }
            }
        }
    }
}

TEST(ModelSimpleLevel, NoiseStillFillsTheBoardWithDigits) {
    Weights w;
    // With noise the pairing rules are not checked, only that each cell holds a digit from 1 to 9.
    w.random = 1.0F;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const ModelSimpleLevel level = Generate(w, seed);
        for (const int v : level.GridReadOnly()) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 9);
        }
    }
}

TEST(ModelSimpleLevel, ALoneLastCellGetsADigitWithoutAPartner) {
    // Directions without weight leave every candidate out, so each pass jumps: 27 cells make
    // 13 pairs and one cell alone at the end.
    Weights w;
    w.orientations = {{OrientationCell::Left, 1.0F}, {OrientationCell::Up, 1.0F}};
    const ModelSimpleLevel level = Generate(w, 3);
    // 13 pairs cover 26 cells and the lone cell adds a fourteenth placement. It is the last index,
    // 26, because filling always takes the first empty cell.
    ASSERT_EQ(level.Placements().size(), 14U);
    EXPECT_EQ(level.Placements().back().first, 26);
    EXPECT_EQ(level.Placements().back().partner, -1);
}

TEST(ModelSimpleLevel, TheWeightedPickFallsBackToTheLastPositiveItem) {
    const std::vector<char> items{'a', 'b', 'c'};
    struct Case {
        std::vector<float> weights;
        char always;
    };
    // In each case only one answer is possible. With no positive weight at all the last item is
    // returned; otherwise the single positive weight wins, and the -0.5 neither gets picked nor
    // disturbs the result.
    for (const Case& c : {Case{{0, 0, 0}, 'c'}, Case{{0, 1, 0}, 'b'}, Case{{-0.5F, 2.0F, 0}, 'b'},
                          Case{{0, 0, 5}, 'c'}}) {
        // Repeated because one draw could give the expected item by luck.
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(ModelSimpleLevel::GetRandomByWeight(items, c.weights), c.always);
        }
    }
}

TEST(ListUtils, PicksUniformlyAndAOneElementListGivesThatElement) {
    EXPECT_EQ(numbers::ListUtils::Random(std::vector<int>{42}), 42);
    std::set<int> seen;
    const std::vector<int> list{1, 2, 3};
    // With 300 draws from three values, missing one of them is practically impossible, so no seed
    // is needed.
    for (int i = 0; i < 300; ++i) {
        seen.insert(numbers::ListUtils::Random(list));
    }
    EXPECT_EQ(seen.size(), 3U);
}

}  // namespace
