#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <class Handler>
bool HasEventHandler(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The first object from `object` upwards with an active, enabled component implementing
// Handler; null when there is none.
template <class Handler>
GameObject* FindEventHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        if (HasEventHandler<Handler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls `method` on every active, enabled component of `object` that implements Handler, each
// with its own copy of the data. A handler may add, remove or deactivate anything: the callees
// are fixed first and each is checked again just before its call.
template <class Handler>
bool ExecuteEvent(GameObject* object, const PointerEventData& data,
                  void (Handler::*method)(PointerEventData&)) {
    if (object == nullptr) {
        return false;
    }
    std::vector<Ref<Component>> callees;
    for (const auto& c : object->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) {
            callees.emplace_back(c.get());
        }
    }
    for (const Ref<Component>& ref : callees) {
        Component* c = ref.Get();
        if (c == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        PointerEventData copy = data;
        (dynamic_cast<Handler*>(c)->*method)(copy);
    }
    return !callees.empty();
}

}  // namespace engine
