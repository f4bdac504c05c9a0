#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class SceneManager;
}

namespace backends {

// The root object of the test ad network's pictures. It survives scene loads and stays the last
// root, so what it holds is drawn above the game and takes the pointer first. It also runs the
// network's timers: they die with it, so none can outlive the world it was set in.
class TestAdHost final : public engine::Component {
  public:
    // Heard when the host goes away with its world; the network then forgets what was in it.
    std::function<void()> onGone;

    // Calls `action` in the first frame at least `realSeconds` of real time from now (the next
    // frame at the earliest).
    engine::RoutineHandle After(double realSeconds, std::function<void()> action);

    // Back above every other root: a scene load or a new root object lands after it.
    void KeepOnTop();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::SceneManager* scenes_ = nullptr;
    engine::Subscription sceneLoaded_;
};

}  // namespace backends
