#include "engine/ui/ScreenAnchors.h"

#include "engine/core/World.h"

namespace engine {

float ScreenAnchors::ScreenHeight() const {
    const Screen* screen = gameObject().world().services().screen;
    return static_cast<float>(screen != nullptr ? screen->height : Screen::kDesignHeight);
}

float ScreenAnchors::ParentHeight(const GameObject& object, float screenHeight) {
    const GameObject* parent = object.parent();
    return parent != nullptr ? parent->transform().size.y : screenHeight;
}

void ScreenAnchors::Add(GameObject& object, Anchor anchor) {
    entries_.push_back({&object, anchor, ParentHeight(object, designHeight)});
}

void ScreenAnchors::Fit() {
    const float screenHeight = ScreenHeight();
    fittedHeight_ = screenHeight;
    for (Entry& entry : entries_) {
        GameObject* object = entry.object.Get();
        if (object == nullptr) {
            continue;
        }
        const float parentHeight = ParentHeight(*object, screenHeight);
        const float grown = parentHeight - entry.parentHeight;
        entry.parentHeight = parentHeight;
        if (grown == 0.0F) {
            continue;
        }
        // A local position is the offset of the object's pivot from its parent's, and the
        // parent grew downwards from its top edge; the screen's own origin is its top.
        const GameObject* parent = object->parent();
        const float parentPivot = parent != nullptr ? parent->transform().pivot.y : 0.0F;
        Transform& t = object->transform();
        switch (entry.anchor) {
            case Anchor::Top:
                t.localPosition.y -= parentPivot * grown;
                break;
            case Anchor::Middle:
                t.localPosition.y += (0.5F - parentPivot) * grown;
                break;
            case Anchor::Bottom:
                t.localPosition.y += (1.0F - parentPivot) * grown;
                break;
            case Anchor::Stretch:
                t.size.y += grown;
                t.localPosition.y += (t.pivot.y - parentPivot) * grown;
                break;
        }
    }
}

void ScreenAnchors::Update() {
    if (ScreenHeight() != fittedHeight_) {
        Fit();
    }
}

}  // namespace engine
