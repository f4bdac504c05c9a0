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

    // The high-contrast look: the tile's card turns into a frame round the highlight, which
    // fills the rest; a selected tile's frame is thick, a hinted tile has a dot in its corner,
    // a locked tile's digit is struck through, and a cleared tile has no card at all, so no
    // state leans on colour alone.
    struct ContrastColors {
        engine::Color frame = engine::Color::Rgb(0x000000);
        engine::Color fill = engine::Color::Rgb(0xFFFFFF);
        engine::Color selectedFill = engine::Color::Rgb(0xFFD400);
        engine::Color lockedFrame = engine::Color::Rgb(0x6E6E6E);
        engine::Color digit = engine::Color::Rgb(0x000000);
        engine::Color stroke = engine::Color::Rgb(0x000000);
    };
    ContrastColors contrast;
    engine::Ref<engine::Image> stroke;  // over a locked digit, in high contrast only
    engine::Ref<engine::Image> marker;  // the corner dot of a hinted tile, in high contrast only
    engine::Ref<engine::GameObject> shade;         // the soft shade, which high contrast drops
    static constexpr float kFrame = 2.0F;          // a tile's frame in high contrast
    static constexpr float kSelectedFrame = 6.0F;  // a highlighted tile's
    static constexpr float kContrastClearedAlpha = 0.4F;

    // The board position of the cell shown; −1 while pooled or fading.
    int Index() const { return index_; }
    bool StandsForCell() const { return index_ >= 0; }
    void BindToCell(int position) { index_ = position; }
    void Unbind() { index_ = -1; }

    void Show(const CellLook& look);
    // Switches between the usual look and the high-contrast one, showing the same look again.
    void SetHighContrast(bool on);
    bool HighContrast() const { return highContrast_; }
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
    void ShowContrast(const CellLook& look);
    void RestoreUsualLook();

    int index_ = -1;
    engine::Ref<engine::Button> _button;
    engine::Color _defaultColor;
    // What the components show now, so an unchanged look touches nothing.
    CellLook shown_;
    bool shownOnce_ = false;
    bool highContrast_ = false;
    // The usual look's pieces that high contrast changes, as the template made them.
    engine::Ref<engine::Image> card_;
    engine::Color cardColor_;
    engine::Color digitColor_;
    engine::Vec2 highlightSize_;
    float highlightRadius_ = 0.0F;
};

}  // namespace numbers
