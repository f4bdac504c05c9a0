#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace numbers {

// The scene's dependency-injection container: what the scene's components are given lives as
// long as the scene does. It sees the application's container above it, when there is one.
class SceneContext final : public engine::Component {
  public:
    // Before the scene is injected. With no ad service bound above, the scene gets one that is
    // never ready.
    void Install(engine::DiContainer* parent);
    engine::DiContainer& Container();
    // Hands every component of the scene that asks for services what it asks for. Objects that
    // came over from an earlier scene (`earlier`) were served when they were made.
    void InjectScene(const std::vector<engine::GameObject*>& earlier = {});

  private:
    std::unique_ptr<engine::DiContainer> container_;
};

// A build with no ad network yet: the rewarded and interstitial offers find nothing ready.
void BindNoAds(engine::DiContainer& container);

}  // namespace numbers
