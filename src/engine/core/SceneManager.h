#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class World;

// Scenes by build index. Loading one replaces the current scene; objects marked to survive
// scene loads stay. A load asked for during a frame happens at the end of that frame.
class SceneManager {
  public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    static SceneManager& Get();  // the running engine's

    void Register(int buildIndex, std::string name, Builder builder);
    void LoadScene(int buildIndex);
    int activeSceneIndex() const { return active_; }
    const std::string& activeSceneName() const;
    bool HasScene(int buildIndex) const { return scenes_.contains(buildIndex); }

    // The frame loop's hooks.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    void ApplyPendingLoad();

    Event<int> sceneLoaded;

  private:
    struct Scene {
        std::string name;
        Builder builder;
    };
    void LoadNow(int buildIndex);

    World& world_;
    std::map<int, Scene> scenes_;
    int active_ = -1;
    int pending_ = -1;
    bool inFrame_ = false;
};

}  // namespace engine
