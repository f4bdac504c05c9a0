/*
 * Forwards each template request to the container and returns the copy it makes, turning a parent
 * transform into the game object the container expects. The overload with a position also places
 * the copy.
 */
#include "game/infrastructure/CreatorInDiContainer.h"

namespace numbers {

engine::GameObject& CreatorInDiContainer::InstantiateTemplate(const engine::Template& source) {
    return _diContainer.InstantiateTemplate(source);
}

engine::GameObject& CreatorInDiContainer::InstantiateTemplate(const engine::Template& source,
                                                              engine::Transform& parent) {
    return _diContainer.InstantiateTemplate(source, &parent.gameObject());
}

engine::GameObject& CreatorInDiContainer::InstantiateTemplate(const engine::Template& source,
                                                              engine::Vec2 position, float rotation,
                                                              engine::Transform& parent) {
    engine::GameObject& copy = _diContainer.InstantiateTemplate(source, &parent.gameObject());
    // The container call takes no placement, so these values are set once the copy is under its
    // parent; code run during that call does not see them yet.
    copy.transform().SetPosition(position);
    copy.transform().localRotation = rotation;
    return copy;
}

}  // namespace numbers
