#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// The tints a button gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    // Under a resting mouse: soft, but enough to see on a pale button as on a coloured one.
    Color highlightedColor{0.9F, 0.9F, 0.9F, 1.0F};
    Color pressedColor{0.78F, 0.78F, 0.78F, 1.0F};
    Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
};

// A clickable widget: a press and a lift on the same button invoke onClick. A button that is
// not interactable (itself, or through a CanvasGroup above it) ignores clicks and shows its
// disabled tint.
class Button : public Component,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    enum class Transition { None, ColorTint };

    UiEvent<> onClick;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable);
    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;

    // The graphic that is tinted; the first Graphic on the button's own object unless set.
    Graphic* targetGraphic() const;
    void set_targetGraphic(Graphic* graphic);

    // What a pointer click does: invokes onClick when the button is active and interactable.
    // Returns whether it did.
    bool Click();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyTint();

    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
