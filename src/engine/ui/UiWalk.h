#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKinds.h"

namespace engine {

// What the walk knows about the object it is at.
struct UiWalkState {
    Vec2 scale{1.0F, 1.0F};  // on screen
    float alpha = 1.0F;      // product of the canvas groups above, this object's included
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // valid when clipped: the intersection of the viewports above
};

// Walks the user-interface tree the way it is drawn: depth first in sibling order, active
// objects only, so later siblings and deeper children come later (on top). World rectangles
// are built on the way down rather than asked of each Transform, which would climb to the root
// for every object.
//
// Culling: under a scroll view's viewport, an object with an area that lies wholly outside the
// clip is skipped together with its subtree; children are taken to lie within their parent, as
// tiles do. Objects with no size (pure containers) are never culled, so their children are
// tested one by one. An object scaled to nothing shows and catches nothing and is skipped too.
//
// The visitor provides:
//   static constexpr bool kSkipsInvisible;      // prune subtrees faded to alpha 0
//   bool EnterClip(const Rect& clip);           // false skips the clipped children
//   void LeaveClip();                           // after them, when EnterClip returned true
//   void OnGraphic(Graphic&, const Rect&, const UiWalkState&);   // active, enabled ones
//   void OnScrollRect(ScrollRect&);             // every scroll view met, enabled or not
template <class Visitor>
class UiWalk {
  public:
    explicit UiWalk(Visitor& visitor) : visitor_(visitor) {}

    void Run(const World& world) {
        const UiWalkState top;
        for (GameObject* root : world.Roots()) {
            Visit(*root, Vec2{}, Vec2{1.0F, 1.0F}, top);
        }
    }

  private:
    // The inherited state is shared by reference: most objects visited are culled tiles, and
    // a copy per call costs more than their whole test.
    void Visit(const GameObject& object, Vec2 parentPosition, Vec2 parentScale,
               const UiWalkState& inherited) {
        if (!object.activeSelf()) {
            return;
        }
        const Transform& t = object.transform();
        const Vec2 scale = parentScale * t.localScale;
        if (scale.x == 0.0F || scale.y == 0.0F) {
            return;
        }
        const Vec2 position = parentPosition + t.localPosition * parentScale;
        const Rect rect = RectOf(t, position, scale);
        const bool hasArea = t.size.x > 0.0F && t.size.y > 0.0F;
        if (inherited.clipped && hasArea && !rect.Overlaps(inherited.clip)) {
            return;
        }
        UiWalkState state = inherited;
        state.scale = scale;

        // One pass sorts the components: canvas groups must apply to this object's own
        // graphics, which are drawn after the pass.
        bool clipsChildren = false;
        const std::size_t pendingMark = pendingViewports_.size();
        const std::size_t graphicsMark = graphics_.size();
        const auto& components = object.components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            const UiKind kind = UiKindOf(object, i);
            if (kind == UiKind::Graphic) {
                auto* graphic = static_cast<Graphic*>(component);
                if (graphic->isActiveAndEnabled()) {
                    graphics_.push_back(graphic);
                }
            } else if (kind == UiKind::CanvasGroup) {
                const auto* group = static_cast<const CanvasGroup*>(component);
                if (group->isActiveAndEnabled()) {
                    state.alpha *= group->alpha;
                    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
                }
            } else if (kind == UiKind::ScrollRect) {
                auto* scroll = static_cast<ScrollRect*>(component);
                // The viewport clips whether or not the scroll view is switched on: switching
                // it off only stops the scrolling.
                const GameObject* viewport = &scroll->viewport().gameObject();
                if (viewport == &object) {
                    clipsChildren = true;
                } else {
                    pendingViewports_.push_back(viewport);
                }
                visitor_.OnScrollRect(*scroll);
            }
        }
        if (Visitor::kSkipsInvisible && state.alpha <= 0.0F) {
            graphics_.resize(graphicsMark);
            pendingViewports_.resize(pendingMark);
            return;
        }
        for (std::size_t i = graphicsMark; i < graphics_.size(); ++i) {
            visitor_.OnGraphic(*graphics_[i], rect, state);
        }
        graphics_.resize(graphicsMark);
        if (!clipsChildren) {
            for (std::size_t i = 0; i < pendingMark; ++i) {
                if (pendingViewports_[i] == &object) {
                    clipsChildren = true;
                    break;
                }
            }
        }
        if (object.childCount() > 0) {
            if (clipsChildren) {
                UiWalkState inner = state;
                inner.clip = state.clipped ? state.clip.Intersect(rect) : rect;
                inner.clipped = true;
                if (visitor_.EnterClip(inner.clip)) {
                    VisitChildren(object, position, scale, inner);
                    visitor_.LeaveClip();
                }
            } else {
                VisitChildren(object, position, scale, state);
            }
        }
        pendingViewports_.resize(pendingMark);
    }

    void VisitChildren(const GameObject& object, Vec2 position, Vec2 scale,
                       const UiWalkState& state) {
        for (const auto& child : object.children()) {
            Visit(*child, position, scale, state);
        }
    }

    static Rect RectOf(const Transform& t, Vec2 position, Vec2 scale) {
        const Vec2 extent = t.size * scale;
        Rect r{position.x - extent.x * t.pivot.x, position.y - extent.y * t.pivot.y, extent.x,
               extent.y};
        // A mirrored object (negative scale) still covers a rectangle of positive size.
        if (r.width < 0.0F) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0F) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }

    Visitor& visitor_;
    std::vector<const GameObject*> pendingViewports_;
    std::vector<Graphic*> graphics_;  // this object's, then drawn; a stack shared by the walk
};

}  // namespace engine
