#pragma once

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace numbers {

// The application-wide dependency-injection container: made by the start-up scene, it outlives
// every scene load, and each scene's own container sees its bindings.
class ProjectContext final : public engine::Component {
  public:
    engine::DiContainer& Container() { return container_; }

    // The application's container, when the start-up scene has made one.
    static engine::DiContainer* Find(const engine::World& world);

    void Awake() override;

  private:
    engine::DiContainer container_;
};

}  // namespace numbers
