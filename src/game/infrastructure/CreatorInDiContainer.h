/*
 * Implements the creator interface over one container, so template copies and the plain objects
 * requested through the base class's Instantiate all get their dependencies from the same place.
 */
#pragma once

#include "game/infrastructure/ICreator.h"

namespace numbers {

// The creator that hands everything straight to the dependency-injection container.
class CreatorInDiContainer final : public ICreator {
  public:
    explicit CreatorInDiContainer(engine::DiContainer& diContainer) : _diContainer(diContainer) {}

    engine::GameObject& InstantiateTemplate(const engine::Template& source) override;
    engine::GameObject& InstantiateTemplate(const engine::Template& source,
                                            engine::Transform& parent) override;
    engine::GameObject& InstantiateTemplate(const engine::Template& source, engine::Vec2 position,
                                            float rotation, engine::Transform& parent) override;

  protected:
    // Instantiate casts this result back to its own T, so the factory's pointer must be returned
    // as it came.
    std::shared_ptr<void> Make(const Factory& factory) override { return factory(_diContainer); }

  private:
    // Held by reference and not owned: the container must outlive this creator.
    engine::DiContainer& _diContainer;
};

}  // namespace numbers
