/*
 * Registers each group with its world's UI registry and requests a fresh layout on every enable.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiRegistry.h"

namespace engine {

void LayoutGroup::Awake() {
    if (UiRegistry* registry = UiRegistry::For(gameObject().world())) {
        registry->Add(*this);
    }
}

void LayoutGroup::OnEnable() {
    dirty_ = true;
}

}  // namespace engine
