#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

UiRegistry* UiRegistry::For(World& world) {
    Input* input = world.services().input;
    return input != nullptr ? &input->uiRegistry() : nullptr;
}

void UiRegistry::Add(LayoutGroup& group) {
    const Ref<LayoutGroup> ref(&group);
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), ref) == layoutGroups_.end()) {
        layoutGroups_.push_back(ref);
    }
}

const std::vector<Ref<LayoutGroup>>& UiRegistry::layoutGroups() {
    std::erase_if(layoutGroups_, [](const Ref<LayoutGroup>& g) { return g.IsGone(); });
    return layoutGroups_;
}

}  // namespace engine
