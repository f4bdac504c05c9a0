#pragma once

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bench {

// Every object of the world, inactive ones included: what the engine carries.
inline std::size_t ObjectsAlive(const engine::World& world) {
    std::size_t count = 0;
    const auto walk = [&count](const auto& self, const engine::GameObject& object) -> void {
        ++count;
        for (const auto& child : object.children()) {
            self(self, *child);
        }
    };
    for (const engine::GameObject* root : world.Roots()) {
        walk(walk, *root);
    }
    return count;
}

}  // namespace bench
