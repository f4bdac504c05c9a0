/*
 * Turns three engine callbacks into events that plain objects can subscribe to through the
 * interface. The engine calls the overrides at the bottom, each raises its own event, and the
 * handlers added through the matching Add method run. Focus, pause and quit are kept apart, with
 * no state remembered between them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "libs/core_module/ILifecycle.h"

namespace Morvane::Modules::CoreModule {

// Relays the engine's application notifications to its subscribers, in subscription order.
class Lifecycle final : public engine::Component, public ILifecycle {
public:
    engine::Event<bool> onApplicationFocus;
    engine::Event<bool> onApplicationPause;
    engine::Event<> onApplicationQuit;

    // Keep the returned subscription: it is what removes the handler later, and it must go back to
    // the Remove method of the same event. A handler added now isn't told the current focus state;
    // it hears the next change.
    engine::Subscription AddOnApplicationFocus(std::function<void(bool)> handler) override {
        return onApplicationFocus.Subscribe(std::move(handler));
    }
    void RemoveOnApplicationFocus(engine::Subscription subscription) override {
        onApplicationFocus.Unsubscribe(subscription);
    }
    engine::Subscription AddOnApplicationPause(std::function<void(bool)> handler) override {
        return onApplicationPause.Subscribe(std::move(handler));
    }
    void RemoveOnApplicationPause(engine::Subscription subscription) override {
        onApplicationPause.Unsubscribe(subscription);
    }
    engine::Subscription AddOnApplicationQuit(std::function<void()> handler) override {
        return onApplicationQuit.Subscribe(std::move(handler));
    }
    void RemoveOnApplicationQuit(engine::Subscription subscription) override {
        onApplicationQuit.Unsubscribe(subscription);
    }

    // The flag is passed on as the engine gives it: true for focus gained here, and true for
    // paused in the next method.
    void OnApplicationFocus(bool hasFocus) override { onApplicationFocus.Raise(hasFocus); }
    void OnApplicationPause(bool paused) override { onApplicationPause.Raise(paused); }
    void OnApplicationQuit() override { onApplicationQuit.Raise(); }
};

}  // namespace Morvane::Modules::CoreModule
