/*
 * Runs the real game scene through the engine and compares pixels of the captured frame with the
 * palette's colours. Each test seeds the global random source, writes the store values and
 * registers the scene before loading it, then steps a manual clock one frame at a time and
 * captures at the end. One test finds its sample points from the tiles' own rectangles; the other
 * uses fixed rows on a taller screen.
 */
#include <gtest/gtest.h>

#include "OffscreenPlatform.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clocks.h"
#include "game/controllers/GridController.h"
#include "game/views/CellView.h"
#include "scenes/GameScene.h"
#include "scenes/Palette.h"

namespace {

// The real game scene drawn by the SDL renderer, checked where its tiles are.
class SdlGameScene : public testing_support::OffscreenTest {};

TEST_F(SdlGameScene, TilesAreRoundedWhiteCardsWithTheirDigitsInSlate) {
    engine::RandomSource::Global().Seed(7);
    engine::ManualClock clock;
    engine::EngineConfig config;
    config.assetsDir = NUMBERS_ASSETS_DIR;
    // The engine is handed pointers to the clock and the platform's parts, so the clock is
    // declared first and is destroyed after it.
    engine::Engine engine(config, {&clock, &platform->input(), &platform->renderer()});
    engine.store().SetInt("Tutorial", 1);
    engine.store().SetInt("LevelsReload", 1);
    engine.scenes().Register(scenes::GameScene::kBuildIndex, "Game", scenes::GameScene::Build);
    engine.scenes().LoadScene(scenes::GameScene::kBuildIndex);
    // Time moves only by Advance, so the board reaches the same state however slowly the machine
    // runs.
    for (int i = 0; i < 240; ++i) {  // two seconds: the board is dealt and settled
        clock.Advance(1.0 / 120.0);
        engine.RunFrame();
    }
    const backends::sdl::PixelImage frame = Frame();
    numbers::GridModel& board = numbers::GridController::Instance()->gridModel;
    ASSERT_GT(board.CellCount(), 0);
    const testing_support::Pixel white = ToPixel(scenes::Palette::Tile);
    const testing_support::Pixel slate = ToPixel(scenes::Palette::Digit);
    for (int index = 0; index < board.CellCount(); index += 5) {
        auto* tile = numbers::GridController::Instance()->TileAt(index);
        ASSERT_NE(tile, nullptr);
        const engine::Rect r = tile->transform().WorldRect();
        // World units serve directly as pixel positions because the platform opens at the game's
        // own 540 x 960; adding 0.5 rounds to the nearest pixel.
        const int left = static_cast<int>(r.x + 0.5F);
        const int top = static_cast<int>(r.y + 0.5F);
        // The last column inside the tile, so the scan below can include it: an x of 10 and a
        // width of 50 give 59.
        const int right = static_cast<int>(r.x + r.width + 0.5F) - 1;
        SCOPED_TRACE(index);
        EXPECT_EQ(frame.At(left + 6, top + 14), white);  // the card
        EXPECT_NE(frame.At(left, top), white);           // its rounded corners
        EXPECT_NE(frame.At(right, top), white);
        int ink = 0;
        for (int y = top; y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = left; x <= right; ++x) {
                // The limit is on the three channel differences added up, so blended pixels at a
                // stroke's edge mostly do not count as ink.
                ink += Distance(frame.At(x, y), slate) < 12 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 25);  // a digit's strokes, in the digit colour
    }
}

TEST_F(SdlGameScene, APhonesShapeIsDrawnToItsEndsWithTheBarsThere) {
    constexpr int kTall = 1169;  // 540 wide at 390 x 844
    backends::sdl::SdlOptions options = Options();
    options.height = kTall;
    // Replaces the platform SetUp opened, so the renderer and input must be fetched after this
    // call.
    Open(options);
    engine::RandomSource::Global().Seed(7);
    engine::ManualClock clock;
    engine::EngineConfig config;
    config.assetsDir = NUMBERS_ASSETS_DIR;
    // Must match the platform's height, or the scene would be laid out for a different screen than
    // the one captured.
    config.screenHeight = kTall;
    engine::Engine engine(config, {&clock, &platform->input(), &platform->renderer()});
    engine.store().SetInt("Tutorial", 1);
    engine.store().SetInt("LevelsReload", 1);
    engine.scenes().Register(scenes::GameScene::kBuildIndex, "Game", scenes::GameScene::Build);
    engine.scenes().LoadScene(scenes::GameScene::kBuildIndex);
    for (int i = 0; i < 120; ++i) {
        clock.Advance(1.0 / 120.0);
        engine.RunFrame();
    }
    const backends::sdl::PixelImage frame = Frame();
    ASSERT_EQ(frame.height, kTall);
    const testing_support::Pixel bar = ToPixel(scenes::Palette::Bar);
    const testing_support::Pixel paper = ToPixel(scenes::Palette::Paper);
    // Right of the last booster, where only the bars and the board's ground show.
    EXPECT_EQ(frame.At(535, 3), bar) << "the top bar at the top";
    EXPECT_EQ(frame.At(535, kTall - 65), bar) << "the bottom bar over the banner's room";
    // With the next check this pins the bar's top edge between rows 996 and 1001.
    EXPECT_EQ(frame.At(535, kTall - 168), bar) << "its top edge";
    EXPECT_EQ(frame.At(535, kTall - 173), paper) << "the board's view down to it";
    EXPECT_EQ(frame.At(535, kTall - 20), paper) << "the banner's room";
}

}  // namespace
