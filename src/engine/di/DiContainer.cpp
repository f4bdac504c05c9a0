/*
 * Resolves type-erased bindings, making a missing instance through its factory on first use and
 * keeping it, and hands this container to injectable components. Template copies are injected
 * through the world's before-awake hook, so Construct sees a complete copy.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace engine {

std::shared_ptr<void> DiContainer::ResolveErased(std::type_index type) {
    const auto it = bindings_.find(type);
    if (it == bindings_.end()) {
        // The parent runs its own factories with itself, so they resolve dependencies without this
        // child's bindings.
        return parent_ != nullptr ? parent_->ResolveErased(type) : nullptr;
    }
    Binding& binding = it->second;
    if (!binding.instance && binding.factory) {
        // If A's factory needs B and B's needs A, the second request for A finds it in resolving_
        // and gets null.
        if (std::find(resolving_.begin(), resolving_.end(), type) != resolving_.end()) {
            Debug::LogError(std::string("Dependency cycle through ") + type.name());
            return nullptr;
        }
        resolving_.push_back(type);
        auto made = binding.factory(*this);
        resolving_.pop_back();
        // The factory may have rebound the contract; look the binding up again.
        bindings_.at(type).instance = std::move(made);
        return bindings_.at(type).instance;
    }
    return binding.instance;
}

void DiContainer::Inject(GameObject& object) {
    for (IInjectable* injectable : object.GetComponentsInChildren<IInjectable>(true)) {
        injectable->Construct(*this);
    }
}

GameObject& DiContainer::InstantiateTemplate(const Template& source, GameObject* parent) {
    World& world = parent != nullptr ? parent->world() : World::Current();
    return world.Instantiate(source, parent, [this](GameObject& copy) { Inject(copy); });
}

}  // namespace engine
