#pragma once

#include <functional>

#include "backends/desktop/TestAdHost.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace backends {

// The test ad network's hold on the running world: the host object it draws under and times
// with, made on demand in the current world and made again when that world has gone.
class TestAdStage {
  public:
    // `onGone` hears that the world took the host down with it (never from Shutdown).
    explicit TestAdStage(std::function<void()> onGone) : onGone_(std::move(onGone)) {}
    ~TestAdStage() { Shutdown(); }
    TestAdStage(const TestAdStage&) = delete;
    TestAdStage& operator=(const TestAdStage&) = delete;

    // Makes the host in the current world if there is none; false when no world runs.
    bool Ensure();
    // The host's object; null while there is none.
    engine::GameObject* root() const;

    // See TestAdHost::After; no handle (and no call ever) when no world runs.
    engine::RoutineHandle After(double realSeconds, std::function<void()> action);
    // Stops the timer and clears the handle; a finished or empty one is fine.
    void Cancel(engine::RoutineHandle& handle);

    // Stops every timer at once and takes the pictures off the screen; the objects go at the
    // end of the frame. Nothing is heard of it.
    void Shutdown();

  private:
    engine::Ref<TestAdHost> host_;
    std::function<void()> onGone_;
};

}  // namespace backends
