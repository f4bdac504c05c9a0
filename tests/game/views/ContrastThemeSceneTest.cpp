/*
 * Puts tiles of a launched game scene into known states, switches the setting, and steps a frame
 * so that the change reaches the tiles before they are read. Single tiles are judged by card
 * colour, fill width and their marker and stroke parts. The screen as a whole is compared through
 * recorded draw calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/DrawRecording.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerSettings.h"
#include "game/views/BoardTiles.h"
#include "scenes/Palette.h"
#include "support/GameSceneFixture.h"

// The high-contrast theme on the real scene: each tile state looks different by shape, not
// only by colour, tiles made later follow it, and switching it off draws the usual picture
// again, call for call.

namespace {

using numbers::CellView;
using numbers::PlayerSettings;
using testing_support::GameSceneFixture;

class ContrastThemeScene : public GameSceneFixture {
  protected:
    // Draws the world into a recording instead of onto a screen, so that the pictures of two
    // moments can be compared as values.
    engine::DrawRecording Picture() {
        engine::DrawRecording picture;
        host->engine().ui().Draw(host->world(), picture);
        return picture;
    }
    numbers::BoardTiles& Tiles() { return *controller().Tiles(); }
    // The colour of the image on the tile's own object. The smaller background leaves its edge
    // uncovered, which is what shows as the frame.
    static engine::Color Card(const CellView& tile) {
        return tile.GetComponent<engine::Image>()->color;
    }
    // The width of the background. A frame of width f takes f from both sides, so the fill is the
    // cell size minus 2 * f and shrinks as the frame grows.
    static float Fill(const CellView& tile) { return tile.background->transform().size.x; }
};

TEST_F(ContrastThemeScene, TileStatesDifferByShapeAndSwitchingBackRestoresTheUsualPicture) {
    Launch();
    // 0 live, 1 selected, 2 and 3 the hint's pair, 4 locked, 5 cleared.
    Deal({7, 2, 6, 4, 9, 0, 8, 1, 3});
    Tiles().Highlight(1);
    Tiles().Hint(2);
    Tiles().Hint(3);
    Tiles().SetLocked(4, true);
    host->Step();
    // Taken with selection, hints and lock already in place, so the last comparison covers those
    // states too.
    const engine::DrawRecording usual = Picture();

    PlayerSettings::SetHighContrast(true);
    host->Step();
    // These references are read again after later steps, so the checks rely on each tile staying
    // bound to its cell; nothing here deals or scrolls the board in between.
    const CellView& live = *Tile(0);
    const CellView& selected = *Tile(1);
    const CellView& hinted = *Tile(2);
    const CellView& locked = *Tile(4);
    const CellView& cleared = *Tile(5);
    const float s = scenes::GameScene::kCell;
    EXPECT_EQ(Card(live), scenes::ContrastPalette::TileFrame) << "a live tile has a frame";
    EXPECT_FLOAT_EQ(Fill(live), s - 2 * CellView::kFrame);
    EXPECT_FLOAT_EQ(Fill(selected), s - 2 * CellView::kSelectedFrame) << "a thick frame";
    EXPECT_FLOAT_EQ(Fill(hinted), s - 2 * CellView::kFrame) << "a hint is not a selection";
    EXPECT_TRUE(hinted.marker->enabled()) << "it has its corner dot";
    EXPECT_FALSE(selected.marker->enabled());
    EXPECT_TRUE(locked.stroke->enabled()) << "a locked digit is struck through";
    EXPECT_FALSE(live.stroke->enabled());
    EXPECT_EQ(Card(cleared).a, 0.0F) << "a cleared cell has no card";
    EXPECT_TRUE(selected.IsHighlighted());
    EXPECT_TRUE(hinted.IsHighlighted());
    EXPECT_FALSE(live.IsHighlighted());
    EXPECT_EQ(host->world().Find("Canvas")->GetComponent<engine::Image>()->color,
              scenes::ContrastPalette::Paper)
        << "the screen around the board takes the strong palette too";
    // Without this difference, getting the usual picture back at the end would prove nothing.
    EXPECT_FALSE(Picture() == usual);

    Tiles().Unhighlight(1);
    host->Step();
    EXPECT_FLOAT_EQ(Fill(selected), s - 2 * CellView::kFrame) << "the frame follows the state";
    // Selects the tile again so that the board is in the same state as when the usual picture was
    // taken; otherwise the two would differ by the selection.
    Tiles().Highlight(1);
    host->Step();

    PlayerSettings::SetHighContrast(false);
    host->Step();
    EXPECT_TRUE(Picture() == usual) << "the usual look is back exactly";
}

TEST_F(ContrastThemeScene, ATileMadeWhileTheThemeIsOnTakesIt) {
    // The setting is stored as on before the launch and never switched afterwards, so tiles made
    // later have to pick it up by themselves.
    Launch({{"Tutorial", 1}, {"LevelsReload", 1}, {"SettingsHighContrast", 1}});
    // 30 full rows, 270 cells, with the digits 1 to 9 across each row.
    std::vector<int> rows(9 * 30, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = static_cast<int>(i % 9) + 1;
    }
    const std::size_t before = host->world().FindObjectsOfType<CellView>(true).size();
    Deal(rows);
    ASSERT_GT(host->world().FindObjectsOfType<CellView>(true).size(), before)
        << "the longer board needed new tiles";
    for (CellView* tile : host->world().FindObjectsOfType<CellView>(true)) {
        EXPECT_TRUE(tile->HighContrast());
    }
    EXPECT_EQ(Card(*Tile(0)), scenes::ContrastPalette::TileFrame);
}

}  // namespace
