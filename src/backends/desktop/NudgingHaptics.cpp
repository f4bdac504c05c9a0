#include "backends/desktop/NudgingHaptics.h"

#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRegistry.h"

namespace backends {

void NudgingHaptics::Tap(engine::HapticStrength strength) {
    recorder_.Tap(strength);
    if (nudge_.target() == nullptr) {
        nudge_.SetTarget(FindBoard());
    }
    nudge_.Play(strength);
}

engine::GameObject* NudgingHaptics::FindBoard() const {
    if (!engine::World::HasCurrent()) {
        return nullptr;
    }
    // The registry rather than a walk of the tree: a board holds thousands of tiles. The name
    // alone is not enough, as a sound player may share it.
    engine::UiRegistry* registry = engine::UiRegistry::For(engine::World::Current());
    if (registry == nullptr) {
        return nullptr;
    }
    for (const engine::Ref<engine::ScrollRect>& ref : registry->scrollRects()) {
        engine::ScrollRect* scroll = ref.Get();
        if (scroll != nullptr && scroll->gameObject().name() == boardName_ &&
            !scroll->gameObject().IsScheduledForDestroy()) {
            return &scroll->gameObject();
        }
    }
    return nullptr;
}

}  // namespace backends
