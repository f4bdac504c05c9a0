#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiKinds.h"

namespace engine {

// A scroll view: its content (a Transform, usually a child of the viewport) moves under a
// viewport that clips it. A finger drags the content, the mouse wheel scrolls it, and it keeps
// within its bounds: it never leaves a gap at an edge, and content smaller than the viewport
// sits where its pivot puts it (a top pivot keeps it at the top). After a drag it coasts and
// slows down (inertia). Switched off (enabled = false) it neither scrolls nor coasts, while the
// viewport goes on clipping.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    static constexpr UiKind kKind = UiKind::ScrollRect;

    bool horizontal = false;  // a portrait board scrolls up and down only
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135F;  // the share of the speed left after one second
    float scrollSensitivity = 1.0F;   // wheel units per screen unit

    Transform* content() const;
    void set_content(Transform* content);
    // The clipping rectangle: the scroll view's own object unless one is set, which must then
    // be an object inside the scroll view's (as in scroll view > viewport > content).
    Transform& viewport() const;
    void set_viewport(Transform* viewport);

    // 1 at the top of the content, 0 at the bottom; 1 when it fits in the viewport.
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float value);
    // 0 at the left edge, 1 at the right; 0 when it fits.
    float horizontalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float value);

    // Scrolls as little as needed (on the scrolling axes) to bring the target's rectangle,
    // plus `margin` around it, into the viewport. The target must lie inside the content.
    void ScrollIntoView(const Transform& target, float margin = 0.0F);
    // The same for a place on the content that no object stands on (yet), in world units.
    void ScrollIntoView(Rect wanted, float margin = 0.0F);

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    // Dragged or coasting: the content moves from frame to frame.
    bool IsMoving() const { return dragging_ || velocity_ != Vec2{}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    // Moves the content's pivot to `worldPosition` along the given axes, kept in bounds on
    // them. Returns the correction the bounds made.
    Vec2 MoveContentTo(Vec2 worldPosition, bool alongX, bool alongY);
    // How far the content, with its pivot at `worldPosition`, must move to be in bounds.
    Vec2 BoundsOffset(const Transform& content, Vec2 worldPosition) const;
    Vec2 MaskAxes(Vec2 v) const;

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
    bool dragging_ = false;
};

}  // namespace engine
