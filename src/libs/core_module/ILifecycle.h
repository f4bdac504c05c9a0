#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Morvane::Modules::CoreModule {

// Application focus, pause and quit, for plain objects that are not engine components.
class ILifecycle {
public:
    virtual ~ILifecycle() = default;

    virtual engine::Subscription AddOnApplicationFocus(std::function<void(bool)> handler) = 0;
    virtual void RemoveOnApplicationFocus(engine::Subscription subscription) = 0;
    virtual engine::Subscription AddOnApplicationPause(std::function<void(bool)> handler) = 0;
    virtual void RemoveOnApplicationPause(engine::Subscription subscription) = 0;
    virtual engine::Subscription AddOnApplicationQuit(std::function<void()> handler) = 0;
    virtual void RemoveOnApplicationQuit(engine::Subscription subscription) = 0;
};

}  // namespace Morvane::Modules::CoreModule
