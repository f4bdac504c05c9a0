/*
 * Checks the mapping between a fixed 540 x 960 logical area and windows of other sizes, in both
 * directions. Tests build a viewport with Fit from a size in pixels and a size in window points,
 * then read the scale and bars, turn pointer positions into logical units, or turn logical
 * rectangles into pixels. No state is shared between tests.
 */
#include "backends/sdl/LogicalViewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using backends::sdl::LogicalViewport;
using backends::sdl::PixelRect;

constexpr engine::Vec2 kGame{540.0F, 960.0F};

struct FitCase {
    const char* name;
    int pixelW, pixelH, windowW, windowH;
    float scale;
    PixelRect area;
};

TEST(LogicalViewport, FitsTheGameWithBarsOnTheSpareSides) {
    // The smaller of the two axis ratios sets the scale: 1600 x 960 allows 2.96 across but 1 down,
    // so the spare 1060 pixels split into bars of 530.
    const FitCase cases[] = {
        {"native", 540, 960, 540, 960, 1.0F, {0, 0, 540, 960}},
        {"HiDPI doubles pixels, not points", 1080, 1920, 540, 960, 2.0F, {0, 0, 1080, 1920}},
        {"wide window: bars left and right", 1600, 960, 1600, 960, 1.0F, {530, 0, 540, 960}},
        {"tall window: bars above and below", 540, 1200, 540, 1200, 1.0F, {0, 120, 540, 960}},
        {"half size", 270, 480, 270, 480, 0.5F, {0, 0, 270, 480}},
    };
    for (const FitCase& c : cases) {
        const auto v = LogicalViewport::Fit(kGame, c.pixelW, c.pixelH, c.windowW, c.windowH);
        EXPECT_FLOAT_EQ(v.scale(), c.scale) << c.name;
        EXPECT_EQ(v.gameArea(), c.area) << c.name;
    }
}

TEST(LogicalViewport, WindowPointsMapBackToLogicalUnitsWhateverTheWindow) {
    // A 2x HiDPI window, pillarboxed: 1000 x 600 points, 2000 x 1200 pixels.
    const auto v = LogicalViewport::Fit(kGame, 2000, 1200, 1000, 600);
    const float s = 1200.0F / 960.0F;
    // The game is 540 * 1.25 = 675 pixels wide, leaving bars of 662.5; whole pixels make that 662,
    // or 331 points at two pixels a point.
    const float barPoints = std::floor((2000.0F - 540.0F * s) / 2.0F) / 2.0F;  // whole pixels
    const engine::Vec2 topLeft = v.WindowToLogical({barPoints, 0.0F});
    EXPECT_NEAR(topLeft.x, 0.0F, 0.01F);
    EXPECT_NEAR(topLeft.y, 0.0F, 0.01F);
    // Point 500 is pixel 1000, and (1000 - 662) / 1.25 = 270.4, so x needs the wider tolerance; y
    // has no bar and is exact.
    const engine::Vec2 centre = v.WindowToLogical({500.0F, 300.0F});
    EXPECT_NEAR(centre.x, 270.0F, 0.5F);
    EXPECT_NEAR(centre.y, 480.0F, 0.01F);
    // A touch is a fraction of the window; the same centre.
    const engine::Vec2 touch = v.NormalizedToLogical({0.5F, 0.5F});
    EXPECT_NEAR(touch.x, centre.x, 0.01F);
    EXPECT_NEAR(touch.y, centre.y, 0.01F);
    // The bars lie outside the game.
    EXPECT_LT(v.WindowToLogical({1.0F, 300.0F}).x, 0.0F);
}

TEST(LogicalViewport, RectanglesThatTouchInUnitsTouchInPixelsAtOddScales) {
    const auto v = LogicalViewport::Fit(kGame, 733, 1303, 733, 1303);
    // A row of tiles 54 wide with 3 apart: each gap is the same whole number of pixels wide,
    // and a tile ends where the next band starts.
    for (int i = 0; i < 9; ++i) {
        const float x = 3.0F + static_cast<float>(i) * 57.0F;
        const PixelRect tile = v.ToPixels({x, 100.0F, 54.0F, 54.0F});
        const PixelRect gap = v.ToPixels({x + 54.0F, 100.0F, 3.0F, 54.0F});
        // Holds only if both edges are rounded, not the width: at 1.357 the tile at 60 would end
        // at 81 + 73 = 154, while its gap at 114 starts at 155.
        EXPECT_EQ(tile.right(), gap.x) << i;
        EXPECT_GE(gap.w, 3) << i;
        EXPECT_LE(gap.w, 5) << i;
    }
}

TEST(LogicalViewport, RunawayCoordinatesStayWholeNumbers) {
    const auto v = LogicalViewport::Fit(kGame, 540, 960, 540, 960);
    const float nan = std::nanf("");
    // Converting a float beyond int's range is undefined in C++, so the values must be bounded
    // first; only the side they land on is checked.
    const PixelRect huge = v.ToPixels({-1e30F, 0.0F, 2e30F, 1e30F});
    EXPECT_LT(huge.x, 0);
    EXPECT_GT(huge.right(), 540);
    EXPECT_GT(huge.h, 960);
    EXPECT_EQ(v.ToPixels({nan, nan, nan, nan}), (PixelRect{0, 0, 0, 0}));
}

TEST(LogicalViewport, AMinimisedWindowOfNoSizeDoesNotDivideByZero) {
    const auto v = LogicalViewport::Fit(kGame, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(v.scale(), 1.0F);
    const engine::Vec2 p = v.WindowToLogical({10.0F, 20.0F});
    EXPECT_FLOAT_EQ(p.x, 10.0F);
    EXPECT_FLOAT_EQ(p.y, 20.0F);
}

}  // namespace
