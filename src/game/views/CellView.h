#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/views/CellLook.h"

namespace numbers {

// A pooled tile: shows the look of whatever the board binds it to (a cell, or a cell of a row
// fading out) and takes the taps on it. It keeps no state of the cell's own.
class CellView final : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
  public:
    // Design data: the highlight behind the digit and the delete animation's colours.
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> weight;  // found at creation: the text of the third child
    engine::Color colorStartDelete = engine::Color::Rgb(0xFFD54F);
    engine::Color colorMidDelete = engine::Color::Rgb(0xFF8A65);

    // The board position of the cell shown; −1 while pooled or fading.
    int Index() const { return index_; }
    bool StandsForCell() const { return index_ >= 0; }
    void BindToCell(int position) { index_ = position; }
    void Unbind() { index_ = -1; }

    void Show(const CellLook& look);
    // The digit it prints.
    int Weight() const { return shown_.digit; }
    bool IsActive() const;
    bool IsHighlighted() const;
    TilePalette Palette() const;
    void AddClickListener(const engine::Object& owner, std::function<void(CellView&)> action);

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}

    void Awake() override;

    static constexpr float kClearedAlpha = CellLooks::kClearedAlpha;
    static constexpr float kLockedAlpha = CellLooks::kLockedAlpha;

  private:
    int index_ = -1;
    engine::Ref<engine::Button> _button;
    engine::Color _defaultColor;
    // What the components show now, so an unchanged look touches nothing.
    CellLook shown_;
    bool shownOnce_ = false;
};

}  // namespace numbers
