/*
 * Moves a simulated mouse over a launched scene and, after a frame, reads the hover from two
 * sides: the cell that TileHover reports and the image drawn over it. Both have to agree, on a
 * tile, during a press and once the mouse has left. A second test makes the same move over a
 * button and follows its tint instead.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controllers/TileHover.h"
#include "support/GameSceneFixture.h"

// The mouse at rest over the game scene: the hover wash lies on the tile under it, a held
// button (a finger) shows none, and the buttons take their hover tint.

namespace {

class TileHoverScene : public testing_support::GameSceneFixture {
  protected:
    numbers::TileHover& Hover() { return *host->world().FindObjectOfType<numbers::TileHover>(); }
    // Looks the image up by its object's name and returns null if there is none. Passing true
    // brings in inactive objects, which matters because the test fetches the wash before any
    // hover, while it is still switched off.
    engine::Image* Wash() {
        for (engine::Image* image : host->world().FindObjectsOfType<engine::Image>(true)) {
            if (image->gameObject().name() == "TileHover") {
                return image;
            }
        }
        return nullptr;
    }
    engine::Vec2 At(int index) { return Tile(index)->transform().WorldRect().Center(); }
};

TEST_F(TileHoverScene, TheWashCoversTheTileUnderTheMouseAndGoesWhileAButtonIsHeld) {
    Launch();
    engine::Image* wash = Wash();
    ASSERT_NE(wash, nullptr);
    EXPECT_FALSE(wash->gameObject().activeInHierarchy()) << "no mouse, no wash";

    host->input().Hover(At(10));
    host->Step();
    ASSERT_EQ(Hover().HoveredCell(), 10);
    ASSERT_TRUE(wash->gameObject().activeInHierarchy());
    // Both rectangles are read in world space, so they can be compared although the wash and the
    // tile are separate objects.
    const engine::Rect tile = Tile(10)->transform().WorldRect();
    const engine::Rect covered = wash->transform().WorldRect();
    EXPECT_NEAR(covered.x, tile.x, 0.01F);
    EXPECT_NEAR(covered.y, tile.y, 0.01F);
    EXPECT_NEAR(covered.width, tile.width, 0.01F);
    EXPECT_NEAR(covered.height, tile.height, 0.01F);
    EXPECT_GT(wash->cornerRadius, 0.0F) << "the tile's rounded corners";

    // The mouse moves on: the wash follows.
    host->input().Hover(At(11));
    host->Step();
    EXPECT_EQ(Hover().HoveredCell(), 11);
    EXPECT_NEAR(wash->transform().WorldRect().x, Tile(11)->transform().WorldRect().x, 0.01F);

    // The button pressed (finger 0 is the mouse's): a press shows the selection, not a hover.
    host->input().Down(0, At(11));
    host->Step();
    EXPECT_FALSE(Hover().HoveredCell().has_value());
    EXPECT_FALSE(wash->gameObject().activeInHierarchy());
    host->input().Up(0);
    host->Step();
    // The hover is expected back after a second frame, not in the one that handles the release.
    host->Step();
    EXPECT_EQ(Hover().HoveredCell(), 11) << "back once the button is up";

    host->input().EndHover();
    host->Step();
    EXPECT_FALSE(wash->gameObject().activeInHierarchy());
}

TEST_F(TileHoverScene, AButtonUnderTheMouseTakesItsHoverTint) {
    Launch();
    engine::GameObject* add = host->world().Find("Add");
    ASSERT_NE(add, nullptr);
    const engine::Button& button = *add->GetComponent<engine::Button>();
    const engine::Graphic& face = *button.targetGraphic();
    EXPECT_EQ(face.tint(), button.colors.normalColor);
    host->input().Hover(add->transform().WorldRect().Center());
    host->Step();
    EXPECT_EQ(face.tint(), button.colors.highlightedColor);
    // If the two colours were equal, the tint checks around this line would pass without any
    // change of tint.
    EXPECT_NE(button.colors.highlightedColor, button.colors.normalColor);
    EXPECT_FALSE(Hover().HoveredCell().has_value());
    host->input().EndHover();
    host->Step();
    EXPECT_EQ(face.tint(), button.colors.normalColor);
}

}  // namespace
