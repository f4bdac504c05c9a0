/*
 * Forwards a component's enable switch and coroutine calls to its object's world; they need an
 * attached component, since owner_ stays null until AttachComponent sets it.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    owner_->world().RefreshActiveAndEnabled(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return owner_->world().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    owner_->world().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    owner_->world().routines().StopAllOn(*this);
}

}  // namespace engine
