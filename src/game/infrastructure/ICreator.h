#pragma once

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/di/DiContainer.h"

namespace numbers {

// Makes objects and template copies with their dependencies filled in.
class ICreator {
  public:
    virtual ~ICreator() = default;

    virtual engine::GameObject& InstantiateTemplate(const engine::Template& source) = 0;
    virtual engine::GameObject& InstantiateTemplate(const engine::Template& source,
                                                    engine::Transform& parent) = 0;
    virtual engine::GameObject& InstantiateTemplate(const engine::Template& source,
                                                    engine::Vec2 position, float rotation,
                                                    engine::Transform& parent) = 0;

    // A new plain T whose constructor dependencies come from the container, args after them.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) {
        return std::static_pointer_cast<T>(Make([&](engine::DiContainer& container) {
            return std::static_pointer_cast<void>(
                container.Instantiate<T>(std::forward<Args>(args)...));
        }));
    }

  protected:
    using Factory = std::function<std::shared_ptr<void>(engine::DiContainer&)>;
    // Templates cannot be virtual: the typed call above hands its factory to this.
    virtual std::shared_ptr<void> Make(const Factory& factory) = 0;
};

}  // namespace numbers
