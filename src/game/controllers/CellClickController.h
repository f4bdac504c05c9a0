#pragma once

#include <optional>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace numbers {

class CellView;
class GridModel;

// The bomb's drag-to-aim gesture, on every tile: while the bomb is armed, a finger over a live
// tile lights the 3 × 3 block around it, and lifting the finger there sets the bomb off.
class CellClickController final : public engine::Component,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler,
                                  public engine::IPointerClickHandler {
  public:
    engine::Ref<CellView> thisCellView;
    bool activate = false;

    // The live positions the bomb reaches from position p on this board (9 columns).
    static std::vector<int> Reach(const GridModel& grid, int position);

    void Awake() override;
    void Update() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override {}

  private:
    // This tile's board position while it stands for a live cell; none otherwise.
    std::optional<int> AimableIndex(const GridModel& grid) const;
    void Detonate();
};

}  // namespace numbers
