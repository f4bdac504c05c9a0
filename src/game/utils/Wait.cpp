/*
 * Runs delayed callbacks as coroutines on one shared host component, which Instance makes when a
 * wait first needs it. The owner versions wrap the callback in WhileAlive and then take the same
 * path as the plain ones.
 */
#include "game/utils/Wait.h"

#include "engine/core/World.h"

namespace numbers {

Wait& Wait::Instance() {
    // If the host has been destroyed, Get() gives null and a new one is made.
    if (Wait* host = _instance.Get()) {
        return *host;
    }
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateObject(kHostName);
    Wait& host = object.AddComponent<Wait>();
    _instance = &host;
    world.DontDestroyOnLoad(object);
    return host;
}

// The parameters are taken by value so that the coroutine keeps its own copies after the caller
// has returned.
engine::Routine Wait::EnumeratorForSeconds(float seconds, std::function<void()> onComplete) {
    co_await engine::WaitForSeconds(seconds);
    if (onComplete) {
        onComplete();
    }
}

engine::Routine Wait::EnumeratorNextFrame(std::function<void()> onComplete) {
    co_await engine::WaitForNextFrame();
    if (onComplete) {
        onComplete();
    }
}

engine::RoutineHandle Wait::ForSeconds(float seconds, std::function<void()> onComplete) {
    return Instance().StartCoroutine(EnumeratorForSeconds(seconds, std::move(onComplete)));
}

engine::RoutineHandle Wait::NextFrame(std::function<void()> onComplete) {
    return Instance().StartCoroutine(EnumeratorNextFrame(std::move(onComplete)));
}

std::function<void()> Wait::WhileAlive(const engine::Object& owner,
                                       std::function<void()> onComplete) {
    if (!onComplete) {
        return {};
    }
    // The life token is captured instead of the owner, which may be gone when the wait ends.
    return [life = owner.LifeToken(), call = std::move(onComplete)] {
        if (!life.expired()) {
            call();
        }
    };
}

engine::RoutineHandle Wait::ForSeconds(const engine::Object& owner, float seconds,
                                       std::function<void()> onComplete) {
    return ForSeconds(seconds, WhileAlive(owner, std::move(onComplete)));
}

engine::RoutineHandle Wait::NextFrame(const engine::Object& owner,
                                      std::function<void()> onComplete) {
    return NextFrame(WhileAlive(owner, std::move(onComplete)));
}

void Wait::Stop(engine::RoutineHandle handle) {
    // Reads _instance directly, so stopping a wait does not create a host.
    if (Wait* host = _instance.Get()) {
        host->StopCoroutine(handle);
    }
}

}  // namespace numbers
