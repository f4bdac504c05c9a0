/*
 * Turns pointer events into hovered and pressed flags, and the flags into a tint on the target
 * graphic. Handlers that change a flag end in ApplyTint, which works out the colour afresh from
 * the current state. Clicks take a separate path through Click, which checks that the button is
 * usable at that moment and does not look at the flags.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::set_interactable(bool interactable) {
    if (interactable_ == interactable) {
        return;
    }
    interactable_ = interactable;
    if (!interactable_) {
        // Otherwise a press begun before the lock would show again once the button is unlocked.
        pressed_ = false;
    }
    ApplyTint();
}

bool Button::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    // The walk starts at the button's own object, so a group placed there counts too.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->isActiveAndEnabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) {
        return g;
    }
    return GetComponent<Graphic>();
}

void Button::set_targetGraphic(Graphic* graphic) {
    // White is the neutral multiplier, so the graphic being let go returns to its own colour.
    if (Graphic* old = targetGraphic()) {
        old->SetTint(Color::White());
    }
    targetGraphic_ = graphic;
    ApplyTint();
}

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

void Button::OnPointerEnter(PointerEventData& /*eventData*/) {
    hovered_ = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData& /*eventData*/) {
    hovered_ = false;
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData& /*eventData*/) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Click();
}

void Button::OnEnable() {
    ApplyTint();
}

void Button::OnDisable() {
    hovered_ = false;
    pressed_ = false;
    // Set directly, since ApplyTint could choose the disabled colour here.
    if (transition == Transition::ColorTint) {
        if (Graphic* g = targetGraphic()) {
            g->SetTint(colors.normalColor);
        }
    }
}

void Button::ApplyTint() {
    if (transition != Transition::ColorTint) {
        return;
    }
    Graphic* g = targetGraphic();
    if (g == nullptr) {
        return;
    }
    if (!IsInteractable()) {
        g->SetTint(colors.disabledColor);
    } else if (pressed_ && hovered_) {
        g->SetTint(colors.pressedColor);
    } else if (hovered_) {
        g->SetTint(colors.highlightedColor);
    } else {
        g->SetTint(colors.normalColor);
    }
}

}  // namespace engine
