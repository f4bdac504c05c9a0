#pragma once

#include "engine/core/Component.h"

namespace engine {

// Resizes its object to the preferred size of the layout group on the same object: a board's
// content grows a row at a time as tiles are added, so its scroll view knows how far it goes.
// The size changes around the object's pivot. It works as part of the group's layout, so with
// the group switched off it leaves the size alone.
class ContentSizeFitter final : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void OnEnable() override;
    void Start() override;
};

}  // namespace engine
