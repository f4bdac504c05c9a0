#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Space kept free inside a layout group's edges.
struct RectOffset {
    float left = 0.0F;
    float right = 0.0F;
    float top = 0.0F;
    float bottom = 0.0F;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// A component that places the children of its object. The UI's layout step runs every active,
// enabled group, parents before the groups inside them; a group notices for itself when its
// children or settings changed and otherwise does nothing, so the step is cheap to run twice a
// frame. Switched off, a group leaves its children where they are (code may animate them), and
// it lays them out afresh when it is switched on again.
class LayoutGroup : public Component {
  public:
    RectOffset padding;

    // Forces a full layout at the next layout step.
    void SetDirty() { dirty_ = true; }

    // The size that holds every active child, padding included.
    virtual Vec2 PreferredSize() const = 0;

    // The layout step's call: fits the object when it has an enabled ContentSizeFitter, then
    // places the children, if anything changed since the last time.
    virtual void ApplyLayout() = 0;

    void Awake() override;
    void OnEnable() override;

  protected:
    bool dirty_ = true;
};

}  // namespace engine
