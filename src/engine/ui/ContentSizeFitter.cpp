/*
 * Asks the layout group on the same object for a fresh layout when enabled, and warns at start if
 * there is no such group.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    if (LayoutGroup* group = GetComponent<LayoutGroup>()) {
        group->SetDirty();
    }
}

void ContentSizeFitter::Start() {
    if (GetComponent<LayoutGroup>() == nullptr) {
        Debug::LogWarning("ContentSizeFitter on '" + gameObject().name() +
                          "' has no layout group on its object; it does nothing");
    }
}

}  // namespace engine
