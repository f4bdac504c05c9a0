/*
 * Keeps scene builders by index and swaps the world's contents on request. LoadScene rejects
 * unknown indices, then loads at once or, inside a frame, leaves the index for ApplyPendingLoad;
 * both routes end in LoadNow.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager& SceneManager::Get() {
    SceneManager* scenes = World::Current().services().scenes;
    if (scenes == nullptr) {
        throw std::logic_error("this world has no scene manager");
    }
    return *scenes;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    scenes_[buildIndex] = Scene{std::move(name), std::move(builder)};
}

const std::string& SceneManager::activeSceneName() const {
    static const std::string none;
    const auto it = scenes_.find(active_);
    return it != scenes_.end() ? it->second.name : none;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!scenes_.contains(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not in the build");
        return;
    }
    if (inFrame_) {
        // A later request in the same frame replaces an earlier one.
        pending_ = buildIndex;
        return;
    }
    LoadNow(buildIndex);
}

void SceneManager::ApplyPendingLoad() {
    if (pending_ < 0) {
        return;
    }
    const int index = pending_;
    // Cleared before loading, so a request made while the scene is being built is not wiped
    // afterwards.
    pending_ = -1;
    LoadNow(index);
}

void SceneManager::LoadNow(int buildIndex) {
    // Clearing spares surviving roots, so those already queued for destruction must go first.
    world_.FlushDestroys();
    world_.ClearForSceneLoad();
    active_ = buildIndex;
    {
        // Holds back Awake calls until the outermost scope closes, so components wake after the
        // builder has finished.
        World::BuildScope scope(world_);
        scenes_.at(buildIndex).builder(world_);
    }
    sceneLoaded.Raise(buildIndex);
}

}  // namespace engine
