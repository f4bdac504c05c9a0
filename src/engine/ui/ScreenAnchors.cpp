/*
 * Re-places objects by how much their parent has grown since they were last placed, not from
 * absolute positions, so a move made by other code in between is kept. Add records each object
 * with its parent's size. Update compares the screen size with the last one fitted and calls Fit
 * on a difference, which walks the entries in the order they were added.
 */
#include "engine/ui/ScreenAnchors.h"

#include "engine/core/World.h"

namespace engine {

namespace {

// Moves (or stretches) one axis of an object whose parent grew by `grown` along it. A local
// position is the offset of the object's pivot from its parent's, and the parent grew away
// from its top (left) edge; the screen's own origin is its top-left corner.
void FitAxis(ScreenAnchors::Anchor anchor, float grown, float parentPivot, float pivot,
             float& position, float& size) {
    using Anchor = ScreenAnchors::Anchor;
    // With a parent pivot of 0.5 and 100 units of growth, Top moves by -50, Middle by 0 and Bottom
    // by +50. Stretch adds 100 to the size and, with its own pivot at 0, moves by -50, so its
    // leading edge stays on the parent's.
    switch (anchor) {
        case Anchor::Top:
            position -= parentPivot * grown;
            break;
        case Anchor::Middle:
            position += (0.5F - parentPivot) * grown;
            break;
        case Anchor::Bottom:
            position += (1.0F - parentPivot) * grown;
            break;
        case Anchor::Stretch:
            size += grown;
            position += (pivot - parentPivot) * grown;
            break;
    }
}

}  // namespace

Vec2 ScreenAnchors::ScreenSize() const {
    const Screen* screen = gameObject().world().services().screen;
    if (screen == nullptr) {
        return {static_cast<float>(Screen::kWidth), static_cast<float>(Screen::kDesignHeight)};
    }
    return {static_cast<float>(screen->width), static_cast<float>(screen->height)};
}

Vec2 ScreenAnchors::ParentSize(const GameObject& object, Vec2 screenSize) {
    const GameObject* parent = object.parent();
    return parent != nullptr ? parent->transform().size : screenSize;
}

void ScreenAnchors::Add(GameObject& object, Anchor anchor) {
    Add(object, anchor, anchor == Anchor::Stretch ? Anchor::Stretch : Anchor::Middle);
}

void ScreenAnchors::Add(GameObject& object, Anchor down, Anchor across) {
    // A root is measured against the design size, so designWidth and designHeight must be set
    // before it is added.
    entries_.push_back({&object, down, across, ParentSize(object, {designWidth, designHeight})});
}

void ScreenAnchors::Fit() {
    const Vec2 screenSize = ScreenSize();
    fitted_ = screenSize;
    for (Entry& entry : entries_) {
        GameObject* object = entry.object.Get();
        if (object == nullptr) {
            continue;
        }
        const Vec2 parentSize = ParentSize(*object, screenSize);
        const Vec2 grown = parentSize - entry.parentSize;
        // Storing the new size is what makes a second Fit find no growth.
        entry.parentSize = parentSize;
        const GameObject* parent = object->parent();
        const Vec2 parentPivot = parent != nullptr ? parent->transform().pivot : Vec2{0.0F, 0.0F};
        Transform& t = object->transform();
        if (grown.x != 0.0F) {
            FitAxis(entry.across, grown.x, parentPivot.x, t.pivot.x, t.localPosition.x, t.size.x);
        }
        if (grown.y != 0.0F) {
            FitAxis(entry.down, grown.y, parentPivot.y, t.pivot.y, t.localPosition.y, t.size.y);
        }
    }
}

void ScreenAnchors::Update() {
    const Vec2 screenSize = ScreenSize();
    // fitted_ starts at zero, so the first Update on a screen with a size also fits.
    if (screenSize.x != fitted_.x || screenSize.y != fitted_.y) {
        Fit();
    }
}

}  // namespace engine
