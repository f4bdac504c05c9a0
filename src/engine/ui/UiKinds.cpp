/*
 * Sorts a component by its runtime type, so a subclass of Graphic counts as Graphic; the tests run
 * in order, and what matches none of them is Other.
 */
#include "engine/ui/UiKinds.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

UiKinds::Kind UiKinds::Classify(const Component& component) {
    if (dynamic_cast<const Graphic*>(&component) != nullptr) {
        return Kind::Graphic;
    }
    if (dynamic_cast<const CanvasGroup*>(&component) != nullptr) {
        return Kind::CanvasGroup;
    }
    if (dynamic_cast<const ScrollRect*>(&component) != nullptr) {
        return Kind::ScrollRect;
    }
    return Kind::Other;
}

}  // namespace engine
