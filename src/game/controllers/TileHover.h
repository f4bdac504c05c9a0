#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace numbers {

class CellView;

// The tile under a resting mouse takes a soft wash, so a player sees which tile a click would
// pick. Only where a click would act: over a tile that counts a tap (not cleared, locked or
// fading), with nothing in front of it, while no dialog is up. A finger never hovers, nor does
// the mouse while its button is held.
class TileHover final : public engine::Component {
  public:
    // Design data.
    engine::Color color = engine::Color::Rgb(0x3AAFA9, 0.22F);

    // The board position that shows the look now; none when no tile does.
    std::optional<int> HoveredCell() const { return cell_; }

    void Start() override;
    void Update() override;

  private:
    // The cell whose tile a click at the mouse would reach; none for anything else.
    std::optional<int> CellUnderMouse(const CellView*& tile) const;
    void Cover(const CellView& tile);

    std::optional<int> cell_;
    engine::Ref<engine::Image> wash_;
};

}  // namespace numbers
