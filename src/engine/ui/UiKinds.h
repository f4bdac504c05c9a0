#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

// What the user interface's walks care about in a component. Each UI component class declares
// its kind as `static constexpr UiKind kKind` (its subclasses inherit it); everything else is
// Other. The object records the kind as the component is added, so a walk over thousands of
// tiles reads a byte per component instead of asking its type.
enum class UiKind : std::uint8_t { Other = 0, Graphic, CanvasGroup, ScrollRect };

inline UiKind UiKindOf(const GameObject& object, std::size_t componentIndex) {
    return static_cast<UiKind>(object.componentKind(componentIndex));
}

}  // namespace engine
