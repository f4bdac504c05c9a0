#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiKinds.h"

namespace engine {

// Fades, locks or lets clicks through a whole subtree at once (a dialog and its content, say).
// Switched off, it has no effect.
class CanvasGroup final : public Component {
  public:
    static constexpr UiKind kKind = UiKind::CanvasGroup;

    float alpha = 1.0F;          // multiplies the alpha of every graphic below
    bool interactable = true;    // false: buttons below ignore clicks
    bool blocksRaycasts = true;  // false: graphics below are not hit by the pointer
};

}  // namespace engine
