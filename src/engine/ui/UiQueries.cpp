/*
 * Finds what lies on top by sending a small visitor through UiWalk, which goes in drawing order. A
 * match overwrites the one before it, so the last write is the topmost. Without a match the result
 * stays null.
 */
#include "engine/ui/UiQueries.h"

#include "engine/ui/UiWalk.h"

namespace engine {

namespace {

struct RaycastVisitor {
    static constexpr bool kSkipsInvisible = false;  // an invisible panel still blocks

    Vec2 point;
    GameObject* hit = nullptr;

    // A viewport that does not hold the point has its children skipped, so a tile scrolled out of
    // view cannot be hit.
    bool EnterClip(const Rect& clip) const { return clip.Contains(point); }
    void LeaveClip() {}
    void OnGraphic(Graphic& graphic, const Rect& rect, const UiWalkState& state) {
        if (graphic.raycastTarget && state.blocksRaycasts && rect.Contains(point)) {
            hit = &graphic.gameObject();
        }
    }
    void OnScrollRect(ScrollRect& /*scroll*/) {}
};

struct TopmostScrollVisitor {
    static constexpr bool kSkipsInvisible = false;

    ScrollRect* found = nullptr;

    static bool EnterClip(const Rect& clip) { return clip.width > 0.0F && clip.height > 0.0F; }
    void LeaveClip() {}
    void OnGraphic(Graphic& /*graphic*/, const Rect& /*rect*/, const UiWalkState& /*state*/) {}
    void OnScrollRect(ScrollRect& scroll) {
        // The walk reports disabled scroll views too, so they are sorted out here.
        if (scroll.isActiveAndEnabled()) {
            found = &scroll;
        }
    }
};

}  // namespace

GameObject* RaycastUi(const World& world, Vec2 point) {
    RaycastVisitor visitor{point};
    UiWalk<RaycastVisitor>(visitor).Run(world);
    return visitor.hit;
}

ScrollRect* TopmostScrollRect(const World& world) {
    TopmostScrollVisitor visitor;
    UiWalk<TopmostScrollVisitor>(visitor).Run(world);
    return visitor.found;
}

}  // namespace engine
