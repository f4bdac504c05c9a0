#include "game/controllers/TileHover.h"

#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQueries.h"
#include "game/alerts/Alerts.h"
#include "game/controllers/GridController.h"
#include "game/views/BoardTiles.h"
#include "game/views/CellView.h"

namespace numbers {

void TileHover::Start() {
    GridController* controller = GridController::Instance();
    engine::GameObject* grid = controller != nullptr ? controller->GridTransform.Get() : nullptr;
    if (grid == nullptr) {
        return;
    }
    // Beside the tiles, inside the board's viewport: the wash is clipped where the tiles are,
    // so a tile half under a bar is washed only where it shows.
    auto* scroll = grid->GetComponentInParent<engine::ScrollRect>();
    engine::GameObject* parent = scroll != nullptr ? &scroll->viewport().gameObject() : grid;
    engine::GameObject& object = gameObject().world().CreateObject("TileHover", parent);
    auto& wash = object.AddComponent<engine::Image>();
    wash.color = color;
    wash.raycastTarget = false;
    object.SetActive(false);
    wash_ = &wash;
}

void TileHover::Update() {
    engine::Image* wash = wash_.Get();
    if (wash == nullptr) {
        return;
    }
    const CellView* tile = nullptr;
    cell_ = CellUnderMouse(tile);
    engine::GameObject& object = wash->gameObject();
    if (!cell_) {
        if (object.activeSelf()) {
            object.SetActive(false);
        }
        return;
    }
    if (!object.activeSelf()) {
        object.SetActive(true);
        object.transform().SetAsLastSibling();  // over the tiles
    }
    Cover(*tile);
}

std::optional<int> TileHover::CellUnderMouse(const CellView*& tile) const {
    const engine::Input& input = engine::Input::Get();
    if (!input.hasHover()) {
        return std::nullopt;
    }
    // A dialog still popping in may not cover the board yet; a click there would not count.
    if (const Alerts* alerts = Alerts::AlertCall(); alerts != nullptr && alerts->IsBusy()) {
        return std::nullopt;
    }
    const engine::GameObject* hit = engine::RaycastUi(gameObject().world(), input.hoverPosition());
    tile = hit != nullptr ? hit->GetComponentInParent<CellView>() : nullptr;
    GridController* controller = GridController::Instance();
    const BoardTiles* tiles = controller != nullptr ? controller->Tiles() : nullptr;
    if (tile == nullptr || tiles == nullptr || !tile->StandsForCell()) {
        return std::nullopt;  // nothing, something on top, or a tile of a row fading out
    }
    const int position = tile->Index();
    if (tiles->TileAt(position) != tile || !tiles->IsInteractable(position)) {
        return std::nullopt;
    }
    return position;
}

void TileHover::Cover(const CellView& tile) {
    engine::Transform& own = wash_->transform();
    const engine::Rect rect = tile.transform().WorldRect();
    const engine::Vec2 scale =
        own.parent() != nullptr ? own.parent()->lossyScale() : engine::Vec2{1.0F, 1.0F};
    const engine::Vec2 size{rect.width / scale.x, rect.height / scale.y};
    if (!(own.position() == rect.Center())) {
        own.SetPosition(rect.Center());
    }
    if (!(own.size == size)) {
        own.size = size;
    }
    // The tile's own corners, whatever the two scales.
    if (const auto* face = tile.GetComponent<engine::Image>()) {
        wash_->cornerRadius = face->cornerRadius * tile.transform().lossyScale().x / scale.x;
    }
}

}  // namespace numbers
