/*
 * Runs layout, pointer events and drawing for a world's interface tree. Layout collects the active
 * groups, sorts them by depth and applies them from the outside in. Draw sends a visitor through
 * UiWalk that turns clips and graphics into renderer calls and counts them. Pointer events go
 * straight to the dispatcher, and Raycast to the shared query.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/IRenderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiWalk.h"

namespace engine {

namespace {

// Counts the ancestors: a root gives 0, its grandchild 2.
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        ++depth;
    }
    return depth;
}

struct DrawVisitor {
    static constexpr bool kSkipsInvisible = true;

    IRenderer& renderer;
    UiSystem::DrawStats stats;

    bool EnterClip(const Rect& clip) {
        if (clip.width <= 0.0F || clip.height <= 0.0F) {
            // The walk calls LeaveClip only after a true result, so refusing before PushClip keeps
            // pushes and pops in balance.
            return false;
        }
        renderer.PushClip(clip);
        ++stats.clips;
        return true;
    }
    void LeaveClip() { renderer.PopClip(); }
    void OnGraphic(Graphic& graphic, const Rect& rect, const UiWalkState& state) {
        ++stats.graphics;
        graphic.Render(renderer, rect, state.alpha, state.scale);
    }
    void OnScrollRect(ScrollRect& /*scroll*/) {}
};

}  // namespace

void UiSystem::Layout(World& world) {
    // The entries are raw pointers from the previous call and may be dead by now, so they go
    // before anything else.
    layoutOrder_.clear();
    const auto take = [this](LayoutGroup* group) {
        if (group != nullptr && group->isActiveAndEnabled()) {
            layoutOrder_.emplace_back(Depth(group->gameObject()), group);
        }
    };
    if (UiRegistry* registry = UiRegistry::For(world)) {
        for (const Ref<LayoutGroup>& group : registry->layoutGroups()) {
            take(group.Get());
        }
    } else {
        // A bare world has nowhere to register groups; search the tree instead.
        for (LayoutGroup* group : world.FindObjectsOfType<LayoutGroup>()) {
            take(group);
        }
    }
    // A group sizes its children before their own groups place what is inside them.
    std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Looping over the collected list and not the registry means a group registered during
    // ApplyLayout cannot disturb this loop; it waits for the next Layout.
    for (const auto& entry : layoutOrder_) {
        entry.second->ApplyLayout();
    }
}

void UiSystem::DispatchPointerEvents(World& world, const Input& input) {
    pointers_.Dispatch(world, input);
}

void UiSystem::Draw(World& world, IRenderer& renderer) {
    renderer.BeginFrame(clearColor);
    DrawVisitor visitor{renderer, {}};
    UiWalk<DrawVisitor>(visitor).Run(world);
    renderer.EndFrame();
    stats_ = visitor.stats;
}

GameObject* UiSystem::Raycast(const World& world, Vec2 point) {
    return RaycastUi(world, point);
}

}  // namespace engine
