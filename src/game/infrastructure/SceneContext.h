#pragma once

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace numbers {

// The scene's dependency-injection container: what the scene's components are given lives as
// long as the scene does.
class SceneContext final : public engine::Component {
  public:
    engine::DiContainer& Container() { return container_; }
    // Hands every component of the scene that asks for services what it asks for.
    void InjectScene();

  private:
    engine::DiContainer container_;
};

// A build with no ad network yet: the rewarded and interstitial offers find nothing ready.
void BindNoAds(engine::DiContainer& container);

}  // namespace numbers
