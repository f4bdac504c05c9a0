/*
 * Keeps the context's object alive across scene loads and finds it again by type, giving null when
 * there is none.
 */
#include "game/infrastructure/ProjectContext.h"

#include "engine/core/World.h"

namespace numbers {

void ProjectContext::Awake() {
    gameObject().world().DontDestroyOnLoad(gameObject());
}

engine::DiContainer* ProjectContext::Find(const engine::World& world) {
    ProjectContext* context = world.FindObjectOfType<ProjectContext>(true);
    return context != nullptr ? &context->Container() : nullptr;
}

}  // namespace numbers
