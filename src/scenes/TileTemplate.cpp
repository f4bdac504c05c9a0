/*
 * Returns a named recipe for a tile; the tile's parts are made when the lambda runs on a tile
 * object, not when this function is called. Children are created back to front, and CellView is
 * then given the parts it changes. The lambda copies the gestures value because it outlives the
 * call.
 */
#include "scenes/TileTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controllers/CellClickController.h"
#include "game/views/CellView.h"
#include "scenes/GameScene.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"

namespace scenes {

using engine::GameObject;

engine::Template TileTemplate(TileGestures gestures) {
    return {"Cell", [gestures](GameObject& tile) {
                const float s = GameScene::kCell;
                tile.transform().size = {s, s};
                AddImage(tile, Palette::Tile, 12.0F);
                auto& button = tile.AddComponent<engine::Button>();
                // Keeps the button from changing the card's look on its own when it is pressed.
                button.transition = engine::Button::Transition::None;
                GameObject& highlight = MakeRect(&tile, "Highlight", {0, 0, s, s});
                auto& back = AddImage(highlight, Palette::Highlight, 12.0F);
                back.raycastTarget = false;
                // Disables just the image, so the highlight object stays active and keeps its
                // place among the children.
                back.set_enabled(false);
                GameObject& shade = MakeRect(&tile, "Shade", {4, s - 5, s - 8, 3});
                AddImage(shade, Palette::TileShade, 1.5F).raycastTarget = false;
                // Has to stay the third child made, at index 2; new parts go after it.
                GameObject& digit = MakeRect(&tile, "Digit", {0, 0, s, s});
                AddText(digit, "", 30.0F, Palette::Digit);
                // High contrast strikes a locked digit through and dots a hinted tile's corner;
                // the usual look never shows either.
                GameObject& stroke = MakeRect(&tile, "Stroke", {s * 0.2F, s / 2 - 2, s * 0.6F, 4});
                auto& line = AddImage(stroke, ContrastPalette::TileFrame, 2.0F);
                line.raycastTarget = false;
                line.set_enabled(false);
                // Leaves 7 to the top and right edges: x runs from s - 19 to s - 7. A radius of 6
                // on a side of 12 makes it a circle.
                GameObject& dot = MakeRect(&tile, "Marker", {s - 19, 7, 12, 12});
                auto& marker = AddImage(dot, ContrastPalette::TileFrame, 6.0F);
                marker.raycastTarget = false;
                marker.set_enabled(false);
                auto& view = tile.AddComponent<numbers::CellView>();
                view.background = &back;
                view.colorStartDelete = Palette::DeleteStart;
                view.colorMidDelete = Palette::DeleteMid;
                view.stroke = &line;
                view.marker = &marker;
                view.shade = &shade;
                // These six colours are matched by position, so their order must follow the fields
                // of the contrast struct.
                view.contrast = {ContrastPalette::TileFrame, Palette::Tile,
                                 ContrastPalette::Highlight, ContrastPalette::LockedFrame,
                                 ContrastPalette::Ink,       ContrastPalette::TileFrame};
                if (gestures == TileGestures::Boosters) {
                    tile.AddComponent<numbers::CellClickController>();
                }
            }};
}

}  // namespace scenes
